/*
 * Drives one creature at a time for the foe tests: it stands the player somewhere, runs updates
 * and hands back the sounds they started.
 */
#include "foes_fixture.h"

void FoesTest::SetUp() {
  CreatureTest::SetUp();
  PutPlayer(FarX, FarY);
}

void FoesTest::PutPlayer(float px, float py) {
  player().x = player().targetX = px;
  player().y = player().targetY = py;
  player().frightTime = 0;
}

void FoesTest::MeetPlayer(Actor& creature, float dx, float dy) {
  PutPlayer(400 + dx, 300 + dy);
  player().courage = 3;
  ForgetSounds();
  Update(creature);
}

std::vector<int> FoesTest::SoundsIn(int first, int last) {
  std::vector<int> result;
  for (int index : sound.played) {
    if (index >= first && index <= last) result.push_back(index);
  }
  // Clears the whole record, also the sounds outside the range, so a second call for another range
  // finds nothing.
  sound.played.clear();
  return result;
}

int FoesTest::Settle(Actor& creature, int limit) {
  PutPlayer(FarX, FarY);
  int updates = 0;
  do {
    Update(creature);
    ++updates;
  } while (creature.scale < creature.fullScale && updates < limit);
  return updates;
}
