#include <gtest/gtest.h>

#include <vector>

#include "core/run_state.h"
#include "game/run_state.h"
#include "gfx/run_state.h"
#include "save/run_state.h"
#include "sound/run_state.h"
#include "world/run_state.h"

namespace {

// The run state as numbers, in a fixed order.
std::vector<double> RunState() {
  // clang-format off
  return {double(GameState), double(NextState), Fade, FrameScale, AnimStep, double(LastTick),
          double(ClockStarted), double(Settings.smoothGraphics), double(Settings.rebuildBackground),
          double(Settings.loading), double(FirstActivation), double(ShutdownDone), EffectsVolume,
          MusicVolume, double(TextureCount), LoadProgress, PaintDebt, CurrentMusicVolume,
          double(TrainingDone), double(ChapterProgress[2].bestMedal), double(CurrentLevel != nullptr),
          double(MemoryMessageShown), CourageFlash, ChargeFlash, LevelFlash, double(LevelNumber),
          StartDelay, double(CarriedCourage), double(CarriedCharges), double(SliderDrag),
          double(BackgroundLevel), LoadingPhase, HoverBox.strength, SpookTimer[3],
          double(SpookX[1]), ChatterTimer};
  // clang-format on
}

// A fresh test process holds the start-of-run values; a run changes them all
// and the reset brings every one back.
TEST(RunState, ResetBringsBackTheStartOfTheRun) {
  const std::vector<double> start = RunState();
  GameState = StatePauseMenu;
  NextState = StateMainMenu;
  Fade = 0.9f;
  FrameScale = AnimStep = 2;
  LastTick = 77;
  ClockStarted = true;
  Settings = {0, 0, 0};
  FirstActivation = false;
  ShutdownDone = true;
  EffectsVolume = MusicVolume = 0.2f;
  TextureCount = 12;
  LoadProgress = 40;
  PaintDebt = 3;
  CurrentMusicVolume = 0.5f;
  TrainingDone = true;
  ChapterProgress[2].bestMedal = 3;
  CurrentLevel = NewLevel();
  MemoryMessageShown = true;
  CourageFlash = ChargeFlash = LevelFlash = -1;
  LevelNumber = 12;
  StartDelay = 20;
  CarriedCourage = CarriedCharges = 1;
  SliderDrag = true;
  BackgroundLevel = 12;
  LoadingPhase = 4;
  HoverBox.strength = 2;
  SpookTimer[3] = 50;
  SpookX[1] = 60;
  ChatterTimer = 70;
  ASSERT_NE(RunState(), start);

  ResetRunState();
  EXPECT_EQ(RunState(), start);
  EXPECT_FLOAT_EQ(Splash.x, -100);
}

}  // namespace
