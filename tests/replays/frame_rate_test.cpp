// The same play on displays of other rates. A level's replay (the bot's
// clicks, frames of 33 ms) is played again with each of its frames cut into
// as many shorter ones as a display of 30, 60, 75, 144 or 240 frames a second
// shows in that time; every click still comes at the same moment of game
// time. The game steps by the frame's own length, and the level's clock
// must give the same time at every rate within 1 %.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "app/glview.h"
#include "core/config.h"
#include "game/level_clock.h"
#include "game/level_start.h"
#include "game/replay_header.h"
#include "game/run_state.h"
#include "gfx/discard_backend.h"
#include "gfx/draw.h"
#include "platform/replay_platform.h"
#include "save/progress.h"
#include "sound/sound.h"
#include "world/random.h"

namespace {

constexpr int FrameRates[] = {30, 60, 75, 144, 240};
constexpr int Levels[] = {1, 5, 12, 21};

// Every frame of 33 ms becomes as many frames as the rate shows in it (the
// lengths whole milliseconds adding up to 33).
Replay AtFrameRate(const Replay& recorded, int rate) {
  Replay out = recorded;
  out.items.clear();
  uint64_t frame = 0;
  for (size_t i = 0; i < recorded.items.size(); ++i) {
    const ReplayItem& item = recorded.items[i];
    const bool timerFrame = item.kind == ReplayKind::Timer && i + 1 < recorded.items.size() &&
                            recorded.items[i + 1].kind == ReplayKind::Tick && recorded.items[i + 1].a == 33;
    if (!timerFrame) {
      out.items.push_back(item);
      continue;
    }
    const auto shown = [rate](uint64_t f) { return f * uint64_t(rate) * 33 / 1000; };
    const int count = std::max<int>(1, int(shown(frame + 1) - shown(frame)));
    ++frame;
    for (int part = 0; part < count; ++part) {
      out.items.push_back({ReplayKind::Timer});
      out.items.push_back({ReplayKind::Tick, 33 * (part + 1) / count - 33 * part / count});
    }
    ++i;
  }
  return out;
}

// The time of the first level the replay clears, as the game counts it; 0
// when it clears none.
uint32_t FirstClearedTime(const Replay& replay, bool timed) {
  // A fresh game, as in a process of its own.
  ResetRunState();
  Config = GameConfig{};
  Config.aspect = AspectRule(replay.aspect);
  Config.keys.fill(0);
  for (const ReplayBinding& b : replay.bindings) Config.keys[b.key] = b.binding;
  Config.timed = timed;
  PlaySeed = replay.playSeed;
  SaveFileInUse = ConfigFileInUse = false;
  std::vector<ReplayLevelTime> times;
  uint32_t seen = 0;
  ReplayHooks hooks;
  hooks.afterFrame = [&times, &seen] { NoteClearedTimes(seen, times); };
  hooks.startLevel = [](int32_t level, int32_t charges, int32_t courage) {
    StartLevelWith(uint32_t(level), charges, courage);
  };
  DiscardingBackend discard;
  SetDrawBackend(&discard);
  ReplayPlatform platform(replay, hooks);
  SetPlatform(&platform);
  {
    GLview view;
    platform.RunDialog(view);
  }
  ReleaseSound();
  SetPlatform(nullptr);
  SetDrawBackend(nullptr);
  Config = GameConfig{};
  SaveFileInUse = ConfigFileInUse = true;
  return times.empty() ? 0 : times[0].ms;
}

double Spread(const std::vector<uint32_t>& times) {
  const auto [low, high] = std::minmax_element(times.begin(), times.end());
  return *low == 0 ? 100.0 : 100.0 * double(*high - *low) / double(*low);
}

TEST(FrameRates, TheSamePlayTakesTheSameTimeAtEveryRate) {
  if (!std::filesystem::exists(std::filesystem::path(ZEZAD_BINARY_DIR) / "Data" / "Levels" / "lev21.it"))
    GTEST_SKIP() << "level data not there";
  ASSERT_EQ(chdir(ZEZAD_BINARY_DIR), 0);
  // The clock is the same with the option on or off; shown, it changes nothing.
  for (const bool timed : {false, true}) {
    std::printf("\n %s\n level", timed ? "time option on" : "time option off");
    for (int rate : FrameRates) std::printf("  %6d/s", rate);
    std::printf("   spread\n");
    for (int level : Levels) {
      char name[32];
      std::snprintf(name, sizeof name, "tests/replays/level%02d.zrp", level);
      Replay recorded;
      std::string error;
      ASSERT_TRUE(ReadReplayFile((std::filesystem::path(ZEZAD_SOURCE_DIR) / name).string(), recorded, error))
          << error;
      std::vector<uint32_t> times;
      for (int rate : FrameRates) times.push_back(FirstClearedTime(AtFrameRate(recorded, rate), timed));
      std::printf(" %5d", level);
      for (uint32_t ms : times) std::printf("  %8s", ms == 0 ? "-" : FormatTime(ms).c_str());
      std::printf("  %6.2f %%\n", Spread(times));
      EXPECT_LE(Spread(times), 1.0) << "level " << level;
    }
  }
}

}  // namespace
