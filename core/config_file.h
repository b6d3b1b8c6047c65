#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/command_line.h"

// zezad.ini: what the save file does not hold. The display, the key bindings
// and the language, as "name = value" lines under [display], [keys] and [game].

struct GameConfig {
  // A new file keeps the picture's shape on a wide screen.
  AspectRule aspect = AspectRule::Keep;
  bool fullscreen = true;
  // The Alt+Enter window's size in window pixels; 0 picks the largest whole
  // multiple of 800x600 that fits most of the desktop.
  uint32_t windowWidth = 0;
  uint32_t windowHeight = 0;
  // The display refused 800x600 once with smooth graphics off; it is not asked
  // again until smooth graphics are chosen again.
  bool no800x600Mode = false;
  // The player answered the offer of fast graphics made where frames came
  // slowly; it is not made again.
  bool fastOfferAnswered = false;
  // Binding number per virtual-key code, as KeyBindings holds them.
  std::array<int32_t, 256> keys{};
  GameLanguage language = GameLanguage::Russian;
  // The file or the options named the language; otherwise the run follows
  // the system's and the file names none.
  bool languageChosen = false;
  // Each voice line is shown as a caption while it plays.
  bool captions = false;
  // Timed runs: the level's clock shows, and best times are kept.
  bool timed = false;
  // With it, the best run's heroine runs beside her as a translucent ghost.
  bool ghost = false;
  // The name a recording notes as its player's; empty for none.
  std::string playerName;
  // The assists (core/assists.h): the game's speed in per cent (100, 90, 75
  // or 60), twice the courage, and practice, where a fright takes none.
  uint32_t gameSpeed = 100;
  bool extraCourage = false;
  bool practice = false;
  // Clarity: larger captions on a dark band, no flashing or pulsing of the
  // heads-up numbers, and larger run-time text (captions, counters, hints).
  bool largeCaptions = false;
  bool captionBand = false;
  bool steadyDisplay = false;
  bool largeText = false;
  // A creature whose colour a red-green deficiency confuses with another
  // look-alike (the phantom with the heroine) is marked by a shape as well.
  bool shapeMarks = false;

  bool operator==(const GameConfig&) const = default;
};

// Binding numbers of KeyBindings and the [keys] lines; 0 leaves a key unbound
// and 5 is not used.
enum KeyBinding : int32_t {
  BindNone = 0,
  BindLeft = 1,
  BindRight = 2,
  BindUp = 3,
  BindDown = 4,
  BindThrow = 6,
};

// Space throws; the arrows and W, A, S, D walk.
GameConfig DefaultConfig();

// Reads the file's text over the defaults. Each line that cannot be used
// leaves its value at the default and adds one message to problems, up to
// MaxReportedLines; one more message then says how many more there were.
GameConfig ParseConfig(const std::string& text, std::vector<std::string>& problems);
constexpr size_t MaxReportedLines = 5;
// The file's text, with comments that say what each value means.
std::string FormatConfig(const GameConfig& config);
// The player's text with only the settings that differ between `from` and
// `to` written in: each in place of the last line that sets it (keeping the
// player's name of a key), else at the end of its section, which is added
// when missing. Every other line, comment and unknown line stays as it was.
std::string EditConfigText(const std::string& text, const GameConfig& from, const GameConfig& to);

// The command line wins over the file for this run; with neither naming a
// language the system's is used.
GameConfig WithLaunchOptions(GameConfig config, const LaunchOptions& options);

// The lines of the file that could not be used: on standard error at once,
// and kept so that the menus show the first to the player once.
void ReportConfigProblems(const std::vector<std::string>& problems);
// The line for the player, empty when there is none or it has been shown.
const std::string& ConfigNote();
// That note's line number in the file and the line itself, without the
// reason (standard error gives it); false when there is no note of a line.
bool ConfigNoteLine(int& number, std::string& line);
void DismissConfigNote();
