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
using AllTables = TableOrder<Table::Dogs, Table::Souls, Table::Ghosts, Table::Phantoms, Table::Horrors, Table::Tombs>;
// The creature tables (all but the tombs), in the same order: also the order
// in which water looks for its target, the first found of two as near being
// hit.
using CreatureTables = TableOrder<Table::Dogs, Table::Souls, Table::Ghosts, Table::Phantoms, Table::Horrors>;
// The play update: who moves first in a frame decides what the others see,
// so every stored replay rests on this order.
using UpdateOrder = TableOrder<Table::Ghosts, Table::Tombs, Table::Horrors, Table::Phantoms, Table::Souls, Table::Dogs>;
// The spirits a new level resets, each drawing the time of its first moan
// from the play stream (the dogs draw their rest times as they are built,
// before them), so that the draws go to the same creatures on every run.
using ResetOrder = TableOrder<Table::Souls, Table::Ghosts, Table::Phantoms, Table::Horrors>;
// Within one depth band, a table drawn later covers one drawn earlier.
using DrawOrder = TableOrder<Table::Souls, Table::Ghosts, Table::Tombs, Table::Horrors, Table::Phantoms, Table::Dogs>;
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

// Where each table lives in Level: its records and its count in use.
template <Table T>
struct TableFields;
template <>
struct TableFields<Table::Dogs> {
  static constexpr auto records = &Level::dogs;
  static constexpr auto count = &Level::dogCount;
};
template <>
struct TableFields<Table::Souls> {
  static constexpr auto records = &Level::souls;
  static constexpr auto count = &Level::soulCount;
};
template <>
struct TableFields<Table::Ghosts> {
  static constexpr auto records = &Level::ghosts;
  static constexpr auto count = &Level::ghostCount;
};
template <>
struct TableFields<Table::Phantoms> {
  static constexpr auto records = &Level::phantoms;
  static constexpr auto count = &Level::phantomCount;
};
template <>
struct TableFields<Table::Horrors> {
  static constexpr auto records = &Level::horrors;
  static constexpr auto count = &Level::horrorCount;
};
template <>
struct TableFields<Table::Tombs> {
  static constexpr auto records = &Level::tombs;
  static constexpr auto count = &Level::tombCount;
};

// Calls fn(table, records, count) for each table of the order in turn, with
// the table's whole array and its count of records in use (const for a
// const level). The count is read as each table's turn comes.
template <typename L, Table... Tables, typename Fn>
void ForEachTable(L& level, TableOrder<Tables...>, Fn&& fn) {
  (fn(Tables, level.*TableFields<Tables>::records, level.*TableFields<Tables>::count), ...);
}
