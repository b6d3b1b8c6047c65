#pragma once
#include <cstddef>
#include <string_view>

// A level set's identifier names the set's own files (its progress beside the
// save), so it is kept to what is safe in a file name everywhere: 1 to 40 of
// a-z, 0-9, '-' and '_'.
constexpr size_t MaxSetIdLength = 40;
// The most chapters a set has.
constexpr int MaxSetChapters = 9;
bool IsSetId(std::string_view id);
