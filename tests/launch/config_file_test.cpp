/*
 * Checks how settings travel between zezad.ini, the launch options and the running game.
 * ParseConfig starts from the defaults and collects a message for each bad line, and FormatConfig
 * writes the text back. LoadConfig keeps two results: StoredConfig, which holds what the file says
 * and is what gets saved, and Config, which has the launch options laid over it. Key bindings
 * reach the game only after InstallKeyBindings, while the language is set by LoadConfig itself.
 * These are globals, so tests that change the bindings or the language restore them at the end.
 */
#include "core/config_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "../support/temp_dir.h"
#include "core/config.h"
#include "game/input.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform/language.h"
#include "world/actor.h"

namespace {

TEST(ConfigFile, DefaultsWalkWithWasdAndTheArrows) {
  const GameConfig config = DefaultConfig();
  EXPECT_EQ(config.aspect, AspectRule::Stretch);
  EXPECT_TRUE(config.fullscreen);
  EXPECT_EQ(config.language, GameLanguage::Russian);
  // Plain numbers are used because they are what the [keys] lines of the file hold; 0 stands for
  // no binding.
  const std::pair<int, int32_t> bound[] = {{vk::Space, 6}, {vk::Left, 1}, {'A', 1}, {vk::Right, 2}, {'D', 2},
                                           {vk::Up, 3},    {'W', 3},      {vk::Down, 4}, {'S', 4}};
  int count = 0;
  for (int32_t b : config.keys) count += b != 0;
  // The count shows that no key outside the list is bound.
  EXPECT_EQ(count, 9);
  for (auto [key, binding] : bound) EXPECT_EQ(config.keys[size_t(key)], binding) << key;
}

TEST(ConfigFile, ReadsEverySettingAndKeepsDefaultsForBadLines) {
  const std::string text =
      "# comment\n"
      "[display]\n"
      "aspect = keep\n"
      "fullscreen=off\n"
      "window_width = 1600\n"
      "window_height = 1200\n"
      "mode_800x600 = unavailable\n"
      "[keys]\n"
      "W = 0\n"
      "i = 3\n"
      "F1 = 6\n"
      "[game]\n"
      "language = en\n";
  std::vector<std::string> problems;
  const GameConfig config = ParseConfig(text, problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(config.aspect, AspectRule::Keep);
  EXPECT_FALSE(config.fullscreen);
  EXPECT_EQ(config.windowWidth, 1600u);
  EXPECT_EQ(config.windowHeight, 1200u);
  EXPECT_TRUE(config.no800x600Mode);
  // Binding 0 takes a default away, while Up, which the text does not name, keeps its own. The
  // lower-case i is stored under the code of the capital letter.
  EXPECT_EQ(config.keys['W'], BindNone);
  EXPECT_EQ(config.keys['I'], BindUp);
  EXPECT_EQ(config.keys[vk::F1], BindThrow);
  EXPECT_EQ(config.keys[vk::Up], BindUp);
  EXPECT_EQ(config.language, GameLanguage::English);

  // Every bad line: one message naming its line, and the default stays.
  const std::string bad =
      "[display]\n"
      "aspect = wide\n"
      "fullscreen = yes\n"
      "window_width = -5\n"
      "window_height = 99999999999\n"
      "volume = 3\n"
      "just words\n"
      "[keys]\n"
      "Left = 9\n"
      "Left = 5\n"
      "NoSuchKey = 1\n"
      "Space = x\n"
      "[sound]\n"
      "x = 1\n"
      "[game]\n"
      "language = de\n"
      "[broken\n";
  problems.clear();
  const GameConfig kept = ParseConfig(bad, problems);
  // The text has 17 lines, and the three known section headers are fine. The unknown section and
  // the setting below it count separately, and so does each of the two bad Left lines: 9 is out of
  // range and 5 is the unused number.
  EXPECT_EQ(problems.size(), 14u);
  for (const std::string& p : problems) {
    // Searching backwards from position 0 can match at the start alone, so this tests for a
    // prefix.
    EXPECT_EQ(p.rfind("zezad.ini:", 0), 0u) << p;
    EXPECT_EQ(p.find('\n'), std::string::npos);
  }
  EXPECT_NE(problems[0].find(":2:"), std::string::npos) << problems[0];
  const GameConfig defaults = DefaultConfig();
  EXPECT_EQ(kept.aspect, defaults.aspect);
  EXPECT_EQ(kept.fullscreen, defaults.fullscreen);
  EXPECT_EQ(kept.windowWidth, defaults.windowWidth);
  EXPECT_EQ(kept.windowHeight, defaults.windowHeight);
  // Compares the whole table, so neither refused Left line nor the bad Space line may have changed
  // a key.
  EXPECT_EQ(kept.keys, defaults.keys);
  EXPECT_EQ(kept.language, defaults.language);
}

TEST(ConfigFile, WrittenTextReadsBackTheSame) {
  GameConfig config = DefaultConfig();
  config.aspect = AspectRule::Integer;
  config.fullscreen = false;
  config.windowWidth = 1024;
  config.windowHeight = 768;
  config.no800x600Mode = true;
  config.keys['W'] = BindNone;  // a default taken away must stay away
  config.keys['J'] = BindLeft;
  config.language = GameLanguage::English;
  std::vector<std::string> problems;
  const GameConfig back = ParseConfig(FormatConfig(config), problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(FormatConfig(back), FormatConfig(config));
  // Equal texts would not reveal a setting that FormatConfig leaves out, so some values are
  // compared directly too.
  EXPECT_EQ(back.keys, config.keys);
  EXPECT_EQ(back.aspect, config.aspect);
  EXPECT_TRUE(back.no800x600Mode);
}

TEST(ConfigFile, CommandLineWinsForTheRunAndTheFileStaysAsItWas) {
  // Has to come before the file is written, since ConfigPath is resolved in this folder.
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
  // StoredConfig still matches the file although Config differs, so saving succeeds without a
  // write. The comment line in the text would be lost if the file were formatted anew.
  EXPECT_TRUE(SaveConfigIfChanged());
  std::stringstream after;
  after << std::ifstream(ConfigPath).rdbuf();
  EXPECT_EQ(after.str(), text);

  // A change is written whole, through a temporary that does not stay.
  StoredConfig.no800x600Mode = true;
  EXPECT_TRUE(SaveConfigIfChanged());
  std::stringstream changed;
  changed << std::ifstream(ConfigPath).rdbuf();
  EXPECT_EQ(changed.str(), FormatConfig(StoredConfig));
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) files += entry.exists();
  // The folder started empty, so the one file left is the config itself.
  EXPECT_EQ(files, 1);
}

TEST(ConfigFile, MissingFileGivesDefaultsAndBindingsFollowTheFile) {
  TempWorkDir dir;
  LoadConfig({});
  EXPECT_EQ(FormatConfig(Config), FormatConfig(DefaultConfig()));
  { std::ofstream(ConfigPath) << "[keys]\nUp = 0\nI = 3\n"; }
  LoadConfig({});
  // LoadConfig fills the config; the table that the input code reads changes with this call. W
  // keeps its default beside the new I.
  InstallKeyBindings();
  EXPECT_EQ(KeyBindings[vk::Up], BindNone);
  EXPECT_EQ(KeyBindings['I'], BindUp);
  EXPECT_EQ(KeyBindings['W'], BindUp);
  EXPECT_EQ(CommandOfBinding(KeyBindings['A']), CmdLeft);
  LoadConfig({});
  // The globals outlive the test, and the key table is a copy of its own, so it is installed again
  // after the reset.
  StoredConfig = Config = DefaultConfig();
  InstallKeyBindings();
}

TEST(ConfigFile, LanguageReachesTheDataFilesTheGameReads) {
  TempWorkDir dir;
  // Just the English picture is made. The Russian cases still expect a path under Data/Menu, so
  // GamePath gives a name whether or not the file exists.
  std::filesystem::create_directories("Data/en/Menu");
  { std::ofstream("Data/en/Menu/Menu.bmp") << "en"; }
  struct Case {
    const char* file;
    std::optional<GameLanguage> option;
    GameLanguage expected;
    const char* menuPath;
  };
  // The option beats the file, the file beats the default, and an empty file leaves the choice to
  // the option. English adds the en folder to the path, and backslashes become slashes.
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
    EXPECT_EQ(GamePath("Data\\Menu\\Menu.bmp"), c.menuPath) << c.file;
  }
  // Language is a global apart from Config, so resetting the configs alone would leave later tests
  // with the last case's choice.
  Language = GameLanguage::Russian;
  StoredConfig = Config = DefaultConfig();
}

}  // namespace
