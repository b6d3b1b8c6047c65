// Every figure the frame's cost has a target for, each measured by the
// benchmark that measures it (run as a child process, its JSON read back) and
// printed beside its target:
// - the costliest level's frames a second under keep at 1024x768, 1366x768 and
//   1920x1080 (at least 58) and at 2560x1440 (at least 55), and levels 17
//   and 29 beside it, offscreen (bench_display_sizes);
// - the main menu standing at 1920x1080: at most 0.5 cores (bench_idle_cpu);
// - start-up at 1920x1080 until the main menu takes clicks: at most 1.5 s
//   (bench_startup_menu, the median of three);
// - the peak resident memory of a run at 1920x1080: at most 250 MB
//   (bench_peak_memory).
// The last three run the real program on an X display of 1920x1080:
// ZEZAD_BENCH_DISPLAY names one (":71"), otherwise an Xvfb of its own is
// started and ended. Run from the build folder on two cores of software GL:
//   LP_NUM_THREADS=2 taskset -c 12,13 bench/bench_targets
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

// One benchmark's row of the JSON a child printed: its name and a figure.
struct Row {
  std::string name;
  std::string text;  // the row's fields as printed
};

std::vector<Row> RowsOf(const std::string& json) {
  std::vector<Row> rows;
  const std::string key = "\"name\": \"";
  for (size_t at = json.find(key); at != std::string::npos;) {
    const size_t start = at + key.size();
    const size_t next = json.find(key, start);
    const std::string text = json.substr(start, next == std::string::npos ? std::string::npos : next - start);
    rows.push_back({text.substr(0, text.find('"')), text});
    at = next;
  }
  return rows;
}

// A number field of a row; negative when it has none.
double FieldOf(const Row& row, const std::string& field) {
  const size_t at = row.text.find("\"" + field + "\": ");
  if (at == std::string::npos) return -1;
  return std::strtod(row.text.c_str() + at + field.size() + 4, nullptr);
}

// The median of a repeated benchmark, or its only row.
const Row* RowNamed(const std::vector<Row>& rows, const std::string& prefix) {
  const Row* found = nullptr;
  for (const Row& row : rows) {
    if (row.name.rfind(prefix, 0) != 0) continue;
    if (row.name.find("_median") != std::string::npos) return &row;
    if (!found && row.name.find("_mean") == std::string::npos && row.name.find("_stddev") == std::string::npos &&
        row.name.find("_cv") == std::string::npos)
      found = &row;
  }
  return found;
}

// The folder of this program, where its siblings are.
std::string Folder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path().string(); }

// Runs a sibling benchmark with the environment given before it and reads its
// JSON.
std::vector<Row> Run(const std::string& environment, const std::string& bench, const std::string& filter) {
  const std::string command = environment + " " + Folder() + "/" + bench +
                              " --benchmark_format=json --benchmark_filter='" + filter + "' 2>/dev/null";
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, got);
    pclose(pipe);
  }
  return RowsOf(out);
}

// The socket of X display n.
std::filesystem::path SocketOf(int n) {
  char path[32];
  std::snprintf(path, sizeof path, "/tmp/.X11-unix/X%d", n);
  return path;
}

// An X display of 1920x1080 for the real program: the one named, or an Xvfb
// started here and ended with the program.
struct Display {
  std::string name;
  pid_t server = -1;

  Display() {
    if (const char* named = std::getenv("ZEZAD_BENCH_DISPLAY")) {
      name = named;
      return;
    }
    for (int n = 90; n < 100 && name.empty(); ++n) {
      if (std::filesystem::exists(SocketOf(n))) continue;
      char display[8];
      std::snprintf(display, sizeof display, ":%d", n);
      server = fork();
      if (server == 0) {
        execlp("Xvfb", "Xvfb", display, "-screen", "0", "1920x1080x24", "-nolisten", "tcp", nullptr);
        _exit(127);
      }
      for (int wait = 0; wait < 50 && !std::filesystem::exists(SocketOf(n)); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      if (std::filesystem::exists(SocketOf(n))) name = display;
    }
  }
  ~Display() {
    if (server <= 0) return;
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
  }
  std::string Environment() const { return "DISPLAY=" + name + " SDL_VIDEODRIVER=x11"; }
};

Display& TheDisplay() {
  static Display display;
  return display;
}

// Prints the figure beside its target and keeps both as counters; a note
// follows on the line.
void Report(benchmark::State& state, const char* what, double value, double target, bool atMost, const char* unit,
            const std::string& note = "") {
  const bool met = value >= 0 && (atMost ? value <= target : value >= target);
  std::printf("%-48s %8.2f %-6s target %s %6.2f  %-12s %s\n", what, value, unit, atMost ? "at most " : "at least",
              target,
              value < 0 ? "NOT MEASURED"
              : met     ? "met"
                        : "NOT MET",
              note.c_str());
  state.counters[std::string(what) + " " + unit] = value;
  state.counters[std::string(what) + " met"] = met;
}

void CostliestLevelFramesASecond(benchmark::State& state) {
  struct Size {
    int width, height;
    double target;
  };
  const Size sizes[] = {{1024, 768, 58}, {1366, 768, 58}, {1920, 1080, 58}, {2560, 1440, 55}};
  for (auto _ : state) {
    const std::vector<Row> rows = Run("env -u DISPLAY SDL_VIDEODRIVER=offscreen", "bench_display_sizes",
                                      "PlayFrameAtSize/(0|17|29)/(1024/768|1366/768|1920/1080|2560/1440)/1$");
    for (int level : {0, 29, 17}) {
      for (const Size& size : sizes) {
        const std::string name = "PlayFrameAtSize/" + std::to_string(level) + "/" + std::to_string(size.width) + "/" +
                                 std::to_string(size.height) + "/1";
        const Row* row = RowNamed(rows, name);
        const double ms = row ? FieldOf(*row, "real_time") : -1;
        const double cpuMs = row ? FieldOf(*row, "process_cpu_ms") : -1;
        const std::string what = (level == 0 ? std::string("costliest level") : "level " + std::to_string(level)) +
                                 ", " + std::to_string(size.width) + "x" + std::to_string(size.height);
        // On a loaded machine the wall time counts waits for a core; the
        // CPU of a frame on two cores bounds what they could show.
        char note[64] = "";
        if (cpuMs > 0)
          std::snprintf(note, sizeof note, "(CPU %.1f ms a frame: %.0f fps on two cores)", cpuMs, 2000 / cpuMs);
        Report(state, what.c_str(), ms > 0 ? 1000 / ms : -1, size.target, false, "fps", note);
      }
    }
  }
}
BENCHMARK(CostliestLevelFramesASecond)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void MainMenuCores(benchmark::State& state) {
  for (auto _ : state) {
    const Row* row = nullptr;
    const std::vector<Row> rows = Run(TheDisplay().Environment(), "bench_idle_cpu", "BM_IdleScreenCpu/0");
    row = RowNamed(rows, "BM_IdleScreenCpu/0");
    Report(state, "main menu standing, 1920x1080", row ? FieldOf(*row, "cpu_per_second") : -1, 0.5, true, "cores");
  }
}
BENCHMARK(MainMenuCores)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void StartupAt1920x1080(benchmark::State& state) {
  for (auto _ : state) {
    const std::vector<Row> rows = Run(TheDisplay().Environment(), "bench_startup_menu", "StartupToMainMenu");
    const Row* row = RowNamed(rows, "StartupToMainMenu");
    const double ms = row ? FieldOf(*row, "clickable_ms") : -1;
    Report(state, "start-up until the menu takes clicks, 1920x1080", ms >= 0 ? ms / 1000 : -1, 1.5, true, "s");
  }
}
BENCHMARK(StartupAt1920x1080)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void PeakMemory(benchmark::State& state) {
  for (auto _ : state) {
    const std::vector<Row> rows = Run(TheDisplay().Environment(), "bench_peak_memory", "PeakMemoryOfARun");
    const Row* row = RowNamed(rows, "PeakMemoryOfARun");
    Report(state, "peak memory of a run, 1920x1080", row ? FieldOf(*row, "peak_MB") : -1, 250, true, "MB");
  }
}
BENCHMARK(PeakMemory)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
