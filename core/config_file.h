#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/command_line.h"

// zezad.ini: what the save file does not hold. The display, the key bindings
// and the language, as "name = value" lines under [display], [keys] and [game].

struct GameConfig {
  AspectRule aspect = AspectRule::Stretch;
  bool fullscreen = true;
  // The Alt+Enter window's size in window pixels; 0 picks the largest whole
  // multiple of 800x600 that fits most of the desktop.
  uint32_t windowWidth = 0;
  uint32_t windowHeight = 0;
  // The display refused 800x600 once with smooth graphics off; it is not asked
  // again until smooth graphics are chosen again.
  bool no800x600Mode = false;
  // Binding number per virtual-key code, as KeyBindings holds them.
  std::array<int32_t, 256> keys{};
  GameLanguage language = GameLanguage::Russian;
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

// Reads the file's text over the defaults. Each line that cannot be used adds
// one message to problems and leaves its value at the default.
GameConfig ParseConfig(const std::string& text, std::vector<std::string>& problems);
std::string FormatConfig(const GameConfig& config);

// The command line wins over the file for this run.
GameConfig WithLaunchOptions(GameConfig config, const LaunchOptions& options);

// "Space", "Left", "A", "F1", ...; -1 or null when there is no such key name.
int VirtualKeyFromName(const std::string& name);
const char* KeyName(int virtualKey);
