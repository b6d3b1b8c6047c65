#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.h"
#include "platform/sdl_platform.h"

namespace {

// Records the handlers the event loop calls; ends the loop on a close request.
class Recorder : public WindowEvents {
 public:
  explicit Recorder(SdlPlatform& platform) : platform_(platform) {}
  std::vector<std::string> log;
  std::vector<SDL_Event> toSend;
  int timers = 0;

  void OnInitDialog() override { log.push_back("init"); }
  void OnShowWindow() override {
    log.push_back("show");
    for (SDL_Event& event : toSend) SDL_PushEvent(&event);
  }
  void OnActivate(int state) override { log.push_back("activate " + std::to_string(state)); }
  void OnTimer() override { ++timers; }
  void OnClose() override {
    log.push_back("close");
    platform_.EndDialog(3);
  }
  void OnDestroy() override { log.push_back("destroy"); }
  void OnKeyDown(int key) override { log.push_back("down " + std::to_string(key)); }
  void OnKeyUp(int key) override { log.push_back("up " + std::to_string(key)); }
  void OnSysKeyDown(int key) override { log.push_back("sysdown " + std::to_string(key)); }
  void OnSysKeyUp(int key) override { log.push_back("sysup " + std::to_string(key)); }
  void OnLButtonDown() override { log.push_back("lbutton"); }
  void OnRButtonDown() override { log.push_back("rbutton"); }
  void OnPadButtonDown(int button) override { log.push_back("pad down " + std::to_string(button)); }
  void OnPadButtonUp(int button) override { log.push_back("pad up " + std::to_string(button)); }

 private:
  SdlPlatform& platform_;
};

SDL_Event Key(Uint32 type, SDL_Keycode key, SDL_Scancode scancode, Uint16 mod = 0) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.sym = key;
  event.key.keysym.scancode = scancode;
  event.key.keysym.mod = mod;
  return event;
}

SDL_Event Axis(int axis, int value) {
  SDL_Event event{};
  event.type = SDL_CONTROLLERAXISMOTION;
  event.caxis.axis = Uint8(axis);
  event.caxis.value = Sint16(value);
  return event;
}

SDL_Event Button(Uint32 type, int button) {
  SDL_Event event{};
  event.type = type;
  event.cbutton.button = Uint8(button);
  return event;
}

TEST(SdlEventLoop, TurnsEventsIntoWindowMessages) {
  SdlPlatform platform;
  ASSERT_TRUE(platform.Init()) << SDL_GetError();
  Recorder view(platform);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  view.toSend = {
      Key(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN),
      Key(SDL_KEYUP, SDLK_RETURN, SDL_SCANCODE_RETURN),
      Key(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT),
      Key(SDL_KEYUP, SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT),
      // Alt let go before Enter: Enter's release still belongs to Alt+Enter.
      Key(SDL_KEYDOWN, SDLK_LALT, SDL_SCANCODE_LALT, KMOD_LALT),
      Key(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT),
      Key(SDL_KEYUP, SDLK_LALT, SDL_SCANCODE_LALT),
      Key(SDL_KEYUP, SDLK_RETURN, SDL_SCANCODE_RETURN),
      Key(SDL_KEYDOWN, SDLK_LEFT, SDL_SCANCODE_LEFT),
      Axis(SDL_CONTROLLER_AXIS_LEFTX, -30000),  // the stick holds a key of its own
      Key(SDL_KEYUP, SDLK_LEFT, SDL_SCANCODE_LEFT),
      Axis(SDL_CONTROLLER_AXIS_LEFTX, -12000),  // still past the release point
      Axis(SDL_CONTROLLER_AXIS_LEFTX, 2000),
      Axis(SDL_CONTROLLER_AXIS_LEFTY, 20000),
      Axis(SDL_CONTROLLER_AXIS_LEFTY, -20000),
      Axis(SDL_CONTROLLER_AXIS_LEFTY, 0),
      Button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_START),
      Button(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_START),
      Button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A),
      quit,
  };
  SetPlatform(&platform);
  int code = platform.RunDialog(view);
  SetPlatform(nullptr);
  EXPECT_EQ(code, 3);

  std::vector<std::string> expected = {
      "init", "show", "down 13", "up 13", "sysdown 13", "sysup 13", "sysdown 18", "sysdown 13", "sysup 18", "sysup 13",
      // The stick holds a key of its own, so the keyboard's Left goes up as
      // it is let go; the controller's buttons come as pad buttons, never
      // as keys.
      "down 37", "pad down 5", "up 37", "pad up 5", "pad down 4", "pad up 4", "pad down 3", "pad up 3", "pad down 2",
      "pad up 2", "pad down 0", "close", "destroy"};
  std::vector<std::string> seen;
  for (const std::string& entry : view.log) {
    if (entry.rfind("activate", 0) != 0) seen.push_back(entry);
  }
  EXPECT_EQ(seen, expected);
  // A is still held by the controller.
  EXPECT_TRUE(platform.AsyncKeyState(vk::PadA));
  EXPECT_FALSE(platform.AsyncKeyState(vk::Space));
  platform.Quit();
}

TEST(SdlEventLoop, FocusLossReleasesEveryKey) {
  SdlPlatform platform;
  ASSERT_TRUE(platform.Init());
  Recorder view(platform);
  SDL_Event focusLost{};
  focusLost.type = SDL_WINDOWEVENT;
  focusLost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  view.toSend = {Key(SDL_KEYDOWN, SDLK_UP, SDL_SCANCODE_UP), focusLost, quit};
  SetPlatform(&platform);
  platform.RunDialog(view);
  SetPlatform(nullptr);
  EXPECT_FALSE(platform.AsyncKeyState(vk::Up));
  EXPECT_NE(std::find(view.log.begin(), view.log.end(), "activate 0"), view.log.end());
  platform.Quit();
}

}  // namespace

namespace {

// Frames while the timer runs, for half a second of wall time.
class FrameCounter : public Recorder {
 public:
  explicit FrameCounter(SdlPlatform& platform) : Recorder(platform), platform_(platform) {}
  void OnShowWindow() override {
    platform_.StartFrameTimer();
    start_ = SDL_GetTicks64();
  }
  void OnTimer() override {
    ++timers;
    if (SDL_GetTicks64() - start_ >= 500) platform_.EndDialog(0);
  }

 private:
  SdlPlatform& platform_;
  Uint64 start_ = 0;
};

TEST(SdlEventLoop, FramesComeNoFasterThanTheDisplay) {
  SdlPlatform platform;
  ASSERT_TRUE(platform.Init());
  FrameCounter view(platform);
  platform.RunDialog(view);
  // 60 a second where the refresh is unknown: about 30, never hundreds.
  EXPECT_GE(view.timers, 1);
  EXPECT_LE(view.timers, 40);
  platform.Quit();
}

}  // namespace

namespace {

// Frames of the loop, the first of which repaints itself many times over
// while it runs, as the loading bar does.
class LoadingFrames : public Recorder {
 public:
  explicit LoadingFrames(SdlPlatform& platform) : Recorder(platform), platform_(platform) {}
  int paints = 0;
  int unseen = 0;  // paints told beforehand that they would not be shown
  double burstMs = 0;
  uint64_t shownInBurst = 0;

  void OnShowWindow() override {
    platform_.CreateGLContext();
    platform_.StartFrameTimer();
  }
  void OnPaint() override {
    ++paints;
    if (platform_.RepaintUnseen()) ++unseen;
    platform_.Present();
  }
  void OnTimer() override {
    if (++timers == 1) {
      const uint64_t before = platform_.PresentedFrames();
      const Uint64 start = SDL_GetPerformanceCounter();
      for (int i = 0; i < 100; ++i) platform_.RequestRepaint();
      burstMs = 1000.0 * double(SDL_GetPerformanceCounter() - start) / double(SDL_GetPerformanceFrequency());
      shownInBurst = platform_.PresentedFrames() - before;
    }
    OnPaint();
    if (timers == 10) platform_.EndDialog(0);
  }

 private:
  SdlPlatform& platform_;
};

TEST(SdlEventLoop, RepaintsFasterThanTheDisplayAreNotAllShownAndSaySoBeforehand) {
  SdlPlatform platform;
  ASSERT_TRUE(platform.Init());
  LoadingFrames view(platform);
  platform.RunDialog(view);
  EXPECT_EQ(view.paints, 110);
  // At 60 a second a repaint is shown at most every 12.5 ms, plus the first.
  EXPECT_GE(view.shownInBurst, 1u);
  EXPECT_LE(double(view.shownInBurst), 1 + view.burstMs / 12.5);
  EXPECT_LT(view.shownInBurst, 100u);
  // Each repaint that is not shown was told so before it drew.
  EXPECT_EQ(uint64_t(view.unseen), 100 - view.shownInBurst);
  // Every frame of the loop is shown.
  EXPECT_EQ(platform.PresentedFrames(), view.shownInBurst + 10);
  platform.Quit();
}

}  // namespace

namespace {

SDL_Event OfType(Uint32 type, Uint8 windowEvent = 0) {
  SDL_Event event{};
  event.type = type;
  event.window.event = windowEvent;
  return event;
}

// A replay watched on the window: its events are all taken and none is play;
// only the ways of asking to close are heard.
TEST(SdlEventLoop, AWatchedReplayHearsOnlyAskingToClose) {
  SdlPlatform platform;
  ASSERT_TRUE(platform.Init());
  ASSERT_TRUE(platform.OpenWindow(320, 240));
  platform.ShowWindow();
  platform.WatcherAskedToClose();
  const SDL_Event space = Key(SDL_KEYDOWN, SDLK_SPACE, SDL_SCANCODE_SPACE);
  const struct Case {
    const char* what;
    std::vector<SDL_Event> events;
    bool asked;
  } cases[] = {
      {"nothing", {}, false},
      {"play", {space, OfType(SDL_MOUSEBUTTONDOWN), Button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A)}, false},
      {"the close button", {space, OfType(SDL_WINDOWEVENT, SDL_WINDOWEVENT_CLOSE), space}, true},
      {"Escape", {Key(SDL_KEYDOWN, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE)}, true},
      {"a quit request", {OfType(SDL_QUIT)}, true},
  };
  for (const Case& c : cases) {
    for (SDL_Event event : c.events) SDL_PushEvent(&event);
    EXPECT_EQ(platform.WatcherAskedToClose(), c.asked) << c.what;
    EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT), 0) << c.what;
    EXPECT_FALSE(platform.AsyncKeyState(vk::Space)) << c.what;
  }
  platform.Quit();
}

}  // namespace
