/*
 * Reads, writes and edits the text of zezad.ini, turning it into a GameConfig and back.
 * ParseConfig starts from the defaults and lays each good line over them, leaving a message for
 * each line it refuses. FormatConfig writes a complete commented file, while EditConfigText
 * changes an existing text only where two configurations differ, so the player's comments and
 * order stay. Both the reader and the editor split lines with SplitSetting and must agree on which
 * line sets what. The messages last reported are kept here, and the first is offered as a note
 * until it is dismissed.
 */
#include "core/config_file.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "core/assists.h"
#include "platform/key_names.h"
#include "platform/keys.h"

namespace {

// Also takes off the "\r" of a "\r\n" line, so ParseConfig needs no care for it. The casts matter:
// isspace is undefined for a negative char, which a UTF-8 byte can be.
std::string Trim(const std::string& s) {
  size_t begin = 0;
  size_t end = s.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(s[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(s[end - 1]))) --end;
  return s.substr(begin, end - begin);
}

// Takes exactly "on" or "off", in lower case. On anything else out keeps its value, which is how a
// bad line leaves a setting as it was.
bool ParseOnOff(const std::string& value, bool& out) {
  if (value == "on") {
    out = true;
    return true;
  }
  if (value == "off") {
    out = false;
    return true;
  }
  return false;
}

// A recording keeps the name in 32 bytes, and prints it: no control characters.
bool ParsePlayerName(const std::string& value, std::string& out) {
  // Counts bytes, not letters: a name in two-byte UTF-8 letters may have 16 of them. An empty name
  // is accepted.
  if (value.size() > 32) return false;
  for (char c : value) {
    // Without the cast, a UTF-8 byte could be negative where char is signed and would be refused
    // as a control character.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  }
  out = value;
  return true;
}

// A whole number from low to high, nothing else on the value.
bool ParseNumber(const std::string& value, long low, long high, long& out) {
  // Nine digits at most, so the value is no more than 999999999 and strtol cannot overflow even a
  // 32-bit long. Signs and spaces fail the digit test below.
  if (value.empty() || value.size() > 9) return false;
  for (char c : value) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  out = std::strtol(value.c_str(), nullptr, 10);
  return out >= low && out <= high;
}

// The binding numbers have a gap: by the key list FormatConfig writes, 5 stands for nothing, so
// the range check in ApplyKey is not enough alone.
bool KnownBinding(long binding) {
  switch (binding) {
    case BindNone:
    case BindLeft:
    case BindRight:
    case BindUp:
    case BindDown:
    case BindThrow: return true;
    default: return false;
  }
}

// Largest window the file may ask for; beyond it nothing could show it.
constexpr long MaxWindowSide = 16384;

// Like ApplyKey and ApplyGame, returns false for an unknown name as well as for a bad value, and
// then leaves the configuration unchanged. ParseConfig relies on this to go on with the same
// object after a refused line.
bool ApplyDisplay(GameConfig& config, const std::string& key, const std::string& value) {
  long number = 0;
  if (key == "aspect") {
    auto rule = AspectRuleFromName(value);
    if (rule) config.aspect = *rule;
    return rule.has_value();
  }
  if (key == "fullscreen") return ParseOnOff(value, config.fullscreen);
  if (key == "window_width" || key == "window_height") {
    // 0 is a valid size: it leaves the choice of the window's size to the game.
    if (!ParseNumber(value, 0, MaxWindowSide, number)) return false;
    (key == "window_width" ? config.windowWidth : config.windowHeight) = uint32_t(number);
    return true;
  }
  if (key == "fast_graphics_offer") {
    if (value != "ask" && value != "answered") return false;
    config.fastOfferAnswered = value == "answered";
    return true;
  }
  if (key == "mode_800x600") {
    if (value != "try" && value != "unavailable") return false;
    config.no800x600Mode = value == "unavailable";
    return true;
  }
  return false;
}

// A key's name may be quoted, so that "=", ";" and "#" can be named.
std::string Unquoted(const std::string& name) {
  // The length check keeps a lone quote from being taken for both its opening and its closing one.
  if (name.size() >= 2 && name.front() == '"' && name.back() == '"') return name.substr(1, name.size() - 2);
  return name;
}

// The counterpart of Unquoted for names that would be misread at the start of a line: "=" would
// end the name, ";" and "#" would begin a comment, "[" a section. A name holding a quote is
// wrapped as well.
std::string Quoted(const std::string& name) {
  if (name.find_first_of("=#;[\"") == std::string::npos) return name;
  return '"' + name + '"';
}

bool ApplyKey(GameConfig& config, const std::string& key, const std::string& value) {
  // Everything is checked before the first write. A name that is not known gives a negative code,
  // which must never reach the array index below.
  const int code = VirtualKeyFromKeyName(Unquoted(key));
  long binding = 0;
  if (code < 0 || !ParseNumber(value, 0, 6, binding) || !KnownBinding(binding)) return false;
  config.keys[size_t(code)] = int32_t(binding);
  // Older files named both sides at once, when the game told them apart.
  const int right = RightKeyAlsoNamed(Unquoted(key));
  // Lines apply in order, so a later line that names only one side still overrides what is set for
  // it here.
  if (right >= 0) config.keys[size_t(right)] = int32_t(binding);
  return true;
}

bool ApplyGame(GameConfig& config, const std::string& key, const std::string& value) {
  if (key == "captions") return ParseOnOff(value, config.captions);
  if (key == "time") return ParseOnOff(value, config.timed);
  if (key == "ghost") return ParseOnOff(value, config.ghost);
  if (key == "player") return ParsePlayerName(value, config.playerName);
  if (key == "speed") {
    long percent = 0;
    // The range check only bounds the number; IsGameSpeed then decides which percentages in it are
    // real speeds.
    if (!ParseNumber(value, 0, 100, percent) || !IsGameSpeed(uint32_t(percent))) return false;
    config.gameSpeed = uint32_t(percent);
    return true;
  }
  if (key == "extra_courage") return ParseOnOff(value, config.extraCourage);
  if (key == "practice") return ParseOnOff(value, config.practice);
  if (key == "caption_size") {
    if (value != "normal" && value != "large") return false;
    config.largeCaptions = value == "large";
    return true;
  }
  if (key == "caption_band") return ParseOnOff(value, config.captionBand);
  if (key == "flashing") {
    bool flashing = true;
    if (!ParseOnOff(value, flashing)) return false;
    // The file speaks of flashing, the configuration of a steady display, so the sense turns
    // round: "flashing = off" sets steadyDisplay. FormatConfig and ChangesBetween turn it back.
    config.steadyDisplay = !flashing;
    return true;
  }
  if (key == "large_text") return ParseOnOff(value, config.largeText);
  if (key == "shape_marks") return ParseOnOff(value, config.shapeMarks);
  if (key != "language") return false;
  auto language = LanguageFromName(value);
  if (!language) return false;
  config.language = *language;
  // Marks the language as the player's own choice. Without this, WithLaunchOptions would put the
  // system's language over it.
  config.languageChosen = true;
  return true;
}

// The "name = value" of a line; a quoted name may hold "=".
bool SplitSetting(const std::string& line, std::string& key, std::string& value) {
  size_t equals = line.find('=');
  // front() needs a line that is not empty; both callers pass over blank lines first.
  if (line.front() == '"') {
    const size_t close = line.find('"', 1);
    if (close == std::string::npos) return false;
    // Looks for "=" only after the closing quote. In "\"=\" = 6" that quote is at 2, so the "=" at
    // 4 is found and not the one at 1. The key keeps its quotes; Unquoted takes them off later.
    equals = line.find('=', close);
  }
  if (equals == std::string::npos) return false;
  key = Trim(line.substr(0, equals));
  // Everything after the "=" belongs to the value, so there are no comments at the end of a line:
  // "captions = on ; yes" is refused as a bad value.
  value = Trim(line.substr(equals + 1));
  return true;
}

std::string OnOff(bool on) { return on ? "on" : "off"; }

// What the last ReportConfigProblems was given. ConfigNote hands out a reference into it.
std::vector<std::string> Problems;
bool NoteShown = false;

}  // namespace

// The base ParseConfig builds on, and what FormatConfig compares keys with. Taking a binding out
// of here changes what a file that does not list the key means.
GameConfig DefaultConfig() {
  GameConfig config;
  config.keys[vk::Space] = BindThrow;
  config.keys[vk::Left] = BindLeft;
  config.keys[vk::Up] = BindUp;
  config.keys[vk::Right] = BindRight;
  config.keys[vk::Down] = BindDown;
  config.keys['A'] = BindLeft;
  config.keys['W'] = BindUp;
  config.keys['D'] = BindRight;
  config.keys['S'] = BindDown;
  config.keys[vk::PadA] = BindThrow;
  return config;
}

// Never fails as a whole: a bad line costs only itself. When a setting stands twice the later line
// wins, and EditConfigText depends on that.
GameConfig ParseConfig(const std::string& text, std::vector<std::string>& problems) {
  GameConfig config = DefaultConfig();
  std::string section;
  size_t start = 0;
  int lineNumber = 0;
  size_t unreported = 0;
  // With "<=" the text after the last "\n" is read too, even when it is empty; such an empty line
  // is simply skipped. Since start becomes end + 1, the last line moves it past the size and ends
  // the loop.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = Trim(text.substr(start, end - start));
    start = end + 1;
    ++lineNumber;
    if (line.empty() || line[0] == '#' || line[0] == ';') continue;
    auto problem = [&](const std::string& what) {
      // The limit counts what the caller's list already held. Lines beyond it are only counted,
      // and summed up in one extra message at the end.
      if (problems.size() < MaxReportedLines)
        problems.push_back(std::string("zezad.ini:")
                               .append(std::to_string(lineNumber))
                               .append(": ")
                               .append(what)
                               .append(": ")
                               .append(line));
      else
        ++unreported;
    };
    if (line.front() == '[') {
      if (line.back() != ']') {
        problem("bad section");
        // Forgets the section before, so that the settings under a broken header are refused and
        // not applied to the wrong section.
        section.clear();
        continue;
      }
      section = Trim(line.substr(1, line.size() - 2));
      if (section != "display" && section != "keys" && section != "game") problem("unknown section");
      continue;
    }
    std::string key;
    std::string value;
    if (!SplitSetting(line, key, value)) {
      problem("not a setting");
      continue;
    }
    // Stays false under an unknown section or before the first header, so each setting there is
    // reported too.
    bool ok = false;
    if (section == "display")
      ok = ApplyDisplay(config, key, value);
    else if (section == "keys")
      ok = ApplyKey(config, key, value);
    else if (section == "game")
      ok = ApplyGame(config, key, value);
    if (!ok) problem("ignored, the default stays");
  }
  if (unreported > 0)
    problems.push_back("zezad.ini: " + std::to_string(unreported) + " more " + (unreported == 1 ? "line" : "lines") +
                       " ignored");
  return config;
}

// Used when there is no file yet. The names and values written here must be ones that the Apply
// functions take, or the game would refuse its own file.
std::string FormatConfig(const GameConfig& config) {
  std::string text =
      "[display]\n"
      "# stretch: fill the screen (the 4:3 picture is stretched);\n"
      "# keep: 4:3 as large as fits, with black bars;\n"
      "# integer: the largest whole multiple of 800x600 that fits, with black bars\n";
  text += std::string("aspect = ") + AspectRuleName(config.aspect) + "\n";
  text += "# on: full screen; off: start in a window (Alt+Enter switches)\n";
  text += "fullscreen = " + OnOff(config.fullscreen) + "\n";
  text += "# the window's size; 0 picks the largest multiple of 800x600 that fits\n";
  text += "window_width = " + std::to_string(config.windowWidth) + "\n";
  text += "window_height = " + std::to_string(config.windowHeight) + "\n";
  if (config.no800x600Mode) text += "mode_800x600 = unavailable\n";
  if (config.fastOfferAnswered) text += "fast_graphics_offer = answered\n";
  text +=
      "\n[keys]\n"
      "# key = what it does: 1 left, 2 right, 3 up, 4 down, 6 throw, 0 nothing.\n"
      "# Keys by their SDL names: Space, Return, Left, Right, Up, Down, A..Z, 0..9,\n"
      "# F1..F24, Keypad 0..Keypad 9, Left Shift, Left Ctrl, Left Alt, Tab, Home,\n"
      "# End, PageUp, PageDown, Insert, Delete, Backspace, \";\", \"=\", ... (quote a\n"
      "# name with = ; # or [ in it). The controller's buttons: Pad A, Pad X,\n"
      "# Pad Y, Pad LB, Pad RB, Pad Back. Keys not listed keep their defaults.\n";
  const GameConfig defaults = DefaultConfig();
  for (int code = 0; code < 256; ++code) {
    // Every binding, and every default binding that was taken away.
    const int32_t binding = config.keys[size_t(code)];
    // A default key that was unbound needs its line: with Space taken away, "Space = 0" is
    // written, for otherwise the next read would bring its default throw back. Codes without a
    // setting name cannot be written and are left out.
    if ((binding != 0 || defaults.keys[size_t(code)] != 0) && SettingNameOf(code))
      text += Quoted(SettingNameOf(code)) + " = " + std::to_string(binding) + "\n";
  }
  text += "\n[game]\n# " + ShippedLanguageCodes() + "; without it, the system's language\n";
  // A language that was not chosen is written only as a comment, so the next run asks the system
  // again.
  text += config.languageChosen ? std::string("language = ") + LanguageName(config.language) + "\n"
                                : std::string("# language = ru\n");
  text += "# on: each voice line is shown as a caption while it plays\n";
  text += "captions = " + OnOff(config.captions) + "\n";
  text += "# on: the level's clock shows, and the best times are kept\n";
  text += "time = " + OnOff(config.timed) + "\n";
  text += "# on, with time on: the best run's heroine runs beside her as a ghost\n";
  text += "ghost = " + OnOff(config.ghost) + "\n";
  text += "# the name a recording notes as its player's (up to 32 bytes)\n";
  text += config.playerName.empty() ? std::string("# player =\n") : "player = " + config.playerName + "\n";
  text += "# assists, which keep a run off the best times: the game's speed in per cent\n";
  text += "# (100, 90, 75 or 60), twice the courage, and practice (a fright takes none)\n";
  text += "speed = " + std::to_string(config.gameSpeed) + "\n";
  text += "extra_courage = " + OnOff(config.extraCourage) + "\n";
  text += "practice = " + OnOff(config.practice) + "\n";
  text += "# captions normal or large, on a dark band; off: no flashing or pulsing\n";
  text += "# numbers; on: larger captions, counters and hints\n";
  text += std::string("caption_size = ") + (config.largeCaptions ? "large" : "normal") + "\n";
  text += "caption_band = " + OnOff(config.captionBand) + "\n";
  text += "flashing = " + OnOff(!config.steadyDisplay) + "\n";
  text += "large_text = " + OnOff(config.largeText) + "\n";
  text += "# on: a phantom is marked by a shape too, for colour-blind eyes\n";
  text += "shape_marks = " + OnOff(config.shapeMarks) + "\n";
  return text;
}

namespace {

// A setting to write: its section, whether a line's name names it, and the
// value to write after the name.
struct Change {
  const char* section;
  std::string name;  // as written when no line sets it yet
  int key = -1;      // in [keys]: the key's code, matched by any of its names
  std::string value;
  size_t line = std::string::npos;  // the last line that sets it
};

// Keys are compared by code and not by spelling, so a line is found under any name that gives the
// same key, quoted or not. Other settings need their exact name.
bool Names(const Change& change, const std::string& name) {
  if (change.key < 0) return name == change.name;
  const std::string unquoted = Unquoted(name);
  // A name for both sides stays; a line for this key alone goes after it.
  return VirtualKeyFromKeyName(unquoted) == change.key && RightKeyAlsoNamed(unquoted) < 0;
}

// Compares field by field, and the order of the tests is the order in which new lines appear in a
// section. A new field of GameConfig needs a test here as well, or a change to it will not reach
// an existing file.
std::vector<Change> ChangesBetween(const GameConfig& from, const GameConfig& to) {
  std::vector<Change> changes;
  auto add = [&changes](const char* section, std::string name, std::string value, int key = -1) {
    changes.push_back(Change{section, std::move(name), key, std::move(value)});
  };
  if (from.aspect != to.aspect) add("display", "aspect", AspectRuleName(to.aspect));
  if (from.fullscreen != to.fullscreen) add("display", "fullscreen", OnOff(to.fullscreen));
  if (from.windowWidth != to.windowWidth) add("display", "window_width", std::to_string(to.windowWidth));
  if (from.windowHeight != to.windowHeight) add("display", "window_height", std::to_string(to.windowHeight));
  if (from.no800x600Mode != to.no800x600Mode) add("display", "mode_800x600", to.no800x600Mode ? "unavailable" : "try");
  if (from.fastOfferAnswered != to.fastOfferAnswered)
    add("display", "fast_graphics_offer", to.fastOfferAnswered ? "answered" : "ask");
  for (int code = 0; code < 256; ++code) {
    const int32_t binding = to.keys[size_t(code)];
    // An unbound key gives a change to "0" and not a removed line, since a key that is not listed
    // falls back to its default.
    if (binding != from.keys[size_t(code)] && SettingNameOf(code))
      add("keys", Quoted(SettingNameOf(code)), std::to_string(binding), code);
  }
  // Written also when the language is the same but only now chosen. Going back to no choice gives
  // no change, so a language line in the file stays.
  if (to.languageChosen && (!from.languageChosen || from.language != to.language))
    add("game", "language", LanguageName(to.language));
  if (from.captions != to.captions) add("game", "captions", OnOff(to.captions));
  if (from.timed != to.timed) add("game", "time", OnOff(to.timed));
  if (from.ghost != to.ghost) add("game", "ghost", OnOff(to.ghost));
  if (from.playerName != to.playerName) add("game", "player", to.playerName);
  if (from.gameSpeed != to.gameSpeed) add("game", "speed", std::to_string(to.gameSpeed));
  if (from.extraCourage != to.extraCourage) add("game", "extra_courage", OnOff(to.extraCourage));
  if (from.practice != to.practice) add("game", "practice", OnOff(to.practice));
  if (from.largeCaptions != to.largeCaptions) add("game", "caption_size", to.largeCaptions ? "large" : "normal");
  if (from.captionBand != to.captionBand) add("game", "caption_band", OnOff(to.captionBand));
  if (from.steadyDisplay != to.steadyDisplay) add("game", "flashing", OnOff(!to.steadyDisplay));
  if (from.largeText != to.largeText) add("game", "large_text", OnOff(to.largeText));
  if (from.shapeMarks != to.shapeMarks) add("game", "shape_marks", OnOff(to.shapeMarks));
  return changes;
}

// Offsets into the text given to LinesOf, good only while that text is unchanged. A section's
// header counts as a line of its own section.
struct TextLine {
  size_t begin;
  size_t end;  // before the line's own end ("\n", or "\r\n")
  std::string section;
  std::string name;  // of a setting, empty for any other line
};

// Splits the text as ParseConfig does, but keeps where each line lies so that it can be copied
// byte for byte. Nothing is added for the empty rest after a final "\n".
std::vector<TextLine> LinesOf(const std::string& text) {
  std::vector<TextLine> lines;
  std::string section;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    const size_t next = end == std::string::npos ? text.size() : end + 1;
    if (end == std::string::npos) end = text.size();
    // Leaves the "\r" outside the line, so a rewritten line gets its own "\r\n" back from the text
    // after end.
    if (end > start && text[end - 1] == '\r') --end;
    const std::string line = Trim(text.substr(start, end - start));
    TextLine entry{start, end, section, {}};
    if (!line.empty() && line.front() == '[') {
      // A header without its "]" gives the empty section, as in ParseConfig, so no change is
      // written to a line the reader would refuse.
      section = line.back() == ']' ? Trim(line.substr(1, line.size() - 2)) : std::string();
      entry.section = section;
    } else if (!line.empty() && line[0] != '#' && line[0] != ';') {
      std::string value;
      if (!SplitSetting(line, entry.name, value)) entry.name.clear();
    }
    lines.push_back(entry);
    start = next;
  }
  return lines;
}

}  // namespace

// Works in three steps: find for each change the last line that sets it, copy the text while
// replacing those lines and adding new ones at the end of their section, then append the sections
// the text does not have. With no changes the text comes back as it is.
std::string EditConfigText(const std::string& text, const GameConfig& from, const GameConfig& to) {
  std::vector<Change> changes = ChangesBetween(from, to);
  if (changes.empty()) return text;
  const std::vector<TextLine> lines = LinesOf(text);
  // Where each section's settings end: after its last line that is not blank.
  std::vector<std::pair<std::string, size_t>> sectionEnds;
  for (size_t i = 0; i < lines.size(); ++i) {
    const TextLine& line = lines[i];
    const bool blank = Trim(text.substr(line.begin, line.end - line.begin)).empty();
    // Blank lines do not move a section's end, so new settings go above the gap before the next
    // header. Comments do move it, and a section with only a header gets its lines right under
    // that.
    if (!blank) {
      auto end = std::find_if(sectionEnds.begin(), sectionEnds.end(),
                              [&line](const auto& known) { return known.first == line.section; });
      if (end == sectionEnds.end())
        sectionEnds.emplace_back(line.section, i);
      else
        end->second = i;
    }
    if (line.name.empty()) continue;
    // Later matches overwrite earlier ones, because the reader lets the last line win; a value
    // changed further up would have no effect.
    for (Change& change : changes)
      if (line.section == change.section && Names(change, line.name)) change.line = i;
  }
  // One "\r\n" anywhere makes all added line ends "\r\n". Replaced lines keep the end they had.
  const std::string eol = text.find("\r\n") != std::string::npos ? "\r\n" : "\n";
  std::string edited;
  // The lines of a section's settings that no line set yet.
  auto newLines = [&](const std::string& section) {
    std::string added;
    for (const Change& change : changes)
      if (change.line == std::string::npos && section == change.section)
        added += change.name + " = " + change.value + eol;
    return added;
  };
  std::vector<std::string> placed;  // the sections whose new lines are written
  for (size_t i = 0; i < lines.size(); ++i) {
    const TextLine& line = lines[i];
    const size_t next = i + 1 < lines.size() ? lines[i + 1].begin : text.size();
    std::string own = text.substr(line.begin, next - line.begin);
    // Keeps the name as the player spelled it and the line's own end, but not its spacing: "
    // captions=off\r\n" becomes "captions = on\r\n".
    for (const Change& change : changes)
      if (change.line == i) own = line.name + " = " + change.value + text.substr(line.end, next - line.end);
    edited += own;
    for (const auto& end : sectionEnds) {
      // The empty section stands for lines before the first header or under a broken one. Nothing
      // is added there, as the reader would refuse it.
      if (end.second != i || end.first.empty()) continue;
      // A last line without its end gets one before the new lines.
      const std::string added = newLines(end.first);
      if (added.empty()) continue;
      if (next == text.size() && (edited.empty() || edited.back() != '\n')) edited += eol;
      edited += added;
      // Remembered because newLines would give the same lines again in the loop below, and they
      // would be written twice.
      placed.push_back(end.first);
    }
  }
  // These must be the section names ChangesBetween uses; a change for any other would be lost
  // without a word.
  for (const char* section : {"display", "keys", "game"}) {
    bool written = false;
    for (const std::string& done : placed) written = written || done == section;
    const std::string added = written ? std::string() : newLines(section);
    if (added.empty()) continue;
    if (!edited.empty() && edited.back() != '\n') edited += eol;
    // A blank line sets the new header apart. An empty text gets none, so the result begins with
    // the header itself.
    if (!edited.empty()) edited += eol;
    edited.append("[").append(section).append("]").append(eol).append(added);
  }
  return edited;
}

// Works on a copy, so the caller's stored settings stay free of what holds for this run only. For
// the language, --lang comes first, then the file's choice, then the system. languageChosen is not
// set here.
GameConfig WithLaunchOptions(GameConfig config, const LaunchOptions& options) {
  if (options.fullscreen) config.fullscreen = *options.fullscreen;
  if (options.aspect) config.aspect = *options.aspect;
  if (options.language)
    config.language = *options.language;
  else if (!config.languageChosen)
    config.language = SystemLanguage();
  return config;
}

void ReportConfigProblems(const std::vector<std::string>& problems) {
  for (const std::string& problem : problems) std::fprintf(stderr, "%s\n", problem.c_str());
  // Replaces the earlier list, so a reference got from ConfigNote must not be kept across this
  // call. The note may show again, even if the last one was dismissed.
  Problems = problems;
  NoteShown = false;
}

// Gives only the first problem, or an empty string when there is none or it was dismissed. The
// empty string is static so that the returned reference stays valid.
const std::string& ConfigNote() {
  static const std::string none;
  return NoteShown || Problems.empty() ? none : Problems.front();
}

bool ConfigNoteLine(int& number, std::string& line) {
  // "zezad.ini:12: reason: the line", as ParseConfig writes it.
  const std::string& note = ConfigNote();
  const std::string prefix = "zezad.ini:";
  // Also turns away the empty note. From "zezad.ini:12: ignored, the default stays: speed = 80"
  // the steps below take 12 and "speed = 80".
  if (note.compare(0, prefix.size(), prefix) != 0) return false;
  size_t at = prefix.size();
  number = 0;
  // Stops before the number can overflow an int: the last step starts from at most 99999999 and
  // gives at most 999999999.
  while (at < note.size() && note[at] >= '0' && note[at] <= '9' && number < 100000000)
    number = number * 10 + (note[at++] - '0');
  // A message without a line number, such as the count of further lines, has a space here and no
  // digit. number may already be changed when this returns false; line is not.
  if (at == prefix.size() || note.compare(at, 2, ": ") != 0) return false;
  // The first ": " after the number ends the reason, so no reason in ParseConfig may hold one. The
  // quoted line may, as it is taken whole from there on.
  const size_t reasonEnd = note.find(": ", at + 2);
  if (reasonEnd == std::string::npos) return false;
  line = note.substr(reasonEnd + 2);
  return true;
}

// Only hides the note; the list stays, and the next ReportConfigProblems makes a note visible
// again.
void DismissConfigNote() { NoteShown = true; }
