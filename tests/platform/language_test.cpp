#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/files.h"
#include "platform/language.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

class LanguageTest : public ::testing::Test {
 protected:
  void TearDown() override { Language = GameLanguage::Russian; }

  static void Touch(const fs::path& path) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "x";
  }
};

TEST_F(LanguageTest, EnglishPrefersTheEnglishCopyOfADataFile) {
  TempWorkDir dir;
  Touch("Data/Menu/menuGame.bmp");
  Touch("Data/en/Menu/menuGame.bmp");
  Touch("Data/Menu/Menu.bmp");
  Touch("Data/en/Sounds/wcome0.wav");
  Touch("Data/Sounds/wcome0.wav");

  EXPECT_EQ(GamePath("Data\\Menu\\menuGame.bmp"), "Data/Menu/menuGame.bmp");
  Language = GameLanguage::English;
  EXPECT_EQ(GamePath("Data\\Menu\\menuGame.bmp"), "Data/en/Menu/menuGame.bmp");
  EXPECT_EQ(GamePath("Data\\Sounds\\wcome0.wav"), "Data/en/Sounds/wcome0.wav");
  // Files without words are shared; files outside Data are never redirected.
  EXPECT_EQ(GamePath("Data\\Menu\\Menu.bmp"), "Data/Menu/Menu.bmp");
  EXPECT_EQ(GamePath("Data\\Menu\\missing.bmp"), "Data/Menu/missing.bmp");
  Touch("en/game_save.sav");
  EXPECT_EQ(GamePath("game_save.sav"), "game_save.sav");
}

TEST_F(LanguageTest, MessagesInEnglish) {
  const char* russian[] = {"Видеорежим установить не получилось, извините...", "Не удалось создать контекст OpenGL.",
                           "ПРОБЛЕМЫ С ПАМЯТЬЮ!!!", "Проблемы со звуком. Он будет отключен."};
  for (const char* text : russian) EXPECT_EQ(LocalisedMessage(text), text);
  Language = GameLanguage::English;
  for (const char* text : russian) {
    const std::string english = LocalisedMessage(text);
    EXPECT_NE(english, text);
    for (unsigned char c : english) EXPECT_LT(c, 0x80) << text;
  }
  EXPECT_EQ(LocalisedMessage("Не загрузился файл Data\\Sounds\\gfear4.wav"),
            "Could not load the file Data\\Sounds\\gfear4.wav");
  EXPECT_EQ(LocalisedMessage("something else"), "something else");
  EXPECT_EQ(LocalisedMessage("Сообщение программы:"), "Application message:");
}

TEST_F(LanguageTest, TheSystemsLocaleChoosesAsGettextDoes) {
  const struct {
    const char* language;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    GameLanguage expected;
  } cases[] = {
      {nullptr, nullptr, nullptr, "en_US.UTF-8", GameLanguage::English},
      {nullptr, nullptr, nullptr, "ru_RU.UTF-8", GameLanguage::Russian},
      {nullptr, nullptr, nullptr, "C", GameLanguage::Russian},
      {nullptr, nullptr, nullptr, "POSIX", GameLanguage::Russian},
      {nullptr, nullptr, nullptr, "C.UTF-8", GameLanguage::Russian},
      {nullptr, nullptr, nullptr, nullptr, GameLanguage::Russian},
      // A language the game does not ship reads English; the plain locales
      // keep the game's own Russian.
      {nullptr, nullptr, nullptr, "de_DE.UTF-8", GameLanguage::English},
      {"de:fr", nullptr, nullptr, "de_DE.UTF-8", GameLanguage::English},
      {nullptr, "pt_BR", nullptr, "C", GameLanguage::English},
      {"de", nullptr, nullptr, "POSIX", GameLanguage::Russian},
      {"", "", "", "en_GB", GameLanguage::English},
      {"de:en:ru", nullptr, nullptr, "ru_RU.UTF-8", GameLanguage::English},
      {"ru", nullptr, nullptr, "en_US.UTF-8", GameLanguage::Russian},
      {"fr", nullptr, nullptr, "en_US.UTF-8", GameLanguage::English},
      {"en", nullptr, nullptr, "C", GameLanguage::Russian},
      {nullptr, "en_US.UTF-8", nullptr, "ru_RU.UTF-8", GameLanguage::English},
      {nullptr, "C", "en_US.UTF-8", "en_US.UTF-8", GameLanguage::Russian},
      {nullptr, nullptr, "en_US@euro", "ru_RU", GameLanguage::English},
      {nullptr, nullptr, "de_DE", "en_US", GameLanguage::English},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.language ? c.language : "-") << " " << (c.lcAll ? c.lcAll : "-") << " "
                                    << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-"));
    EXPECT_EQ(LanguageOfLocale(c.language, c.lcAll, c.lcMessages, c.lang), c.expected);
  }
}

}  // namespace
