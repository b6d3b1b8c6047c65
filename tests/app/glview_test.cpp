/*
 * Drives a GLview through start-up, focus changes, key and pad input, resizing and shut-down on a
 * fake platform, and checks the globals, files and events it leaves behind. The drawing and sound
 * doubles write into the platform's own event list, so a test can compare the order of steps
 * across all three. A test that needs a saved game writes it first, then calls Show, then calls
 * the view's handlers directly, as the window would. Destroying the view also runs the shut-down,
 * which saves files, so the moment of each reset matters. The last test needs no view: it sets a
 * screen size and checks the tile grid computed from it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../support/bmp_file.h"
#include "../support/temp_dir.h"
#include "app/glview.h"
#include "core/config.h"
#include "core/settings.h"
#include "game/frame.h"
#include "game/run_state.h"
#include "gfx/texture.h"
#include "gfx/texture_arrays.h"
#include "platform/keys.h"
#include "platform/pad.h"
#include "sound/sound_device.h"
#include "testkit/draw_recorder.h"
#include "testkit/fake_platform.h"

namespace {

// Start-up steps from the drawing and sound sides go into the platform's log,
// so one list shows their order.
class LoggingDraw : public DrawRecorder {
 public:
  // The log is kept by reference, so its owner must outlive this object. In the fixture the
  // platform owns it and is declared before the recorder.
  explicit LoggingDraw(std::vector<std::string>& log) : log_(log) {}
  void SetBaseState(int w, int h) override {
    log_.push_back("projection " + std::to_string(w) + "x" + std::to_string(h));
    DrawRecorder::SetBaseState(w, h);
  }
  void UploadTexture(uint32_t w, uint32_t h, bool rgba, const uint8_t* pixels) override {
    log_.push_back("upload");
    DrawRecorder::UploadTexture(w, h, rgba, pixels);
  }

 private:
  std::vector<std::string>& log_;
};

// Logs opening, pausing and resuming but not effects or music, so whatever the game plays does not
// disturb the event lists that tests compare entry by entry.
class LoggingSound : public SoundDevice {
 public:
  explicit LoggingSound(std::vector<std::string>& log) : log_(log) {}
  bool Open() override {
    log_.push_back("open sound");
    return true;
  }
  void Close() override {}
  void AllocateChannels(int) override {}
  // The object's own address serves as a non-null handle. Nothing is allocated, so the Free
  // functions have nothing to do.
  Handle LoadEffect(const std::string&) override { return this; }
  void FreeEffect(Handle) override {}
  void PlayEffect(int, Handle, int, int, int) override {}
  void StopChannel(int) override {}
  Handle LoadMusic(const std::string&) override { return this; }
  void FreeMusic(Handle) override {}
  void PlayMusicLooped(Handle) override {}
  void SetMusicVolume(int) override {}
  void Pause(bool paused) override { log_.push_back(paused ? "pause sound" : "resume sound"); }

 private:
  std::vector<std::string>& log_;
};

class GLviewTest : public ::testing::Test {
 protected:
  // Both doubles take a reference to the platform's event list here. That works because platform
  // is declared before them; the order of this initialiser list does not decide it.
  GLviewTest() : draw(platform->events), sound(platform->events) {}

  // The view member is already built when this runs, so the first GLview is constructed before the
  // draw backend and the sound device are installed. They have to be in place by the time Show is
  // called.
  void SetUp() override {
    ResetRunState();
    SetDrawBackend(&draw);
    UseSoundDevice(&sound);
    testbmp::Write("Data/Menu/Loading.bmp", testbmp::Solid(8, 8, 0x336699));
    // The menus' level, the training, empty: a missing file would be an error.
    std::filesystem::create_directories("Data/Levels");
    std::ofstream("Data/Levels/training.it");
    // The picture fills the screen, so its size is the whole window's.
    StoredConfig.aspect = Config.aspect = AspectRule::Stretch;
  }
  // The view goes first because its destructor may still run the shut-down, which needs the
  // backends and the run's state. After that the globals are put back so the next test does not
  // inherit them.
  void TearDown() override {
    view.reset();
    MenuTextures[LoadingPicture] = Texture{};
    UseSoundDevice(nullptr);
    SetDrawBackend(nullptr);
    ResetRunState();
    StoredConfig = Config = DefaultConfig();
  }

  // A second run of the program in the same folder.
  void Restart() {
    // The old view must be destroyed before ResetRunState, or its shut-down would save a state
    // that has already been cleared. Config is not reloaded here; a test that wants the stored
    // settings read back calls LoadConfig itself.
    view.reset();
    ResetRunState();
    MenuTextures[LoadingPicture] = Texture{};
    view = std::make_unique<GLview>();
  }

  // The window appears: first activation and first paint.
  void Show() {
    view->OnInitDialog();
    view->OnShowWindow();
  }

  // Leaves out every entry equal to name, so the remaining events can be compared exactly without
  // fixing where a timer call falls among them.
  std::vector<std::string> Without(const std::string& name) {
    std::vector<std::string> result;
    for (const auto& e : platform->events)
      if (e != name) result.push_back(e);
    return result;
  }

  // Members are built in this order and destroyed in reverse: the folder comes first, the platform
  // before the two doubles that refer to its events, and the view last, so it is gone before
  // anything it uses.
  TempWorkDir dir;
  ScopedFakePlatform platform;
  LoggingDraw draw;
  LoggingSound sound;
  std::unique_ptr<GLview> view = std::make_unique<GLview>();
};

TEST_F(GLviewTest, StartupRunsInItsOrderAndTheFirstPaintRunsAFrame) {
  std::ofstream("game_save.sav") << "0\n";  // smooth graphics off
  Show();
  EXPECT_EQ(Settings.smoothGraphics, 0);
  // The whole list is compared, so an extra step fails the test just as a moved one does.
  EXPECT_EQ(platform->events, (std::vector<std::string>{"display mode", "place window", "create context", "open sound",
                                                        "projection 800x600", "upload", "start timer"}));
  EXPECT_TRUE(platform->messages.empty());
  EXPECT_EQ(MainWindow, view.get());
  EXPECT_EQ(platform->icon, "Data\\icon.bmp");
  EXPECT_EQ(ScreenWidth, 800u);
  EXPECT_FLOAT_EQ(ScaleX, 1.0f);
  // With tiles of 512, both 800 / 512 and 600 / 512 round up to 2.
  EXPECT_EQ(TilesX, 2u);
  EXPECT_EQ(TilesY, 2u);
  // The loading picture is texture number 0, opaque.
  EXPECT_EQ(MenuTextures[LoadingPicture].number, 0);
  // The registry number counts from 0, but 0 is not a usable texture name in OpenGL, so the two
  // numbers are checked separately.
  EXPECT_NE(MenuTextures[LoadingPicture].glName, 0u);
  EXPECT_FALSE(MenuTextures[LoadingPicture].hasAlpha);
  // The registry points at the slot in MenuTextures instead of holding a copy, which is why the
  // fixture resets that slot between runs.
  EXPECT_EQ(TextureRegistry[0], &MenuTextures[LoadingPicture]);
  // The first frame ran and took over the first activation; the asset
  // loading inside it presented a nested frame per repaint.
  EXPECT_EQ(platform->presents, 1 + platform->repaints);
  EXPECT_FALSE(FirstActivation);
}

// No saved game is written, so the default of smooth graphics applies and the desktop keeps its
// size.
TEST_F(GLviewTest, SmoothGraphicsLeavesTheDisplayModeAlone) {
  Show();
  EXPECT_EQ(platform->displayModeRequests, 0);
  // Stretched over 1920x1080, drawn at 960x540 and doubled.
  EXPECT_EQ(ScreenWidth, 960u);
  EXPECT_EQ(ScreenHeight, 540u);
  // The scales lead from the 800x600 game area to the window, not to the halved drawing size: 1920
  // / 800 = 2.4 and 1080 / 600 = 1.8.
  EXPECT_FLOAT_EQ(ScaleX, 2.4f);
  EXPECT_FLOAT_EQ(ScaleY, 1.8f);
  EXPECT_EQ(TilesX, 2u);
  EXPECT_EQ(TilesY, 2u);
}

// Plays three starts in one folder: the mode is refused, the refusal is remembered, and the
// refusal is dropped once smooth graphics have been chosen.
TEST_F(GLviewTest, RefusedDisplayModeIsReportedAndStartupGoesOn) {
  std::ofstream("game_save.sav") << "0\n";
  platform->displayModeGranted = false;
  Show();
  ASSERT_EQ(platform->messages.size(), 1u);
  EXPECT_EQ(platform->messages[0].caption, "Application message:");
  EXPECT_EQ(platform->messages[0].text, "Could not set the display mode, sorry...");
  EXPECT_FLOAT_EQ(ScaleX, 2.4f);
  // Only the first four events are compared. Unlike a normal start, the timer is stopped and
  // started between the refused request and the placing of the window.
  std::vector<std::string> expected{"display mode", "stop timer", "start timer", "place window"};
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), platform->events.begin()));
  EXPECT_EQ(platform->presents, 1 + platform->repaints);

  // Remembered in the settings file: the next start neither asks nor says it.
  std::stringstream ini;
  ini << std::ifstream(ConfigPath).rdbuf();
  EXPECT_NE(ini.str().find("mode_800x600 = unavailable"), std::string::npos);
  Restart();
  // Brings the remembered refusal back from the settings file before Show decides whether to ask
  // for the mode.
  LoadConfig({});
  Show();
  // The platform lives on through Restart, so its counts cover both starts: 1 here means that the
  // second start added none.
  EXPECT_EQ(platform->displayModeRequests, 1);
  EXPECT_EQ(platform->messages.size(), 1u);

  // Until smooth graphics are chosen again.
  Settings.smoothGraphics = 1;
  // Destroying the view runs the shut-down, which saves. The settings read back afterwards no
  // longer hold the refusal.
  view.reset();
  LoadConfig({});
  EXPECT_FALSE(Config.no800x600Mode);
  // The view is already gone, so the reset inside Restart has nothing to destroy and no shut-down
  // overwrites this saved game before Show reads it.
  std::ofstream("game_save.sav") << "0\n";  // and off once more: asked again
  Restart();
  Show();
  EXPECT_EQ(platform->displayModeRequests, 2);
  EXPECT_EQ(platform->messages.size(), 2u);
}

// A window can still deliver messages after the dialog has been told to end, so the view has to
// remember the failure and keep its handlers from drawing without a context.
TEST_F(GLviewTest, WithoutAContextTheProgramSaysSoAndEnds) {
  platform->contextGranted = false;
  Show();
  ASSERT_EQ(platform->messages.size(), 1u);
  EXPECT_EQ(platform->messages[0].text, "Could not create an OpenGL context.");
  EXPECT_TRUE(platform->dialogEnded);
  EXPECT_NE(platform->exitCode, 0);
  EXPECT_FALSE(platform->timerRunning);
  // Nothing after the context: no sound, no projection, no picture, no frame.
  auto events = platform->events;
  EXPECT_EQ(std::count(events.begin(), events.end(), "open sound"), 0);
  EXPECT_EQ(std::count(events.begin(), events.end(), "upload"), 0);
  EXPECT_EQ(TextureCount, 0);
  view->OnTimer();
  view->OnPaint();
  view->OnActivate(WindowActive);
  EXPECT_EQ(platform->presents, 0);
  // Counts in the live list, because the copy above was taken before the three handler calls. A
  // count of 1 means that activation did not try for a context again.
  EXPECT_EQ(std::count(platform->events.begin(), platform->events.end(), "create context"), 1);
}

TEST_F(GLviewTest, ShutdownRunsOnceWhicheverWayTheWindowEnds) {
  Show();
  GameState = StateMainMenu;
  view->OnCancel();
  ASSERT_TRUE(std::filesystem::exists("game_save.sav"));
  // Deleting the saved game makes a second shut-down visible: it would write the file again.
  std::filesystem::remove("game_save.sav");
  view->OnClose();
  view->OnDestroy();
  view.reset();
  EXPECT_FALSE(std::filesystem::exists("game_save.sav"));
  EXPECT_EQ(std::count(platform->events.begin(), platform->events.end(), "delete context"), 1);
  EXPECT_TRUE(ShutdownDone);
}

TEST_F(GLviewTest, CloseRequestEndsTheProgramInAnyState) {
  Show();
  GameState = StatePlaying;
  view->OnClose();
  EXPECT_TRUE(platform->dialogEnded);
  EXPECT_EQ(platform->exitCode, 0);
  EXPECT_TRUE(std::filesystem::exists("game_save.sav"));
  // No frame after the shut-down.
  int presents = platform->presents;
  view->OnTimer();
  EXPECT_EQ(platform->presents, presents);
}

TEST_F(GLviewTest, EnterNeverClosesAndEscapeClosesOnlyTheMainMenu) {
  Show();
  for (uint32_t state :
       {StateLoading, StateMainMenu, StateOptions, StateGameMenu, StateChapterResult, StatePlaying, StatePauseMenu}) {
    GameState = state;
    view->OnKeyDown(vk::Return);
    EXPECT_FALSE(platform->dialogEnded) << state;
    // Escape on the main menu would end the program, so that case waits until the loop has covered
    // the other states.
    if (state != StateMainMenu) {
      view->OnKeyDown(vk::Escape);
      EXPECT_FALSE(platform->dialogEnded) << state;
    }
  }
  EXPECT_FALSE(ShutdownDone);
  GameState = StateMainMenu;
  view->OnKeyDown(vk::Escape);
  EXPECT_TRUE(platform->dialogEnded);
  EXPECT_TRUE(ShutdownDone);
  EXPECT_TRUE(std::filesystem::exists("game_save.sav"));
}

TEST_F(GLviewTest, EscapeOnTheMainMenuDoesNothingWhereTheGameCannotEnd) {
  Show();
  // Cleared after Show, so the test passes only if the view asks the platform when the key arrives
  // and does not rely on an answer from start-up.
  platform->canExit = false;
  GameState = StateMainMenu;
  view->OnKeyDown(vk::Escape);
  EXPECT_FALSE(platform->dialogEnded);
  EXPECT_FALSE(ShutdownDone);
}

TEST_F(GLviewTest, FocusStopsAndStartsFrames) {
  Show();
  view->OnActivate(WindowInactive);
  EXPECT_FALSE(platform->timerRunning);
  view->OnActivate(WindowClickActive);
  EXPECT_TRUE(platform->timerRunning);
  // Still the one context from the first activation; coming back into focus reuses it.
  EXPECT_EQ(std::count(platform->events.begin(), platform->events.end(), "create context"), 1);
}

// Switching away in play pauses it, and coming back shows the pause menu
// rather than play going on at once; the sound holds meanwhile.
TEST_F(GLviewTest, FocusLossPausesPlayAndHoldsTheSound) {
  Show();
  for (uint32_t state : {StateMainMenu, StateGameMenu, StatePlaying, StatePauseMenu}) {
    GameState = state;
    platform->events.clear();
    view->OnActivate(WindowInactive);
    EXPECT_EQ(GameState, state == StatePlaying ? StatePauseMenu : state) << state;
    // Exactly one pause and nothing else may be left, whether the timer stopped before or after
    // it.
    EXPECT_EQ(Without("stop timer"), (std::vector<std::string>{"pause sound"})) << state;
    platform->events.clear();
    view->OnActivate(WindowActive);
    EXPECT_EQ(GameState, state == StatePlaying ? StatePauseMenu : state) << state;
    EXPECT_EQ(Without("start timer"), (std::vector<std::string>{"resume sound"})) << state;
  }
}

// Start on the main menu used to be Escape, which quits there.
TEST_F(GLviewTest, ControllerStartNeverQuits) {
  Show();
  GameState = StateMainMenu;
  // Each button is pressed and released, so an action tied to either edge would show.
  view->OnPadButtonDown(pad::Start);
  view->OnPadButtonUp(pad::Start);
  view->OnPadButtonDown(pad::B);
  view->OnPadButtonUp(pad::B);
  EXPECT_FALSE(platform->dialogEnded);
  EXPECT_FALSE(ShutdownDone);
  EXPECT_EQ(GameState, StateMainMenu);
}

TEST_F(GLviewTest, AltEnterTogglesAndTheScreenFollowsTheNewSize) {
  Show();
  view->OnSysKeyUp(vk::Return);
  EXPECT_FALSE(platform->fullscreen);
  // Alt with another key must leave the flag as Alt+Enter set it.
  view->OnSysKeyUp(vk::Space);
  EXPECT_FALSE(platform->fullscreen);
  Settings.rebuildBackground = 0;
  // The test changes the size and sends the size message itself, as the window would after the
  // toggle.
  platform->size = {800, 600};
  view->OnSize(800, 600);
  EXPECT_FLOAT_EQ(ScaleX, 1.0f);
  EXPECT_EQ(TilesX, 2u);
  // The flag was cleared above, so the 1 comes from the resize.
  EXPECT_EQ(Settings.rebuildBackground, 1);
  EXPECT_EQ(platform->events.back(), "projection 800x600");
}

// Each count is the screen size divided by the tile size, rounded up: 1024 / 512 gives 2 but 1025
// / 512 gives 3. When the grid would need more than 32 tiles, the tile size doubles: 3840x2160
// needs 8 x 5 = 40 tiles of 512, but 4 x 3 = 12 of 1024.
TEST(ScreenMetrics, TilesCoverTheScreen) {
  struct Case {
    uint32_t w, h, tileSize, tilesX, tilesY;
  } cases[] = {
      {800, 600, 512, 2, 2},    {1024, 768, 512, 2, 2},   {1025, 768, 512, 3, 2},
      {1920, 1080, 512, 4, 3},  {2560, 1600, 512, 5, 4},   // 20 tiles still fit
      {3840, 2160, 1024, 4, 3}, {7680, 4320, 2048, 4, 3},  // too many tiles: larger ones
  };
  for (const Case& c : cases) {
    ScreenWidth = c.w;
    ScreenHeight = c.h;
    ComputeScreenMetrics();
    EXPECT_EQ(TileSize, c.tileSize) << c.w;
    EXPECT_EQ(TilesX, c.tilesX) << c.w;
    EXPECT_EQ(TilesY, c.tilesY) << c.w;
    EXPECT_LE(TilesX * TilesY, 32u);
  }
}

}  // namespace
