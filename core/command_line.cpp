/*
 * Turns the program's arguments into a CommandLine and answers the ones that need no game.
 * ParseCommandLine reads the arguments from left to right into LaunchOptions and ends in one
 * action: run, help, version or error. AnswerWithoutRunning then acts on that value: it prints and
 * gives an exit code, or gives nothing when the game is to start. The usage text is put together
 * from a table of English words, translated only while printing, because the language may itself
 * come from the command line.
 */
#include "core/command_line.h"

#include <algorithm>
#include <cstdio>

namespace {

// The prefix carries its "=", so "--aspect=" matches with an empty value, while a bare "--aspect"
// does not match and ends as an unknown option. The value is left untouched when the prefix is
// absent.
bool TakeValue(const std::string& arg, const char* prefix, std::string& value) {
  const std::string p = prefix;
  if (arg.compare(0, p.size(), p) != 0) return false;
  value = arg.substr(p.size());
  return true;
}

// Starts from a fresh CommandLine, so options read before the bad argument are dropped, --lang
// among them. The usage printed after an error is therefore in the system's language.
CommandLine Failure(std::string message) {
  CommandLine line;
  line.action = LaunchAction::Error;
  line.error = std::move(message);
  return line;
}

}  // namespace

std::optional<AspectRule> AspectRuleFromName(const std::string& name) {
  if (name == "stretch") return AspectRule::Stretch;
  if (name == "keep") return AspectRule::Keep;
  if (name == "integer") return AspectRule::Integer;
  return std::nullopt;
}

const char* AspectRuleName(AspectRule rule) {
  switch (rule) {
    case AspectRule::Keep: return "keep";
    case AspectRule::Integer: return "integer";
    default: return "stretch";
  }
}

std::optional<GameLanguage> LanguageFromName(const std::string& name) { return LanguageOfCode(name); }

const char* LanguageName(GameLanguage language) { return LanguageCode(language); }

// When an option is repeated the last one wins, as with --windowed --fullscreen. A bad argument
// returns at once, so it beats even a --help that stood before it.
CommandLine ParseCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  bool help = false;
  bool version = false;
  for (int i = 1; i < argc; ++i) {
    // A null argument counts as an empty one, which matches no option and is refused at the end of
    // the chain.
    const std::string arg = argv[i] ? argv[i] : "";
    std::string value;
    if (arg == "--help" || arg == "-h") {
      help = true;
    } else if (arg == "--version") {
      version = true;
    } else if (arg == "--windowed") {
      line.options.fullscreen = false;
    } else if (arg == "--fullscreen") {
      line.options.fullscreen = true;
    } else if (TakeValue(arg, "--aspect=", value)) {
      line.options.aspect = AspectRuleFromName(value);
      if (!line.options.aspect) return Failure("zezad: unknown aspect '" + value + "' (stretch, keep or integer)");
    } else if (TakeValue(arg, "--lang=", value) || arg == "--lang") {
      if (arg == "--lang") {
        if (i + 1 >= argc || !argv[i + 1]) return Failure("zezad: --lang needs one of " + ShippedLanguageCodes());
        value = argv[++i];
      }
      line.options.language = LanguageFromName(value);
      if (!line.options.language)
        return Failure("zezad: unknown language '" + value + "' (one of " + ShippedLanguageCodes() + ")");
    } else if (arg == "--record" || arg == "--replay") {
      // The next argument is taken as the file whatever it looks like: "--record --replay" records
      // to a file named "--replay".
      if (i + 1 >= argc || !argv[i + 1] || !*argv[i + 1]) return Failure("zezad: " + arg + " needs a file");
      (arg == "--record" ? line.options.recordPath : line.options.replayPath) = argv[++i];
    } else if (arg == "--import") {
      if (i + 1 >= argc || !argv[i + 1] || !*argv[i + 1]) return Failure("zezad: --import needs a file");
      line.options.importPath = argv[++i];
    } else if (arg == "--export") {
      // Both arguments are checked before either is taken. With --export at index 1, argc must be
      // at least 4.
      if (i + 2 >= argc || !argv[i + 1] || !*argv[i + 1] || !argv[i + 2] || !*argv[i + 2])
        return Failure("zezad: --export needs a pack and a file");
      line.options.exportPack = argv[++i];
      line.options.exportPath = argv[++i];
    } else if (arg == "--verify") {
      line.options.verify = true;
    } else if (arg == "--code") {
      line.options.code = true;
    } else if (arg == "--last-level") {
      line.options.lastLevel = true;
    } else {
      return Failure("zezad: unknown option '" + arg + "'");
    }
  }
  // Checked after the loop, so --verify may stand before its --replay. Help and version skip these
  // checks, since no replay is going to be opened.
  if (!help && !version) {
    if (line.options.verify && line.options.replayPath.empty()) return Failure("zezad: --verify needs --replay FILE");
    if (line.options.code && line.options.replayPath.empty()) return Failure("zezad: --code needs --replay FILE");
    if (line.options.lastLevel && line.options.replayPath.empty())
      return Failure("zezad: --last-level needs --replay FILE");
    if (!line.options.recordPath.empty() && !line.options.replayPath.empty())
      return Failure("zezad: --record and --replay cannot go together");
  }
  // Asking for help wins over everything else on the line.
  if (help)
    line.action = LaunchAction::Help;
  else if (version)
    line.action = LaunchAction::Version;
  return line;
}

namespace {

// Each option and what it does, in English; a "\n" goes on in the column of
// the words, and "{}" is the list of shipped languages.
struct UsageLine {
  const char* option;
  const char* what;
};
constexpr UsageLine UsageLines[] = {
    {"-h, --help", TrLater("show this help and exit")},
    {"--version", TrLater("show the version and exit")},
    {"--windowed", TrLater("start in a window")},
    {"--fullscreen", TrLater("start full screen")},
    {"--aspect=stretch|keep|integer",
     TrLater("fill the screen, keep 4:3 with black bars,\nor whole multiples of 800x600")},
    {"--lang=CODE, --lang CODE",
     TrLater("language of the game's texts: {}\n(without it, zezad.ini's, or else the system's)")},
    {"--record FILE", TrLater("write a replay of this run to FILE")},
    {"--import FILE", TrLater("add the level pack in FILE to your packs, then end")},
    {"--export PACK FILE", TrLater("write your level pack PACK as one FILE, then end")},
    {"--replay FILE", TrLater("play the replay in FILE again")},
    {"--verify", TrLater("with --replay: play it unseen, as fast as it\ngoes, and check that it ends as recorded")},
    {"--code", TrLater("with --replay: print it as a text code, which\na file given to --replay may hold instead")},
    {"--last-level", TrLater("with --replay: pass quickly, unseen, what\ncomes before the last level the run cleared")},
};
// The words stand from this column on.
constexpr size_t UsageColumn = 33;

}  // namespace

std::string UsageText(GameLanguage language) {
  std::string text = std::string(TranslatedIn(language, TrLater("Usage: zezad [options]"))) + "\n";
  for (const UsageLine& line : UsageLines) {
    std::string what = TranslatedIn(language, line.what);
    // The codes go in after the translation, so each language can place "{}" where its sentence
    // needs it. Only the first "{}" is replaced.
    const size_t codes = what.find("{}");
    if (codes != std::string::npos) what.replace(codes, 2, ShippedLanguageCodes());
    std::string head = std::string("  ") + line.option;
    // At least two spaces follow the option, even if that pushes its words past the column. The
    // longest option now, --aspect with its 29 characters, comes to 2 + 29 + 2 = 33, just the
    // column.
    head.resize(std::max(head.size() + 2, UsageColumn), ' ');
    // Prints one line for each "\n" part. The head holds the option for the first part and only
    // spaces after it. With "<=" an empty text would still print its option; the last part sets
    // start to size + 1, which ends the loop.
    for (size_t start = 0; start <= what.size();) {
      size_t end = what.find('\n', start);
      if (end == std::string::npos) end = what.size();
      text += head + what.substr(start, end - start) + "\n";
      head.assign(UsageColumn, ' ');
      start = end + 1;
    }
  }
  return text + TranslatedIn(language, TrLater("Options win over zezad.ini for this run and do not change the file.")) +
         "\n";
}

GameLanguage HelpLanguage(const CommandLine& line) { return line.options.language.value_or(SystemLanguage()); }

std::optional<int> AnswerWithoutRunning(const CommandLine& line) {
  switch (line.action) {
    case LaunchAction::Help: std::fputs(UsageText(HelpLanguage(line)).c_str(), stdout); return 0;
    case LaunchAction::Version: std::printf("zezad %s\n", GameVersion); return 0;
    case LaunchAction::Error:
      std::fprintf(stderr, "%s\n%s", line.error.c_str(), UsageText(HelpLanguage(line)).c_str());
      return 2;
    default: return std::nullopt;
  }
}
