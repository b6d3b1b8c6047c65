#include "core/command_line.h"

#include <cstdio>

namespace {

bool TakeValue(const std::string& arg, const char* prefix, std::string& value) {
  const std::string p = prefix;
  if (arg.compare(0, p.size(), p) != 0) return false;
  value = arg.substr(p.size());
  return true;
}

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

CommandLine ParseCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  bool help = false;
  bool version = false;
  for (int i = 1; i < argc; ++i) {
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
      if (i + 1 >= argc || !argv[i + 1] || !*argv[i + 1]) return Failure("zezad: " + arg + " needs a file");
      (arg == "--record" ? line.options.recordPath : line.options.replayPath) = argv[++i];
    } else if (arg == "--import") {
      if (i + 1 >= argc || !argv[i + 1] || !*argv[i + 1]) return Failure("zezad: --import needs a file");
      line.options.importPath = argv[++i];
    } else if (arg == "--export") {
      if (i + 2 >= argc || !argv[i + 1] || !*argv[i + 1] || !argv[i + 2] || !*argv[i + 2])
        return Failure("zezad: --export needs a pack and a file");
      line.options.exportPack = argv[++i];
      line.options.exportPath = argv[++i];
    } else if (arg == "--verify") {
      line.options.verify = true;
    } else if (arg == "--code") {
      line.options.code = true;
    } else {
      return Failure("zezad: unknown option '" + arg + "'");
    }
  }
  if (!help && !version) {
    if (line.options.verify && line.options.replayPath.empty()) return Failure("zezad: --verify needs --replay FILE");
    if (line.options.code && line.options.replayPath.empty()) return Failure("zezad: --code needs --replay FILE");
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

std::string UsageText() {
  return std::string(
             "Usage: zezad [options]\n"
             "  -h, --help                     show this help and exit\n"
             "  --version                      show the version and exit\n"
             "  --windowed                     start in a window\n"
             "  --fullscreen                   start full screen\n"
             "  --aspect=stretch|keep|integer  fill the screen, keep 4:3 with black bars,\n"
             "                                 or whole multiples of 800x600\n"
             "  --lang=CODE, --lang CODE       language of the game's texts: ") +
         ShippedLanguageCodes() +
         "\n"
         "                                 (without it, zezad.ini's, or else the system's)\n"
         "  --record FILE                  write a replay of this run to FILE\n"
         "  --import FILE                  add the level pack in FILE to your packs, then end\n"
         "  --export PACK FILE             write your level pack PACK as one FILE, then end\n"
         "  --replay FILE                  play the replay in FILE again\n"
         "  --verify                       with --replay: play it unseen, as fast as it\n"
         "                                 goes, and check that it ends as recorded\n"
         "  --code                         with --replay: print it as a text code, which\n"
         "                                 a file given to --replay may hold instead\n"
         "Options win over zezad.ini for this run and do not change the file.\n";
}

std::optional<int> AnswerWithoutRunning(const CommandLine& line) {
  switch (line.action) {
    case LaunchAction::Help: std::fputs(UsageText().c_str(), stdout); return 0;
    case LaunchAction::Version: std::printf("zezad %s\n", GameVersion); return 0;
    case LaunchAction::Error: std::fprintf(stderr, "%s\n%s", line.error.c_str(), UsageText().c_str()); return 2;
    default: return std::nullopt;
  }
}
