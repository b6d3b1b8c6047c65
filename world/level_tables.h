#pragma once
#include <cstdint>

#include "world/level.h"
#include "world/picture_numbers.h"

// The one list of a level's typed tables, and the orders in which the game
// walks them. A new kind of creature gets its table here (and its field in
// Level), and takes its place in each order.
enum class Table : uint8_t { Dogs, Souls, Ghosts, Phantoms, Horrors, Tombs };

// An order of tables, walked front to back.
template <Table... Tables>
struct TableOrder {};

// Every table, in the order of Level's fields.
using AllTables =
    TableOrder<Table::Dogs, Table::Souls, Table::Ghosts, Table::Phantoms, Table::Horrors, Table::Tombs>;
// The creature tables (all but the tombs), in the same order: also the order
// in which water looks for its target, the first found of two as near being
// hit.
using CreatureTables = TableOrder<Table::Dogs, Table::Souls, Table::Ghosts, Table::Phantoms, Table::Horrors>;
// The play update: who moves first in a frame decides what the others see,
// so every stored replay rests on this order.
using UpdateOrder =
    TableOrder<Table::Ghosts, Table::Tombs, Table::Horrors, Table::Phantoms, Table::Souls, Table::Dogs>;
// The spirits a new level resets, each drawing the time of its first moan
// from the play stream (the dogs draw their rest times as they are built,
// before them), so that the draws go to the same creatures on every run.
using ResetOrder = TableOrder<Table::Souls, Table::Ghosts, Table::Phantoms, Table::Horrors>;
// Within one depth band, a table drawn later covers one drawn earlier.
using DrawOrder =
    TableOrder<Table::Souls, Table::Ghosts, Table::Tombs, Table::Horrors, Table::Phantoms, Table::Dogs>;
// The creatures a tomb may stand for, in the order a tomb looks for the one
// with its link number: the last one found is tied to it.
using TombLinkOrder = TableOrder<Table::Ghosts, Table::Horrors, Table::Phantoms, Table::Souls>;
// The walkers whose route end a waypoint moves.
using WaypointOrder = TableOrder<Table::Souls, Table::Dogs>;

// The first picture by which a level record joins a creature table, and
// whether the table's creatures are foes (counted until they leave play).
// Tombs are foes too, and have a picture for each kind of creature they
// stand for.
constexpr PictureNumber TablePicture(Table table) {
  switch (table) {
    case Table::Dogs: return DogNumber;
    case Table::Souls: return SoulNumber;
    case Table::Ghosts: return GhostNumber;
    case Table::Phantoms: return PhantomNumber;
    case Table::Horrors: return HorrorNumber;
    case Table::Tombs: break;
  }
  return NoPicture;
}
constexpr bool IsFoeTable(Table table) { return table != Table::Dogs; }

namespace level_tables {

template <Table T, typename L>
constexpr auto& Records(L& level) {
  if constexpr (T == Table::Dogs) return level.dogs;
  else if constexpr (T == Table::Souls) return level.souls;
  else if constexpr (T == Table::Ghosts) return level.ghosts;
  else if constexpr (T == Table::Phantoms) return level.phantoms;
  else if constexpr (T == Table::Horrors) return level.horrors;
  else return level.tombs;
}

template <Table T, typename L>
constexpr auto& Count(L& level) {
  if constexpr (T == Table::Dogs) return level.dogCount;
  else if constexpr (T == Table::Souls) return level.soulCount;
  else if constexpr (T == Table::Ghosts) return level.ghostCount;
  else if constexpr (T == Table::Phantoms) return level.phantomCount;
  else if constexpr (T == Table::Horrors) return level.horrorCount;
  else return level.tombCount;
}

}  // namespace level_tables

// Calls fn(table, records, count) for each table of the order in turn, with
// the table's whole array and its count of records in use (const for a
// const level). The count is read as each table's turn comes.
template <typename L, Table... Tables, typename Fn>
void ForEachTable(L& level, TableOrder<Tables...>, Fn&& fn) {
  (fn(Tables, level_tables::Records<Tables>(level), level_tables::Count<Tables>(level)), ...);
}
