#pragma once
#include <optional>
#include <string>

#include "core/version.h"
#include "platform/language.h"
#include "platform/viewport.h"

// The game's command line. Options given here win over zezad.ini for the run
// and are never written back to it.

struct LaunchOptions {
  std::optional<bool> fullscreen;
  std::optional<AspectRule> aspect;
  std::optional<GameLanguage> language;
  std::string recordPath;  // --record: write a replay of this run here
  std::string replayPath;  // --replay: play this replay instead of the player
  bool verify = false;     // --verify: play the replay unseen and check its end
  bool code = false;       // --code: print the replay as a text code instead
  bool lastLevel = false;  // --last-level: watch from the last level the replay cleared
  std::string importPath;  // --import: add the level pack in this file, then end
  std::string exportPack;  // --export: write this pack as one file, then end
  std::string exportPath;
};

enum class LaunchAction { Run, Help, Version, Error };

struct CommandLine {
  LaunchAction action = LaunchAction::Run;
  LaunchOptions options;
  std::string error;  // one line naming the bad argument, for Error
};

CommandLine ParseCommandLine(int argc, const char* const* argv);
// Every option, one a line, for --help and after an error, in the language
// given (English by default).
std::string UsageText(GameLanguage language = GameLanguage::English);
// The language --help speaks: the one --lang names, else the system's.
GameLanguage HelpLanguage(const CommandLine& line);
// Handles --help, --version and bad arguments: prints, and returns the exit
// code the program ends with; nullopt when the game is to run. Nothing here
// touches the display or the sound device.
std::optional<int> AnswerWithoutRunning(const CommandLine& line);

// "stretch", "keep", "integer"; nullopt for anything else.
std::optional<AspectRule> AspectRuleFromName(const std::string& name);
const char* AspectRuleName(AspectRule rule);
std::optional<GameLanguage> LanguageFromName(const std::string& name);
const char* LanguageName(GameLanguage language);
