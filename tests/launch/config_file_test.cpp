/*
 * Checks the settings file from its text to its use in the game: parsing with defaults for absent
 * or bad lines, writing, editing the player's own text and laying launch options over the result.
 * ParseConfig, FormatConfig and EditConfigText work on strings, while LoadConfig and
 * SaveConfigIfChanged work on the file at ConfigPath, here inside a TempWorkDir. StoredConfig
 * holds what belongs in the file, and Config holds the settings of this run, launch options
 * included. LoadConfig must come before InstallKeyBindings, which hands the keys to the game.
 * These globals outlive a test, so the last two tests put the defaults back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "../support/temp_dir.h"
#include "core/config.h"
#include "core/config_file.h"
#include "game/input.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform/language.h"
#include "world/actor.h"

namespace {

TEST(ConfigFile, DefaultsWalkWithWasdAndTheArrowsAndThrowWithSpaceAndA) {
  const GameConfig config = DefaultConfig();
  // A new file keeps the 4:3 picture's shape on a wide screen.
  EXPECT_EQ(config.aspect, AspectRule::Keep);
  EXPECT_TRUE(config.fullscreen);
  EXPECT_FALSE(config.captions);
  EXPECT_FALSE(config.languageChosen);
  // Pairs of key code and binding number; a letter's code is its capital character. The numbers 1
  // to 4 are left, right, up and down, and 6 is throw, as the Bind names further down confirm.
  const std::pair<int, int32_t> bound[] = {{vk::Space, 6}, {vk::Left, 1}, {'A', 1},      {vk::Right, 2}, {'D', 2},
                                           {vk::Up, 3},    {'W', 3},      {vk::Down, 4}, {'S', 4},       {vk::PadA, 6}};
  // The count shows that nothing else is bound: the ten pairs alone would still match if an
  // eleventh key had a default.
  int count = 0;
  for (int32_t b : config.keys) count += b != 0;
  EXPECT_EQ(count, 10);
  for (auto [key, binding] : bound) EXPECT_EQ(config.keys[size_t(key)], binding) << key;
}

TEST(ConfigFile, ReadsEverySettingAndKeepsDefaultsForBadLines) {
  // Key names may be in lower case, as "i" and "right shift" are. "=" stands in quotes because the
  // same sign parts a name from its value. W = 0 takes a default binding away.
  const std::string text =
      "# comment\n"
      "[display]\n"
      "aspect = keep\n"
      "fullscreen=off\n"
      "window_width = 1600\n"
      "window_height = 1200\n"
      "mode_800x600 = unavailable\n"
      "fast_graphics_offer = answered\n"
      "[keys]\n"
      "W = 0\n"
      "i = 3\n"
      "F1 = 6\n"
      "Keypad 4 = 1\n"
      "right shift = 6\n"
      "\"=\" = 2\n"
      "\";\" = 4\n"
      "Numpad5 = 3\n"
      "Control = 6\n"
      "[game]\n"
      "language = en\n"
      "captions = on\n";
  std::vector<std::string> problems;
  const GameConfig config = ParseConfig(text, problems);
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
  EXPECT_EQ(config.aspect, AspectRule::Keep);
  EXPECT_FALSE(config.fullscreen);
  EXPECT_EQ(config.windowWidth, 1600u);
  EXPECT_EQ(config.windowHeight, 1200u);
  EXPECT_TRUE(config.no800x600Mode);
  EXPECT_TRUE(config.fastOfferAnswered);
  EXPECT_EQ(config.keys['W'], BindNone);
  EXPECT_EQ(config.keys['I'], BindUp);
  EXPECT_EQ(config.keys[vk::F1], BindThrow);
  EXPECT_EQ(config.keys[vk::Up], BindUp);
  EXPECT_EQ(config.keys[vk::Numpad0 + 4], BindLeft);
  EXPECT_EQ(config.keys[vk::RightShift], BindThrow);  // the right one alone
  EXPECT_EQ(config.keys[vk::Shift], BindNone);
  EXPECT_EQ(config.keys[187], BindRight);
  EXPECT_EQ(config.keys[186], BindDown);
  EXPECT_EQ(config.keys[vk::Numpad0 + 5], BindUp);  // the names older files used
  EXPECT_EQ(config.keys[vk::Control], BindThrow);
  EXPECT_EQ(config.keys[vk::RightControl], BindThrow);  // "Control" named both
  EXPECT_EQ(config.language, GameLanguage::English);
  EXPECT_TRUE(config.languageChosen);
  EXPECT_TRUE(config.captions);

  // Every bad line: one message naming its line, and the default stays.
  const std::string bad =
      "[display]\n"
      "aspect = wide\n"
      "fullscreen = yes\n"
      "window_width = -5\n"
      "window_height = 99999999999\n"
      "volume = 3\n"
      "fast_graphics_offer = never\n"
      "just words\n"
      "[keys]\n"
      "Left = 9\n"
      "Left = 5\n"
      "NoSuchKey = 1\n"
      "Space = x\n"
      "[sound]\n"
      "x = 1\n"
      "[game]\n"
      "language = fr\n"
      "captions = yes\n"
      "[broken\n";
  problems.clear();
  const GameConfig kept = ParseConfig(bad, problems);
  // The first few lines, then how many more.
  ASSERT_EQ(problems.size(), MaxReportedLines + 1);
  // This last entry is a summary, hence the + 1 above. Adding or removing a bad line in the text
  // changes its number, because just the first MaxReportedLines are listed singly.
  EXPECT_EQ(problems.back(), "zezad.ini: 11 more lines ignored");
  for (const std::string& p : problems) {
    // rfind with position 0 can match only at the start, so this asks whether the message begins
    // with the file's name.
    EXPECT_EQ(p.rfind("zezad.ini:", 0), 0u) << p;
    EXPECT_EQ(p.find('\n'), std::string::npos);
  }
  EXPECT_NE(problems[0].find(":2:"), std::string::npos) << problems[0];
  const GameConfig defaults = DefaultConfig();
  EXPECT_EQ(kept.aspect, defaults.aspect);
  EXPECT_EQ(kept.fullscreen, defaults.fullscreen);
  EXPECT_EQ(kept.windowWidth, defaults.windowWidth);
  EXPECT_EQ(kept.windowHeight, defaults.windowHeight);
  // Left = 5 is refused although 5 lies between the valid 4 and 6, so checking the range alone
  // would not be enough. The whole table is compared, so no other key may have moved either.
  EXPECT_EQ(kept.keys, defaults.keys);
  EXPECT_EQ(kept.language, defaults.language);
  EXPECT_FALSE(kept.fastOfferAnswered);
}

// The settings are moved off their defaults on purpose: one that was lost on the way would
// otherwise come back right by accident.
TEST(ConfigFile, WrittenTextReadsBackTheSame) {
  GameConfig config = DefaultConfig();
  config.aspect = AspectRule::Integer;
  config.fullscreen = false;
  config.windowWidth = 1024;
  config.windowHeight = 768;
  config.no800x600Mode = true;
  config.fastOfferAnswered = true;
  config.keys['W'] = BindNone;  // a default taken away must stay away
  config.keys['J'] = BindLeft;
  config.language = GameLanguage::English;
  // The flag marks the language as the player's choice. In the defaults it is false, and their
  // text has no active language line.
  config.languageChosen = true;
  config.captions = true;
  config.keys[187] = BindThrow;  // "=" is written quoted
  config.keys[vk::F1 + 20] = BindUp;
  std::vector<std::string> problems;
  const GameConfig back = ParseConfig(FormatConfig(config), problems);
  EXPECT_TRUE(problems.empty());
  // Comparing the two texts also covers written settings that are not compared singly below, such
  // as the window's size.
  EXPECT_EQ(FormatConfig(back), FormatConfig(config));
  EXPECT_EQ(back.keys, config.keys);
  EXPECT_EQ(back.aspect, config.aspect);
  EXPECT_TRUE(back.no800x600Mode);
  EXPECT_TRUE(back.fastOfferAnswered);
  EXPECT_TRUE(back.captions);
  EXPECT_EQ(back.language, GameLanguage::English);
}

// The file the game writes says what each value means, and names no
// language until the player chooses one, so the system's is followed.
TEST(ConfigFile, WrittenFileExplainsItselfAndLeavesTheLanguageOpen) {
  const std::string text = FormatConfig(DefaultConfig());
  for (const char* words : {"# stretch: fill the screen", "# keep: 4:3 as large as fits", "# key = what it does",
                            "Keypad 0", "# ru, en, uk, de", "# language = ru", "captions = off", "aspect = keep"})
    EXPECT_NE(text.find(words), std::string::npos) << words;
  // The line break in the search tells an active setting from the commented example "# language =
  // ru", which has to be there.
  EXPECT_EQ(text.find("\nlanguage ="), std::string::npos);
  std::vector<std::string> problems;
  EXPECT_FALSE(ParseConfig(text, problems).languageChosen);
  EXPECT_TRUE(problems.empty());
}

TEST(ConfigFile, WithoutALanguageTheSystemsIsFollowedAndALaunchOptionWins) {
  const char* saved = std::getenv("LANG");
  // The value is copied because setenv may change what getenv's pointer refers to. Afterwards
  // saved serves only to tell whether LANG was set at all.
  const std::string before = saved ? saved : "";
  // These variables usually come before LANG when the language of messages is chosen, and would
  // hide the values set below.
  unsetenv("LANGUAGE");
  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
  // The launch option comes before the file, and the file before LANG: in the fifth row both LANG
  // and the file say English, yet the option gives Russian. "C" names no language, and the result
  // is Russian.
  const struct {
    const char* lang;
    const char* file;
    std::optional<GameLanguage> option;
    GameLanguage expected;
  } cases[] = {
      {"en_US.UTF-8", "", {}, GameLanguage::English},
      {"C", "", {}, GameLanguage::Russian},
      {"en_US.UTF-8", "[game]\nlanguage = ru\n", {}, GameLanguage::Russian},
      {"ru_RU.UTF-8", "[game]\nlanguage = en\n", {}, GameLanguage::English},
      {"en_US.UTF-8", "[game]\nlanguage = en\n", GameLanguage::Russian, GameLanguage::Russian},
      {"ru_RU.UTF-8", "", GameLanguage::English, GameLanguage::English},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lang << " " << c.file);
    // This has to come before the parsing below, where the system's language counts if neither the
    // file nor an option names one.
    setenv("LANG", c.lang, 1);
    std::vector<std::string> problems;
    LaunchOptions options;
    options.language = c.option;
    EXPECT_EQ(WithLaunchOptions(ParseConfig(c.file, problems), options).language, c.expected);
  }
  if (saved)
    setenv("LANG", before.c_str(), 1);
  else
    unsetenv("LANG");
}

TEST(ConfigFile, TheFirstBadLineIsKeptForThePlayerOnce) {
  ReportConfigProblems({"zezad.ini:3: ignored, the default stays: aspect = wide: x", "zezad.ini:4: x"});
  EXPECT_EQ(ConfigNote(), "zezad.ini:3: ignored, the default stays: aspect = wide: x");
  // The player reads the line's number and the line in the game's language,
  // without standard error's English reason.
  int number = 0;
  std::string line;
  EXPECT_TRUE(ConfigNoteLine(number, line));
  EXPECT_EQ(number, 3);
  // The player's text contains ": " itself, so cutting the message at its last colon would leave
  // just "x".
  EXPECT_EQ(line, "aspect = wide: x");
  DismissConfigNote();
  EXPECT_FALSE(ConfigNoteLine(number, line));
  EXPECT_EQ(ConfigNote(), "");
  // A report without problems must not bring the dismissed note back.
  ReportConfigProblems({});
  EXPECT_EQ(ConfigNote(), "");
}

TEST(ConfigFile, CommandLineWinsForTheRunAndTheFileStaysAsItWas) {
  TempWorkDir dir;
  const std::string text = "[display]\naspect = integer\nfullscreen = on\n# mine\n";
  { std::ofstream(ConfigPath) << text; }
  LaunchOptions options;
  options.aspect = AspectRule::Keep;
  options.fullscreen = false;
  options.language = GameLanguage::English;
  LoadConfig(options);
  EXPECT_EQ(StoredConfig.aspect, AspectRule::Integer);
  EXPECT_EQ(Config.aspect, AspectRule::Keep);
  EXPECT_FALSE(Config.fullscreen);
  EXPECT_EQ(Config.language, GameLanguage::English);
  // Success here means there was nothing to write: the options changed Config, while StoredConfig
  // still agrees with the file. The text must stay the same to the byte, comment included.
  EXPECT_TRUE(SaveConfigIfChanged());
  std::stringstream after;
  after << std::ifstream(ConfigPath).rdbuf();
  EXPECT_EQ(after.str(), text);

  // A change is written into the player's text, through a temporary that
  // does not stay.
  StoredConfig.no800x600Mode = true;
  EXPECT_TRUE(SaveConfigIfChanged());
  std::stringstream changed;
  changed << std::ifstream(ConfigPath).rdbuf();
  // [display] is the last section, so the new line lands at the end of the text, below the
  // player's comment.
  EXPECT_EQ(changed.str(), text + "mode_800x600 = unavailable\n");
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) files += entry.exists();
  EXPECT_EQ(files, 1);
}

// The first change in the options once rewrote the file from the parsed
// settings, and the player's comments, misspelt and unknown lines and names
// of keys went. Only what changed is written, in place of its line.
TEST(ConfigFile, AChangeKeepsEveryOtherLineOfThePlayersText) {
  // A row's text is parsed, change is applied to a copy of the result, and the difference is
  // written back into the text. change is a plain function pointer, so the lambdas below can't
  // capture anything.
  struct Case {
    const char* what;
    std::string text;
    void (*change)(GameConfig&);
    std::string edited;
  };
  // The unit of change is a line. In the first row captions is written anew, so the "# ?" behind
  // its value goes, while the misspelt Spcae and the unknown section stay as they were.
  const Case cases[] = {
      {"a value in place, the rest as it was",
       "# my keys\n[keys]\nSpcae = 6\nKeypad Enter = 6\nNumpad4 = 1\n\n[mine]\nx = 1\n[game]\ncaptions = off # ?\n",
       [](GameConfig& c) { c.captions = true; },
       "# my keys\n[keys]\nSpcae = 6\nKeypad Enter = 6\nNumpad4 = 1\n\n[mine]\nx = 1\n[game]\ncaptions = on\n"},
      {"a key by the player's own name of it", "[keys]\nKeypad Enter = 6\nnumpad4 = 1\n",
       [](GameConfig& c) {
         // A cleared key keeps its line with the value 0. Dropping the line would not do for a key
         // such as W, whose default binding would then return.
         c.keys[vk::Return] = BindNone;
         c.keys[vk::Numpad0 + 4] = BindUp;
       },
       "[keys]\nKeypad Enter = 0\nnumpad4 = 3\n"},
      {"a new line at the end of its section, before the blank line",
       "[keys]\n# mine\nJ = 1\n\n[game]\ncaptions = on\n", [](GameConfig& c) { c.keys['K'] = BindThrow; },
       "[keys]\n# mine\nJ = 1\nK = 6\n\n[game]\ncaptions = on\n"},
      {"a section the file lacks, at its end", "# only this\n", [](GameConfig& c) { c.fullscreen = false; },
       "# only this\n\n[display]\nfullscreen = off\n"},
      {"the file's line ends kept, and a last line without one", "[game]\r\n# x\r\ncaptions = off",
       [](GameConfig& c) {
         // The text ends without a line break, so one is needed before the language line can be
         // added. Both new line ends are \r\n, like the others in this text.
         c.captions = true;
         c.language = GameLanguage::English;
         c.languageChosen = true;
       },
       "[game]\r\n# x\r\ncaptions = on\r\nlanguage = en\r\n"},
      {"the last of two lines, and a name for both sides left alone", "[keys]\nJ = 1\nJ = 2\nShift = 6\n",
       [](GameConfig& c) {
         // Of two lines for J the last one counts, so J = 2 becomes J = 3 and J = 1 stays. Shift =
         // 6 binds both sides, and vk::Shift is the left one. Rewriting that line would clear the
         // right side too, so a Left Shift = 0 is added after it.
         c.keys['J'] = BindUp;
         c.keys[vk::Shift] = BindNone;
       },
       "[keys]\nJ = 1\nJ = 3\nShift = 6\nLeft Shift = 0\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> problems;
    const GameConfig from = ParseConfig(c.text, problems);
    GameConfig to = from;
    c.change(to);
    const std::string edited = EditConfigText(c.text, from, to);
    EXPECT_EQ(edited, c.edited);
    // Reading the edited text must give exactly the wanted settings. The list of problems is not
    // checked, because some rows hold bad lines on purpose. The next check is that an edit without
    // a change returns the text untouched, even with such lines in it.
    EXPECT_EQ(ParseConfig(edited, problems), to);
    EXPECT_EQ(EditConfigText(c.text, from, from), c.text);
  }
}

// What the player wrote by hand while the game ran stays when the game
// writes its own change.
TEST(ConfigFile, AHandEditWhileTheGameRunsIsKept) {
  TempWorkDir dir;
  { std::ofstream(ConfigPath) << "[game]\ncaptions = off\n"; }
  LoadConfig({});
  { std::ofstream(ConfigPath) << "[game]\ncaptions = off\nlanguage = en\n"; }
  // At this point StoredConfig comes from the first text and knows nothing of the language line.
  // The save therefore has to work on the file's present text; writing from the text as loaded
  // would drop that line.
  StoredConfig.captions = true;
  EXPECT_TRUE(SaveConfigIfChanged());
  std::stringstream after;
  after << std::ifstream(ConfigPath).rdbuf();
  EXPECT_EQ(after.str(), "[game]\ncaptions = on\nlanguage = en\n");
}

TEST(ConfigFile, MissingFileGivesDefaultsAndBindingsFollowTheFile) {
  TempWorkDir dir;
  LoadConfig({});
  EXPECT_EQ(FormatConfig(Config), FormatConfig(DefaultConfig()));
  { std::ofstream(ConfigPath) << "[keys]\nUp = 0\nI = 3\n"; }
  LoadConfig({});
  InstallKeyBindings();
  EXPECT_EQ(KeyBindings[vk::Up], BindNone);
  EXPECT_EQ(KeyBindings['I'], BindUp);
  EXPECT_EQ(KeyBindings['W'], BindUp);
  EXPECT_EQ(CommandOfBinding(KeyBindings['A']), CmdLeft);
  LoadConfig({});
  // Loading reads the file that is still there, so the defaults are assigned directly and then
  // installed, or later tests would find Up unbound.
  StoredConfig = Config = DefaultConfig();
  InstallKeyBindings();
}

TEST(ConfigFile, LanguageReachesTheDataFilesTheGameReads) {
  TempWorkDir dir;
  // Only the English picture exists. The rows for Russian still expect the path without a language
  // folder, so an existing English file must not draw them to it.
  std::filesystem::create_directories("Data/en/Menu");
  { std::ofstream("Data/en/Menu/Menu.bmp") << "en"; }
  struct Case {
    const char* file;
    std::optional<GameLanguage> option;
    GameLanguage expected;
    const char* menuPath;
  };
  const Case cases[] = {
      {"[game]\nlanguage = en\n", {}, GameLanguage::English, "Data/en/Menu/Menu.bmp"},
      {"[game]\nlanguage = en\n", GameLanguage::Russian, GameLanguage::Russian, "Data/Menu/Menu.bmp"},
      {"", GameLanguage::English, GameLanguage::English, "Data/en/Menu/Menu.bmp"},
      {"[game]\nlanguage = ru\n", {}, GameLanguage::Russian, "Data/Menu/Menu.bmp"},
  };
  for (const Case& c : cases) {
    { std::ofstream(ConfigPath) << c.file; }
    LaunchOptions options;
    options.language = c.option;
    LoadConfig(options);
    EXPECT_EQ(Language, c.expected) << c.file;
    // The name with backslashes comes back with forward slashes, and for English "en" goes in
    // after Data: Data\\Menu\\Menu.bmp becomes Data/en/Menu/Menu.bmp.
    EXPECT_EQ(GamePath("Data\\Menu\\Menu.bmp"), c.menuPath) << c.file;
  }
  // Language is a global apart from Config.language, so resetting the two configs would not reset
  // it.
  Language = GameLanguage::Russian;
  StoredConfig = Config = DefaultConfig();
}

}  // namespace
