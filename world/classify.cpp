#include "world/classify.h"

#include "gfx/texture_arrays.h"
#include "world/level.h"

namespace {

// The first textures by which records are recognised: each creature's Down
// strip (the ghost's and horror's begin at frame 3), the phantom's only strip,
// the waypoint marker and the first frame of every tomb animation.
const Texture* const PlayerKey = &PlayerFrames[PlayerStripFrames * StripDown];
const Texture* const DogKey = &DogFrames[DogStripFrames * StripDown];
const Texture* const SoulKey = &SoulFrames[CreatureStripFrames * StripDown];
const Texture* const GhostKey = &GhostFrames[CreatureStripFrames * StripDown + 3];
const Texture* const PhantomKey = &PhantomFrames[0];
const Texture* const HorrorKey = &HorrorFrames[CreatureStripFrames * StripDown + 3];
const Texture* const WaypointKey = &PointTexture;

bool IsTomb(const Texture* first) {
  return first == &GhostTombFrames[0] || first == &PhantomTombFrames[0] ||
         first == &HorrorTombFrames[0] || first == &SoulTombFrames[0];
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
  const Texture* first = record.textures[0];
  if (first == nullptr) return;
  if (first == PlayerKey) {
    // Several player records: the last one in the file wins.
    level.playingPlayer().copyPlacement(record);
    record.removed = true;
  } else if (first == DogKey) {
    Take(level.dogs, level.dogCount, record);
    record.removed = true;
  } else if (first == SoulKey || first == GhostKey || first == PhantomKey || first == HorrorKey) {
    bool taken = false;
    if (first == SoulKey) taken = Take(level.souls, level.soulCount, record);
    if (first == GhostKey) taken = Take(level.ghosts, level.ghostCount, record);
    if (first == PhantomKey) taken = Take(level.phantoms, level.phantomCount, record);
    if (first == HorrorKey) taken = Take(level.horrors, level.horrorCount, record);
    if (taken) level.foesLeft += 1;
    record.removed = true;
  }
}

void TakeTombOrWaypoint(Level& level, Actor& record) {
  const Texture* first = record.textures[0];
  if (first == nullptr) return;
  if (IsTomb(first)) {
    record.removed = true;
    if (level.tombCount < 0 || level.tombCount >= TombCapacity) return;
    Tomb& tomb = level.tombs[level.tombCount];
    tomb.copyPlacement(record);
    level.tombCount += 1;
    level.foesLeft += 1;
    LinkTomb(tomb, level.ghosts, level.ghostCount);
    LinkTomb(tomb, level.horrors, level.horrorCount);
    LinkTomb(tomb, level.phantoms, level.phantomCount);
    LinkTomb(tomb, level.souls, level.soulCount);
  } else if (first == WaypointKey) {
    record.removed = true;
    GiveWaypoint(record, level.souls, level.soulCount);
    GiveWaypoint(record, level.dogs, level.dogCount);
  }
}

}  // namespace

void ClassifyActors() {
  if (CurrentLevel == nullptr) return;
  Level& level = *CurrentLevel;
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
