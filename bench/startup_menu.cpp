// The real program's start-up up to an interactive main menu, and what a menu
// screen costs once it stands: frames a second and CPU. Every run is a fresh
// process forked from here (the game's state is global and its start-up runs
// once a process), with the SDL platform, the window's own handlers and the
// generated data, in a working folder of its own with no save file, as a
// first run. Run from the build folder (it needs Data/); with
// SDL_VIDEODRIVER=offscreen the drawing is Mesa's software renderer, with
// DISPLAY set (Xvfb) it is a real X11 window. The sound is SDL's dummy
// device unless SDL_AUDIODRIVER names another.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/glview.h"
#include "core/settings.h"
#include "game/frame.h"
#include "platform/sdl_platform.h"
#include "sound/sound.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double CpuMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// What one run of the child reports.
struct Figures {
  double startupMs = -1;       // window, OpenGL context, sound, loading picture
  double firstPresentMs = -1;  // the loading screen is on the display
  double loadedMs = -1;        // the first frame, which loads every asset, is over
  double mainMenuMs = -1;      // the main menu is the screen: its keys work
  double clickableMs = -1;     // its fade has cleared far enough for clicks
  double startupCpuMs = 0;     // CPU of the whole process up to clickableMs
  double menuSeconds = 0;      // then the menu stood this long
  double menuFrames = 0;       // showing this many frames
  double menuCpuMs = 0;        // for this much CPU, every thread of the process
  uint32_t width = 0;          // the drawn frame
  uint32_t height = 0;
  uint32_t windowWidth = 0;  // the window it is shown on
  uint32_t windowHeight = 0;
  bool vsync = false;
};

// Counts the frames shown and notes when the start-up first lets frames run.
class CountingPlatform : public SdlPlatform {
 public:
  void Present() override {
    SdlPlatform::Present();
    if (presents == 0) firstPresent = Clock::now();
    ++presents;
  }
  void StartFrameTimer() override {
    SdlPlatform::StartFrameTimer();
    if (!timerStarted) framesAllowed = Clock::now();
    timerStarted = true;
  }
  long presents = 0;
  Clock::time_point firstPresent;
  bool timerStarted = false;
  Clock::time_point framesAllowed;

  // Nobody is there to press OK: under X11 a message box (no sound device,
  // say) would hold the run up for good, so the message is only printed.
  void ShowMessageBox(const char* caption, const char* text) override {
    std::fprintf(stderr, "%s: %s\n", caption, text);
  }
};

// The main window, watched: after every top-level frame it notes when the
// main menu stands, then lets the menu run for a while and closes.
class Probe : public GLview {
 public:
  Probe(CountingPlatform& platform, Figures& figures, Clock::time_point start, double menuSeconds)
      : platform_(platform), figures_(figures), start_(start), menuSeconds_(menuSeconds) {}

  // Showing the window activates it (the start-up) and paints the first
  // frame, which loads the assets.
  void OnShowWindow() override {
    GLview::OnShowWindow();
    if (figures_.loadedMs < 0) figures_.loadedMs = Ms(Clock::now() - start_);
    Watch();
  }
  void OnTimer() override {
    GLview::OnTimer();
    Watch();
  }

 private:
  void Watch() {
    Clock::time_point now = Clock::now();
    if (figures_.mainMenuMs < 0 && GameState == StateMainMenu) figures_.mainMenuMs = Ms(now - start_);
    if (figures_.clickableMs < 0 && GameState == StateMainMenu && Fade < 0.3f && !Settings.loading) {
      figures_.clickableMs = Ms(now - start_);
      figures_.startupCpuMs = CpuMs();
      figures_.firstPresentMs = Ms(platform_.firstPresent - start_);
      figures_.startupMs = Ms(platform_.framesAllowed - start_);
      const WindowSize window = platform_.DrawableSize();
      figures_.windowWidth = window.width;
      figures_.windowHeight = window.height;
      menuStart_ = now;
      menuPresents_ = platform_.presents;
      menuCpu_ = figures_.startupCpuMs;
      if (menuSeconds_ <= 0) OnClose();
      return;
    }
    if (figures_.clickableMs >= 0 && Ms(now - menuStart_) >= menuSeconds_ * 1e3) {
      figures_.menuSeconds = Ms(now - menuStart_) / 1e3;
      figures_.menuFrames = double(platform_.presents - menuPresents_);
      figures_.menuCpuMs = CpuMs() - menuCpu_;
      OnClose();
    }
  }

  CountingPlatform& platform_;
  Figures& figures_;
  Clock::time_point start_;
  double menuSeconds_;
  Clock::time_point menuStart_;
  long menuPresents_ = 0;
  double menuCpu_ = 0;
};

// The child: a first run of the game in a working folder of its own.
Figures RunGame(const std::filesystem::path& data, double menuSeconds) {
  Figures figures;
  Clock::time_point start = Clock::now();
  char folder[] = "/tmp/zezad_bench_XXXXXX";
  if (!mkdtemp(folder)) return figures;
  std::filesystem::create_directory_symlink(data, std::filesystem::path(folder) / "Data");
  if (chdir(folder) != 0) return figures;
  {
    CountingPlatform platform;
    if (platform.Init()) {
      SetPlatform(&platform);
      {
        Probe probe(platform, figures, start, menuSeconds);
        platform.RunDialog(probe);
      }
      figures.vsync = platform.HasVsync();
      figures.width = ScreenWidth;
      figures.height = ScreenHeight;
      ReleaseSound();
      SetPlatform(nullptr);
      platform.Quit();
    }
  }
  std::filesystem::remove_all(folder);
  return figures;
}

// Forks the child and reads its figures back; false when it failed.
bool Measure(double menuSeconds, Figures& figures) {
  std::filesystem::path data = std::filesystem::absolute("Data");
  if (!std::filesystem::exists(data / "Menu" / "Loading.bmp")) return false;
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  int channel[2];
  if (pipe(channel) != 0) return false;
  std::fflush(nullptr);
  pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    close(channel[0]);
    Figures result = RunGame(data, menuSeconds);
    ssize_t written = write(channel[1], &result, sizeof result);
    _exit(written == ssize_t(sizeof result) ? 0 : 1);
  }
  close(channel[1]);
  ssize_t got = read(channel[0], &figures, sizeof figures);
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return got == ssize_t(sizeof figures) && WIFEXITED(status) && WEXITSTATUS(status) == 0 && figures.clickableMs >= 0;
}

// Start-up until the main menu takes clicks. The time is that of the whole
// run; the counters give the moments within it.
void StartupToMainMenu(benchmark::State& state) {
  for (auto _ : state) {
    Figures f;
    if (!Measure(0, f)) {
      state.SkipWithError("the game did not reach its main menu (run from the build folder)");
      return;
    }
    state.SetIterationTime(f.mainMenuMs / 1e3);
    state.counters["startup_ms"] = f.startupMs;
    state.counters["loading_shown_ms"] = f.firstPresentMs;
    state.counters["loaded_ms"] = f.loadedMs;
    state.counters["main_menu_ms"] = f.mainMenuMs;
    state.counters["clickable_ms"] = f.clickableMs;
    state.counters["cpu_ms"] = f.startupCpuMs;
    state.counters["width"] = f.width;
    state.counters["height"] = f.height;
    state.counters["window_width"] = f.windowWidth;
    state.counters["window_height"] = f.windowHeight;
  }
}
BENCHMARK(StartupToMainMenu)->Iterations(1)->Repetitions(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// The main menu standing for five seconds: frames shown a second and the CPU
// the whole process uses meanwhile, in per cent of one core.
void MainMenuFramesAndCpu(benchmark::State& state) {
  for (auto _ : state) {
    Figures f;
    if (!Measure(5, f) || f.menuSeconds <= 0) {
      state.SkipWithError("the game did not reach its main menu (run from the build folder)");
      return;
    }
    state.SetIterationTime(f.menuSeconds);
    state.counters["fps"] = f.menuFrames / f.menuSeconds;
    state.counters["cpu_percent"] = f.menuCpuMs / (f.menuSeconds * 10);
    state.counters["cpu_ms_per_frame"] = f.menuCpuMs / f.menuFrames;
    state.counters["vsync"] = f.vsync;
  }
}
BENCHMARK(MainMenuFramesAndCpu)->Iterations(1)->Repetitions(3)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
