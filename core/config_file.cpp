/*
 * Turns settings text into a GameConfig and back. ParseConfig starts from DefaultConfig, remembers
 * the current section and hands each key and value to that section's Apply function, which returns
 * false when it can't use them; ParseConfig then records a problem and reads on. FormatConfig
 * writes the same shape, comparing keys with DefaultConfig to see which must be named. Both
 * directions share one table of key names, built on first use.
 */
#include "core/config_file.h"

#include <cctype>
#include <cstdlib>

#include "platform/keys.h"

namespace {

struct NamedKey {
  const char* name;
  int code;
};

// Each code indexes the 256 names in KeyNames, so it must lie from 0 to 255.
constexpr NamedKey NamedKeys[] = {
    {"Backspace", vk::Back}, {"Tab", vk::Tab},       {"Return", vk::Return}, {"Shift", vk::Shift},
    {"Control", vk::Control}, {"Space", vk::Space}, {"PageUp", vk::Prior}, {"PageDown", vk::Next},
    {"End", vk::End},         {"Home", vk::Home},   {"Left", vk::Left},    {"Up", vk::Up},
    {"Right", vk::Right},     {"Down", vk::Down},   {"Insert", vk::Insert}, {"Delete", vk::Delete},
};

// Names of letters, digits, keypad digits and F keys are made on the fly;
// this holds them so KeyName can return a pointer.
struct KeyNames {
  std::array<std::string, 256> names;
  KeyNames() {
    for (const NamedKey& k : NamedKeys) names[k.code] = k.name;
    for (int c = '0'; c <= '9'; ++c) names[c] = std::string(1, char(c));
    for (int c = 'A'; c <= 'Z'; ++c) names[c] = std::string(1, char(c));
    for (int i = 0; i < 10; ++i) names[vk::Numpad0 + i] = std::string("Numpad").append(std::to_string(i));
    for (int i = 0; i < 12; ++i) names[vk::F1 + i] = std::string("F").append(std::to_string(i + 1));
  }
};

// Built on the first call and never changed after, so pointers from KeyName stay valid while the
// program runs.
const KeyNames& Names() {
  static const KeyNames names;
  return names;
}

// The casts matter because isspace is undefined for a negative char, which a non-ASCII byte can
// be. A string of blanks alone comes back empty.
std::string Trim(const std::string& s) {
  size_t begin = 0;
  size_t end = s.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(s[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(s[end - 1]))) --end;
  return s.substr(begin, end - begin);
}

// Matches the exact lower-case words; on anything else out keeps its value, so a bad line can't
// alter the setting.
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

// A whole number from low to high, nothing else on the value.
bool ParseNumber(const std::string& value, long low, long high, long& out) {
  // Nine digits, at most 999999999, fit even a 32-bit long, so strtol can't overflow. A sign,
  // blank or decimal point fails the digit test.
  if (value.empty() || value.size() > 9) return false;
  for (char c : value) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  // out is written before the range test, so it may hold a refused number; callers use it only on
  // true.
  out = std::strtol(value.c_str(), nullptr, 10);
  return out >= low && out <= high;
}

// Needed beside the range test: 5 lies within 0 to 6 but is no binding.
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

bool ApplyDisplay(GameConfig& config, const std::string& key, const std::string& value) {
  long number = 0;
  if (key == "aspect") {
    auto rule = AspectRuleFromName(value);
    if (rule) config.aspect = *rule;
    return rule.has_value();
  }
  if (key == "fullscreen") return ParseOnOff(value, config.fullscreen);
  if (key == "window_width" || key == "window_height") {
    if (!ParseNumber(value, 0, MaxWindowSide, number)) return false;
    (key == "window_width" ? config.windowWidth : config.windowHeight) = uint32_t(number);
    return true;
  }
  if (key == "mode_800x600") {
    if (value != "try" && value != "unavailable") return false;
    config.no800x600Mode = value == "unavailable";
    return true;
  }
  return false;
}

bool ApplyKey(GameConfig& config, const std::string& key, const std::string& value) {
  const int code = VirtualKeyFromName(key);
  long binding = 0;
  // The code is tested before it indexes keys. "Left = 5" passes the number test and fails at
  // KnownBinding, so Left keeps its binding.
  if (code < 0 || !ParseNumber(value, 0, 6, binding) || !KnownBinding(binding)) return false;
  config.keys[size_t(code)] = int32_t(binding);
  return true;
}

bool ApplyGame(GameConfig& config, const std::string& key, const std::string& value) {
  if (key != "language") return false;
  auto language = LanguageFromName(value);
  if (language) config.language = *language;
  return language.has_value();
}

}  // namespace

int VirtualKeyFromName(const std::string& name) {
  if (name.empty()) return -1;
  const auto& names = Names().names;
  for (size_t code = 0; code < names.size(); ++code) {
    // Equal sizes keep the index inside both strings. Case is ignored, so "pageup" finds PageUp.
    if (!names[code].empty() && names[code].size() == name.size()) {
      bool same = true;
      for (size_t i = 0; i < name.size() && same; ++i)
        same = std::tolower(static_cast<unsigned char>(name[i])) ==
               std::tolower(static_cast<unsigned char>(names[code][i]));
      if (same) return int(code);
    }
  }
  return -1;
}

const char* KeyName(int virtualKey) {
  if (virtualKey < 0 || virtualKey > 255) return nullptr;
  const std::string& name = Names().names[size_t(virtualKey)];
  return name.empty() ? nullptr : name.c_str();
}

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
  return config;
}

GameConfig ParseConfig(const std::string& text, std::vector<std::string>& problems) {
  GameConfig config = DefaultConfig();
  std::string section;
  size_t start = 0;
  int lineNumber = 0;
  // start may equal the size, so text ending in a newline gives one last empty line, skipped
  // below: one letter and a newline run with start 0, then 2, and stop at 3.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = Trim(text.substr(start, end - start));
    start = end + 1;
    ++lineNumber;
    // Comment marks count only at the start of a line; after a value they become part of it.
    if (line.empty() || line[0] == '#' || line[0] == ';') continue;
    auto problem = [&](const std::string& what) {
      problems.push_back("zezad.ini:" + std::to_string(lineNumber) + ": " + what + ": " + line);
    };
    if (line.front() == '[') {
      if (line.back() != ']') {
        problem("bad section");
        // With no section in force, the settings that follow are reported too instead of landing
        // in the section before.
        section.clear();
        continue;
      }
      // A lone "[" has failed the test above, so the line has at least two characters and size() -
      // 2 can't wrap.
      section = Trim(line.substr(1, line.size() - 2));
      if (section != "display" && section != "keys" && section != "game") problem("unknown section");
      continue;
    }
    const size_t equals = line.find('=');
    if (equals == std::string::npos) {
      problem("not a setting");
      continue;
    }
    const std::string key = Trim(line.substr(0, equals));
    const std::string value = Trim(line.substr(equals + 1));
    bool ok = false;
    if (section == "display")
      ok = ApplyDisplay(config, key, value);
    else if (section == "keys")
      ok = ApplyKey(config, key, value);
    else if (section == "game")
      ok = ApplyGame(config, key, value);
    if (!ok) problem("ignored, the default stays");
  }
  return config;
}

std::string FormatConfig(const GameConfig& config) {
  std::string text = "[display]\n";
  text += std::string("aspect = ") + AspectRuleName(config.aspect) + "\n";
  text += std::string("fullscreen = ") + (config.fullscreen ? "on" : "off") + "\n";
  text += "window_width = " + std::to_string(config.windowWidth) + "\n";
  text += "window_height = " + std::to_string(config.windowHeight) + "\n";
  if (config.no800x600Mode) text += "mode_800x600 = unavailable\n";
  text += "\n[keys]\n";
  const GameConfig defaults = DefaultConfig();
  for (int code = 0; code < 256; ++code) {
    // Every binding, and every default binding that was taken away.
    const int32_t binding = config.keys[size_t(code)];
    // A default key whose binding was removed is written as 0, as in "W = 0"; left out, it would
    // come back through DefaultConfig at the next ParseConfig. Codes without a name are skipped.
    if ((binding != 0 || defaults.keys[size_t(code)] != 0) && KeyName(code))
      text += std::string(KeyName(code)) + " = " + std::to_string(binding) + "\n";
  }
  text += "\n[game]\n";
  text += std::string("language = ") + LanguageName(config.language) + "\n";
  return text;
}

GameConfig WithLaunchOptions(GameConfig config, const LaunchOptions& options) {
  if (options.fullscreen) config.fullscreen = *options.fullscreen;
  if (options.aspect) config.aspect = *options.aspect;
  if (options.language) config.language = *options.language;
  return config;
}
