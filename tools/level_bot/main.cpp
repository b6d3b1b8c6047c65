// The playthrough bot as a program of its own: it plays one level and says
// whether it won it. The editor runs it in the background, in the game's
// working folder, so that it reads the same Data and the editor's level file:
//
//   zezad-level-bot FOLDER FILE CHARGES
//
// FOLDER is named as the game names its folders (Levels\.editor). It prints
// one line: "won FRAMES", "caught FRAMES" (courage ran out on every attempt),
// "time FRAMES" (not won in the time), or "error WHAT". Frames are 33 ms of
// play, the start delay left out. It writes no file.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "core/screen_info.h"
#include "game/level_sets.h"
#include "gfx/texture.h"
#include "save/progress.h"
#include "testkit/simulation.h"
#include "tests/playthrough/bot.h"
#include "world/level_set.h"

namespace {

// Eight minutes of play, and three times courage run out, as a player would
// give up.
constexpr int FrameLimit = 15000;
constexpr int MostAttempts = 3;
// The bot recognises nothing on a field whose pictures were never numbered.
constexpr int PicturesLoaded = 733;

int Say(const char* what, int value) {
  std::printf("%s %d\n", what, value);
  return 0;
}

int Fail(const char* what) {
  std::printf("error %s\n", what);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return Fail("usage: zezad-level-bot FOLDER FILE CHARGES");
  const int charges = std::atoi(argv[3]);
  if (charges < 0 || charges > 9) return Fail("the charges are 0 to 9");
  SaveFileInUse = false;
  LevelSet set;
  set.id = "editor-bot";
  set.title = {"Бот", "The bot"};
  set.folder = argv[1];
  LevelChapter chapter;
  chapter.title = set.title;
  chapter.startCharges = charges;
  chapter.levelCount = 1;
  set.chapters.push_back(chapter);
  set.levels.emplace_back(argv[2]);
  Simulation sim;
  sim.Boot();
  if (TextureCount < PicturesLoaded) return Fail("the pictures could not be read");
  const LevelSet& kept = KeepLevelSet(std::move(set));
  sim.StartLevel(kept, 1, charges);
  if (sim.State().gameState != StatePlaying) return Fail("the level could not be loaded");
  Bot bot;
  int frames = 0;
  int attempts = 1;
  int lastCourage = sim.State().courage;
  // Fades and start delays are not play, but they end.
  for (int step = 0; step < 2 * FrameLimit && frames < FrameLimit; ++step) {
    bot.Act(sim);
    sim.Step();
    const SimulationState s = sim.State();
    if (s.gameState != StatePlaying)
      return s.gameState == StateChapterResult ? Say("won", frames) : Fail("the play ended");
    // Courage rises only when the level starts again after it ran out.
    if (s.courage > lastCourage) {
      if (++attempts > MostAttempts) return Say("caught", frames);
      bot.Retry();
    }
    lastCourage = s.courage;
    if (s.running && s.foesLeft > 0) ++frames;
  }
  return Say("time", frames);
}
