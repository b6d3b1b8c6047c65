/*
 * Sorts a level's loaded records by their first picture into the player, the creature tables and
 * the tombs, and counts the foes to meet. A first pass places the player and the creatures; a
 * second places tombs and hands out waypoints, tying both to creatures by matching linkId to
 * ownId. A record handled here is marked removed, while other records stay as they are.
 */
#include "world/classify.h"

#include "world/level.h"
#include "world/level_tables.h"
#include "world/picture_numbers.h"

namespace {

bool IsTomb(PictureNumber first) {
  return first == GhostTombNumber || first == PhantomTombNumber || first == HorrorTombNumber || first == SoulTombNumber;
}

// Takes the record into the next free entry of a table. A table that is full
// drops the record: it is neither placed, counted nor drawn.
template <typename Creature, int N>
bool Take(Creature (&table)[N], int32_t& count, const Actor& record) {
  if (count < 0 || count >= N) return false;
  table[count].copyPlacement(record);
  count += 1;
  return true;
}

// The search does not stop at a match, so with duplicate ids the last creature wins, and a later
// table in TombLinkOrder overrides an earlier one. With no match, linked stays as it was.
template <typename Creature, int N>
void LinkTomb(Tomb& tomb, Creature (&table)[N], int32_t count) {
  for (int32_t i = 0; i < count && i < N; ++i) {
    if (table[i].ownId == tomb.linkId) tomb.linked = &table[i];
  }
}

template <typename Creature, int N>
void GiveWaypoint(const Actor& waypoint, Creature (&table)[N], int32_t count) {
  for (int32_t i = 0; i < count && i < N; ++i) {
    if (table[i].ownId == waypoint.linkId) {
      table[i].pointAX = waypoint.x;
      table[i].pointAY = waypoint.y;
    }
  }
}

void TakeCreature(Level& level, Actor& record) {
  const PictureNumber first = record.pictures[0];
  if (first == PlayerNumber) {
    // Several player records: the last one in the file wins.
    level.playingPlayer().copyPlacement(record);
    record.removed = true;
    return;
  }
  ForEachTable(level, CreatureTables{}, [&](Table table, auto& records, int32_t& count) {
    if (first != TablePicture(table)) return;
    // Take has to stand on the left of the &&: creatures of tables that are not foes must be
    // placed too, only not counted.
    if (Take(records, count, record) && IsFoeTable(table)) level.foesLeft += 1;
    record.removed = true;
  });
}

void TakeTombOrWaypoint(Level& level, Actor& record) {
  const PictureNumber first = record.pictures[0];
  if (IsTomb(first)) {
    // Marked before the capacity test, so a tomb that finds no room is marked all the same.
    record.removed = true;
    if (level.tombCount < 0 || level.tombCount >= TombCapacity) return;
    Tomb& tomb = level.tombs[level.tombCount];
    tomb.copyPlacement(record);
    level.tombCount += 1;
    level.foesLeft += 1;
    ForEachTable(level, TombLinkOrder{}, [&](Table, auto& records, int32_t count) { LinkTomb(tomb, records, count); });
  } else if (first == WaypointNumber) {
    record.removed = true;
    ForEachTable(level, WaypointOrder{},
                 [&](Table, auto& records, int32_t count) { GiveWaypoint(record, records, count); });
  }
}

}  // namespace

void ClassifyActors(Level& level) {
  // Only the foe count starts over here; the table counts and tombCount carry on from what the
  // level holds, so they must be set before the call.
  level.foesLeft = 0;
  const uint32_t count = level.loadedCount < static_cast<uint32_t>(LoadedCapacity)
                             ? level.loadedCount
                             : static_cast<uint32_t>(LoadedCapacity);
  // Creatures first, so that every creature exists before the tombs and
  // waypoints look for it.
  for (uint32_t i = 0; i < count; ++i) {
    Actor* record = level.loaded[i];
    if (record != nullptr && !record->removed) TakeCreature(level, *record);
  }
  for (uint32_t i = 0; i < count; ++i) {
    Actor* record = level.loaded[i];
    if (record != nullptr && !record->removed) TakeTombOrWaypoint(level, *record);
  }
}
