/*
 * Records where the player is on the level clock and plays back the path saved for the level's
 * best run. Two lists behind Paths() hold the state: RestartGhostRun empties both and may load the
 * shown one, NoteGhostStep appends to the written one, and KeepGhostRun saves that one to disk.
 * DrawGhostRun searches the shown one by time. KeepGhostRun has to run before the next restart,
 * which clears what was written.
 */
#include "game/ghost_run.h"

#include <algorithm>
#include <cstdio>

#include "core/config.h"
#include "core/settings.h"
#include "game/level_clock.h"
#include "game/level_flow.h"
#include "game/level_sets.h"
#include "game/playfield.h"
#include "gfx/draw.h"
#include "gfx/texture.h"
#include "platform/small_file.h"
#include "save/best_times.h"
#include "save/progress.h"
#include "world/level.h"

namespace {

// Some 40 bytes a line.
constexpr size_t GhostReadLimit = MaxGhostSteps * 64;
constexpr float GhostOpacity = 0.35f;

// Lists of no fixed size, outside the run state's constant records.
struct GhostPaths {
  std::vector<GhostStep> written;  // of the attempt in play
  std::vector<GhostStep> shown;    // of the best run, drawn
};

GhostPaths& Paths() {
  static GhostPaths paths;
  return paths;
}

bool ParseLine(const std::string& line, GhostStep& step) {
  char more = 0;
  // The final %c must find nothing: "10 1 2 0 0 1 x" converts seven values and is refused. The
  // comparisons also refuse NaN, and the bound on frame keeps its later cast to int in range.
  return std::sscanf(line.c_str(), "%u %f %f %d %f %d %c", &step.ms, &step.x, &step.y, &step.facing, &step.frame,
                     &step.mirror, &more) == 6 &&
         step.facing >= 0 && step.facing <= 4 && (step.mirror == 1 || step.mirror == -1) && step.x > -1e6f &&
         step.x < 1e6f && step.y > -1e6f && step.y < 1e6f && step.frame >= 0 && step.frame < 1e4f;
}

}  // namespace

std::string FormatGhostPath(const std::vector<GhostStep>& path) {
  std::string out;
  char line[96];
  for (const GhostStep& step : path) {
    std::snprintf(line, sizeof line, "%u %.2f %.2f %d %.2f %d\n", step.ms, double(step.x), double(step.y), step.facing,
                  double(step.frame), step.mirror);
    out += line;
  }
  return out;
}

bool ParseGhostPath(std::string_view text, std::vector<GhostStep>& path) {
  path.clear();
  while (!text.empty()) {
    // A last line without a newline still counts: npos is cut to the text's size, and so is end +
    // 1 below, so remove_prefix never passes the end.
    const size_t end = std::min(text.find('\n'), text.size());
    const std::string line(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
    GhostStep step;
    // Equal times are accepted, only a step back is refused, since DrawGhostRun's binary search
    // needs sorted times. A failure empties the path, so no partial ghost is drawn.
    if (path.size() >= MaxGhostSteps || !ParseLine(line, step) || (!path.empty() && step.ms < path.back().ms)) {
      path.clear();
      return false;
    }
    path.push_back(step);
  }
  return true;
}

std::string GhostFileName(std::string_view set, uint32_t level) {
  std::string name = BestRunFileName(set, level);
  // The last four characters make way for the new ending; an empty or very short name stays as it
  // is, and callers test for empty.
  if (name.size() > 4) name.replace(name.size() - 4, 4, ".ghost");
  return name;
}

void RestartGhostRun() {
  Paths().written.clear();
  Paths().shown.clear();
  // Both lists are already empty here, so an early return leaves no ghost from the previous level.
  if (!Config.timed || !Config.ghost || !SaveFileInUse || LevelNumber == 0) return;
  const std::string name = GhostFileName(PlayingSet().id, LevelNumber);
  std::string text;
  if (name.empty() || ReadFileStart(name.c_str(), GhostReadLimit, text).status != FileReadStatus::Read) return;
  if (!ParseGhostPath(text, Paths().shown)) std::fprintf(stderr, "Zezad: %s cannot be read; no ghost\n", name.c_str());
}

void NoteGhostStep() {
  if (CurrentLevel == nullptr || Paths().written.size() >= MaxGhostSteps) return;
  const Player& player = CurrentLevel->playingPlayer();
  Paths().written.push_back({WholeMs(LevelTimeMs), player.x, player.y, player.facing, player.frame, player.mirror});
}

void KeepGhostRun() {
  if (!SaveFileInUse) return;
  const std::string name = GhostFileName(PlayingSet().id, ClearedLevel);
  if (!name.empty()) RewriteFile(name.c_str(), FormatGhostPath(Paths().written));
}

void DrawGhostRun() {
  const std::vector<GhostStep>& shown = Paths().shown;
  if (shown.empty() || CurrentLevel == nullptr || !Config.timed || !Config.ghost) return;
  const uint32_t now = WholeMs(LevelTimeMs);
  // The last step at or before now; past the end she stands where it ended.
  auto at =
      std::upper_bound(shown.begin(), shown.end(), now, [](uint32_t ms, const GhostStep& s) { return ms < s.ms; });
  // The search finds the first step later than now. With steps at 0, 16 and 33 and now at 20 it
  // finds 33, and one back is 16.
  if (at != shown.begin()) --at;
  const Player& player = CurrentLevel->playingPlayer();
  const float s = player.scale;
  const float m = float(at->mirror);
  Texture* picture = StripPicture(PictureTexture(player.pictures[at->facing]), int(at->frame));
  if (picture == nullptr) return;
  SetBlending(true);
  SetColour(0.75f, 0.85f, 1, GhostOpacity);
  // A mirror of -1 makes the width negative and moves the start to the other side: at scale 1 and
  // x 200 the picture runs from 250 to 150 instead of 150 to 250.
  DrawTexture(*picture, at->x - 50 * s * m, at->y - 70 * s, 100 * s * m, 100 * s, Settings.smoothGraphics != 0);
  SetWhite();
}

void ForgetGhostRuns() { Paths() = GhostPaths{}; }
