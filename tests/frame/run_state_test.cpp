/*
 * Checks that one call to ResetRunState undoes a run. The test fills the six records, the level
 * and the splash with values away from their start, confirms that each record now compares unequal
 * to a fresh one, resets, and compares again. All of this is global state, so the filling has to
 * come before the first comparison and the reset after it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/run_state.h"
#include "game/run_state.h"
#include "gfx/run_state.h"
#include "save/run_state.h"
#include "sound/run_state.h"
#include "world/level_set.h"
#include "world/run_state.h"

namespace {

// Every member of every record away from its start value, as a run leaves it.
void RunTheGameAWhile(Texture& picture) {
  // The values need not agree with each other; they only have to differ from the start. Designated
  // initializers must follow the order of declaration, and a member left out silently takes its
  // default, so a new member needs its own value here to be covered.
  CoreRun = {.Clock = {.GameState = StatePauseMenu,
                       .NextState = StateMainMenu,
                       .Fade = 0.9f,
                       .FrameScale = 2,
                       .AnimStep = 0.8f,
                       .LastTick = 77,
                       .ClockStarted = true},
             .Settings = {0, 0, 0},
             .FirstActivation = false,
             .ShutdownDone = true,
             .EffectsVolume = 0.2f,
             .MusicVolume = 0.3f,
             .LastInputDevice = InputDevice::Pad,
             .NotKept = {.told = 1, .file = 0, .error = 28, .shownFor = 40}};
  // The registry keeps the address of the caller's picture, which therefore has to live until the
  // reset.
  GfxRun = {.TextureRegistry = {nullptr, &picture}, .TextureCount = 12, .LoadProgress = 40, .PaintDebt = 3};
  SoundRun = {.CurrentMusicVolume = 0.5f, .StartedVoiceLine = 21};
  SaveRun = {.TrainingDone = true,
             .ChapterProgress = {{}, {}, {.bestMedal = 3, .continueLevel = 24}},
             .OtherSetProgress = {.setId = {'m'}, .chapterCount = 1, .chapters = {{.bestMedal = 1}}}};
  WorldRun = {
      .MemoryMessageShown = true, .CourageFlash = -1, .ChargeFlash = 0.5f, .LevelFlash = 0, .PracticeCourage = true};
  // Static, because GameRun keeps its address after this function returns.
  static const LevelSet other;
  GameRun = {.LevelNumber = 12,
             .PlayingLevelSet = &other,
             .LevelStartPending = true,
             .LevelLoads = 4,
             .StartDelay = 20,
             .CarriedCourage = 1,
             .CarriedCharges = 2,
             .FadingOutcome = LevelOutcome::Cleared,
             .CourageAtRestart = 2,
             .PlayHeld = false,
             .LevelTimeMs = 41270,
             .ChapterTimeMs = 352100,
             .ChapterTimeWhole = true,
             .LevelsCleared = 2,
             .ClearedLevel = 11,
             .ClearedMs = 41270,
             .ClearedBestMs = 39800,
             .ClearedChapterBestMs = 350000,
             .ClearedIsBest = true,
             .LevelAssists = 1,
             .ChapterAssists = 3,
             .LoadingPhase = 4,
             .SpookTimer = {0, 0, 0, 50},
             .SpookX = {0, 60},
             .ChatterTimer = 70,
             .HoverBox = {.strength = 2},
             .BackgroundLevel = 12,
             .BackgroundSet = &other,
             .ShownPicture = {.state = StatePauseMenu, .hover = {.strength = 1}},
             .ShownPictureKnown = true,
             .Nav = {.leading = true, .index = 2},
             .ShownOptionsPage = OptionsPage::Keys,
             .AwaitedAction = 3,
             .SwallowedKey = 40,
             .KeysPage = {.slot = 1, .noteKey = 74, .takenFrom = 1, .leaveAsked = true},
             .SliderDrag = true,
             .CaptionSlot = 22,
             .CaptionTime = 45,
             .MenuNoteShown = true,
             .FastOffer = {.watch = {.slowWindows = 2}, .due = true}};
  CurrentLevel = NewLevel();
  Splash.x = Splash.targetY = 300;
}

// Whether each record holds its start values: core, gfx, sound, save, world,
// game.
std::vector<bool> RecordsAtTheStart() {
  // Each record is compared whole with a freshly initialised one, so a single changed member is
  // enough to give false.
  return {CoreRun == CoreRunState{}, GfxRun == GfxRunState{},     SoundRun == SoundRunState{},
          SaveRun == SaveRunState{}, WorldRun == WorldRunState{}, GameRun == GameRunState{}};
}

// The reset assigns each record its start values, so that a member added to a
// record is reset with it; the level and the splash, outside the records, are
// put back on their own.
TEST(RunState, ResetBringsBackTheStartOfTheRun) {
  Texture picture;
  RunTheGameAWhile(picture);
  // Stops the test if some record still holds its start values, since the reset would then prove
  // nothing for it. The 6 is the number of records compared above and has to grow with that list.
  ASSERT_EQ(RecordsAtTheStart(), std::vector<bool>(6, false));

  ResetRunState();
  EXPECT_EQ(RecordsAtTheStart(), std::vector<bool>(6, true));
  EXPECT_EQ(CurrentLevel, nullptr);
  EXPECT_FLOAT_EQ(Splash.x, -100);
  EXPECT_FLOAT_EQ(Splash.targetY, -100);
}

}  // namespace
