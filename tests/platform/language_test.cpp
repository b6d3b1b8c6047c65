/*
 * Checks how the current language steers which data file is opened and which words are shown, and
 * how a language is picked from a code, a browser's list or the system's locale. The path, message
 * and plural checks set the global Language and then call a function that reads it, so the tests
 * share that state and the fixture resets it. The choosing functions take all their input as
 * arguments.
 */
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
  // Language outlives a test, so one left on German would change what the next test reads. The
  // path and message tests make their first checks counting on Russian.
  void TearDown() override { Language = GameLanguage::Russian; }

  // Makes the parent folders first, since ofstream creates a file but not its folder. The paths
  // are relative, so a TempWorkDir has to be alive before the first call.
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
  // This copy is bait: without it the next check would pass even if the save's path were
  // redirected.
  Touch("en/game_save.sav");
  EXPECT_EQ(GamePath("game_save.sav"), "game_save.sav");
  // Another language takes its own copy, then the English one.
  Touch("Data/uk/Menu/menuGame.bmp");
  Language = GameLanguage::Ukrainian;
  EXPECT_EQ(GamePath("Data\\Menu\\menuGame.bmp"), "Data/uk/Menu/menuGame.bmp");
  // Only en has this sound, while uk has the menu picture, so the fallback is made file by file
  // and not once for the whole language.
  EXPECT_EQ(GamePath("Data\\Sounds\\wcome0.wav"), "Data/en/Sounds/wcome0.wav");
  EXPECT_EQ(GamePath("Data\\Menu\\Menu.bmp"), "Data/Menu/Menu.bmp");
}

// Messages are written in English and shown in the player's language; the
// Russian ones are the game's own words, kept exactly.
TEST_F(LanguageTest, MessagesInThePlayersLanguage) {
  const struct {
    const char* english;
    const char* russian;
  } messages[] = {
      {"Could not set the display mode, sorry...", "Видеорежим установить не получилось, извините..."},
      {"Could not create an OpenGL context.", "Не удалось создать контекст OpenGL."},
      {"OUT OF MEMORY!!!", "ПРОБЛЕМЫ С ПАМЯТЬЮ!!!"},
      {"Sound problems. The sound will be off.", "Проблемы со звуком. Он будет отключен."},
      {"Application message:", "Сообщение программы:"},
  };
  for (const auto& m : messages) EXPECT_EQ(LocalisedMessage(m.english), m.russian);
  // This message has a changing tail: the fixed words are translated and the path is carried over
  // as it is, backslashes included.
  EXPECT_EQ(LocalisedMessage("Could not load the file Data\\Sounds\\gfear4.wav"),
            "Не загрузился файл Data\\Sounds\\gfear4.wav");
  // A text with no translation comes back unchanged instead of empty.
  EXPECT_EQ(LocalisedMessage("something else"), "something else");
  Language = GameLanguage::English;
  for (const auto& m : messages) EXPECT_EQ(LocalisedMessage(m.english), m.english);
  Language = GameLanguage::German;
  EXPECT_EQ(LocalisedMessage("Could not load the file x.wav"), "Die Datei ließ sich nicht laden: x.wav");
  Language = GameLanguage::Ukrainian;
  EXPECT_EQ(LocalisedMessage("OUT OF MEMORY!!!"), "ПРОБЛЕМИ З ПАМ'ЯТТЮ!!!");
}

// Each language but English, the texts' own, has a catalogue built in that
// reads without a problem and translates every text the game shows.
TEST_F(LanguageTest, EveryShippedLanguageHasItsCatalogue) {
  for (const ShippedLanguage& language : ShippedLanguages) {
    SCOPED_TRACE(language.code);
    EXPECT_EQ(LanguageOfCode(language.code), language.language);
    EXPECT_STREQ(LanguageCode(language.language), language.code);
    EXPECT_EQ(CatalogueProblem(language.language), "");
    // One text stands as a probe for the whole catalogue. TranslatedIn is given the language, so
    // the loop leaves the global alone.
    const char* cleared = TranslatedIn(language.language, "Level cleared");
    if (language.language == GameLanguage::English)
      EXPECT_STREQ(cleared, "Level cleared");
    else
      EXPECT_STRNE(cleared, "Level cleared");
  }
  EXPECT_EQ(LanguageOfCode("fr"), std::nullopt);
  EXPECT_EQ(LanguageOfCode(""), std::nullopt);
  EXPECT_EQ(ShippedLanguageCodes(), "ru, en, uk, de");
}

// Counts take the form each language's rule gives them.
TEST_F(LanguageTest, CountsTakeTheLanguagesPluralForm) {
  // The numbers sit where the rules turn: 11 ends in 1 yet takes the third Russian form, 21 goes
  // back to the first, and 0 is plural in English. The {} stays because only the form is chosen
  // here, not the number filled in.
  const struct {
    GameLanguage language;
    uint64_t n;
    const char* expected;
  } cases[] = {
      {GameLanguage::Russian, 1, "{} уровень"},  {GameLanguage::Russian, 3, "{} уровня"},
      {GameLanguage::Russian, 11, "{} уровней"}, {GameLanguage::Russian, 21, "{} уровень"},
      {GameLanguage::Ukrainian, 2, "{} рівні"},  {GameLanguage::Ukrainian, 25, "{} рівнів"},
      {GameLanguage::German, 1, "{} Level"},     {GameLanguage::German, 7, "{} Level"},
      {GameLanguage::English, 1, "{} level"},    {GameLanguage::English, 0, "{} levels"},
  };
  for (const auto& c : cases) {
    Language = c.language;
    EXPECT_STREQ(TranslatedPlural("{} level", "{} levels", c.n), c.expected) << LanguageCode(c.language) << c.n;
  }
}

TEST_F(LanguageTest, BrowserLanguagesChooseAmongTheShippedOnes) {
  // The first shipped language from the left wins: "fr-FR, uk" passes over French, allows the
  // space and gives Ukrainian. A region is ignored, so de-AT counts as de. With no match the
  // answer is English, where an unset system locale gives Russian.
  const struct {
    const char* tags;
    GameLanguage expected;
  } cases[] = {
      {"de-AT,de,en-US", GameLanguage::German},
      {"fr-FR, uk", GameLanguage::Ukrainian},
      {"ru", GameLanguage::Russian},
      {"fr,pt-BR", GameLanguage::English},
      {"", GameLanguage::English},
      {"en-GB,ru", GameLanguage::English},
  };
  for (const auto& c : cases) EXPECT_EQ(LanguageOfTags(c.tags), c.expected) << c.tags;
}

TEST_F(LanguageTest, TheSystemsLocaleChoosesAsGettextDoes) {
  // The locale is the first one set of lcAll, lcMessages and lang. If it is C or POSIX the answer
  // is Russian whatever the language list holds, so "de" with POSIX stays Russian. Otherwise the
  // list goes first, entry by entry: "fr:uk:de" skips fr and stops at uk, though lang says en_US.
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
      {nullptr, nullptr, nullptr, "fr_FR.UTF-8", GameLanguage::English},
      {"fr:it", nullptr, nullptr, "fr_FR.UTF-8", GameLanguage::English},
      {nullptr, nullptr, nullptr, "de_AT.UTF-8", GameLanguage::German},
      {"fr:uk:de", nullptr, nullptr, "en_US.UTF-8", GameLanguage::Ukrainian},
      {nullptr, "pt_BR", nullptr, "C", GameLanguage::English},
      {"de", nullptr, nullptr, "POSIX", GameLanguage::Russian},
      {"", "", "", "en_GB", GameLanguage::English},
      {"fr:en:ru", nullptr, nullptr, "ru_RU.UTF-8", GameLanguage::English},
      {"ru", nullptr, nullptr, "en_US.UTF-8", GameLanguage::Russian},
      {"fr", nullptr, nullptr, "en_US.UTF-8", GameLanguage::English},
      {"en", nullptr, nullptr, "C", GameLanguage::Russian},
      {nullptr, "en_US.UTF-8", nullptr, "ru_RU.UTF-8", GameLanguage::English},
      {nullptr, "C", "en_US.UTF-8", "en_US.UTF-8", GameLanguage::Russian},
      {nullptr, nullptr, "en_US@euro", "ru_RU", GameLanguage::English},
      {nullptr, nullptr, "fr_FR", "en_US", GameLanguage::English},
      {nullptr, nullptr, "uk_UA", "en_US", GameLanguage::Ukrainian},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.language ? c.language : "-") << " " << (c.lcAll ? c.lcAll : "-") << " "
                                    << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-"));
    EXPECT_EQ(LanguageOfLocale(c.language, c.lcAll, c.lcMessages, c.lang), c.expected);
  }
}

}  // namespace
