#pragma once
#include <vector>

#include "../support/creature_fixture.h"
#include "world/actor.h"

constexpr float FarX = 760.0f;
constexpr float FarY = 560.0f;

// A fresh level in play at FrameScale 1, with the player parked far away in a
// corner and the sounds recorded.
class FoesTest : public CreatureTest {
 protected:
  void SetUp() override;

  // Stands the player at (px, py), ready to be frightened again.
  void PutPlayer(float px, float py);
  // The sounds started since the last call that lie in first..last.
  std::vector<int> SoundsIn(int first, int last);
  void ForgetSounds() { sound.played.clear(); }

  // Stands the player (dx, dy) from a creature placed at (400, 300), with
  // three points of courage and no sounds recorded yet, and runs one update
  // of the creature.
  void MeetPlayer(Actor& creature, float dx, float dy);

  // Gives creature a level placement at (px, py), as the level loader does.
  template <class Creature>
  Creature& Place(Creature& creature, float px, float py, float placedScale = 1.0f) {
    Actor source;
    source.x = px;
    source.y = py;
    source.scale = placedScale;
    source.layer = 2;
    source.facing = FacingDown;
    creature.copyPlacement(source);
    return creature;
  }

  // Parks the player far away and runs updates (at most limit) until the
  // creature has grown back to its placed size after the shrink of its first
  // update. Returns the number run.
  int Settle(Actor& creature, int limit = 20);
};
