#pragma once
#include <cstddef>

// The records of a typed level table that are in use, from the front. The
// count is trusted no further than the table's capacity.
template <typename Record, size_t Capacity, typename Count, typename Visit>
void ForEachInUse(Record (&table)[Capacity], Count count, Visit visit) {
  if (!(count > 0)) return;
  const size_t used = static_cast<size_t>(count) < Capacity ? static_cast<size_t>(count) : Capacity;
  for (size_t i = 0; i < used; ++i) visit(table[i]);
}
