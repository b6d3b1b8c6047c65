#include "foes_fixture.h"

#include "game/frame.h"
#include "sound/sound.h"

void FoesTest::SetUp() {
  FrameScale = 1.0f;
  AnimStep = 0.4f;
  UseSoundDevice(&sound);
  StartSound();
  CurrentLevel = NewLevel();
  PutPlayer(FarX, FarY);
  ForgetSounds();
}

void FoesTest::TearDown() {
  delete CurrentLevel;
  CurrentLevel = nullptr;
  UseSoundDevice(nullptr);
}

void FoesTest::PutPlayer(float px, float py) {
  player().x = player().targetX = px;
  player().y = player().targetY = py;
  player().frightTime = 0;
}

std::vector<int> FoesTest::SoundsIn(int first, int last) {
  std::vector<int> result;
  for (int index : sound.played) {
    if (index >= first && index <= last) result.push_back(index);
  }
  sound.played.clear();
  return result;
}

int FoesTest::Settle(Actor& creature, int limit) {
  PutPlayer(FarX, FarY);
  int updates = 0;
  do {
    creature.update();
    ++updates;
  } while (creature.scale < creature.fullScale && updates < limit);
  return updates;
}
