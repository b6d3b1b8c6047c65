#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/config.h"
#include "core/keeping.h"
#include "game/keeping_note.h"
#include "game/still_picture.h"
#include "platform/language.h"
#include "save/progress.h"
#include "tests/menus/screen_fixture.h"

namespace {

using KeepingNoteTest = ScreenTest;

// Why a file could not be kept, as the player reads it.
TEST_F(KeepingNoteTest, TheNoteSaysWhatAndWhyInThePlayersLanguage) {
  const struct {
    KeptFile file;
    int error;
    const char* russian;
    const char* english;
  } cases[] = {
      {KeptFile::Settings, EROFS, "Настройки не сохранятся: диск только для чтения",
       "The settings cannot be kept: the disk is read-only"},
      {KeptFile::Settings, EFBIG, "Настройки не сохранятся: файл больше 16 КБ",
       "The settings cannot be kept: the file is larger than 16 KB"},
      {KeptFile::Progress, EACCES, "Успехи не сохранятся: нет прав на запись",
       "The progress cannot be kept: no right to write there"},
      {KeptFile::Recording, ENOSPC, "Запись остановлена: диск заполнен", "The recording has stopped: the disk is full"},
      {KeptFile::Progress, EIO, "Успехи не сохранятся: ошибка записи", "The progress cannot be kept: a write error"},
  };
  for (const auto& c : cases) {
    NotKept = NotKeptNote{};
    NoteNotKept(c.file, c.error);
    Language = GameLanguage::Russian;
    EXPECT_EQ(KeepingNoteText(), c.russian);
    Language = GameLanguage::English;
    EXPECT_EQ(KeepingNoteText(), c.english);
  }
  Language = GameLanguage::Russian;
}

// Told once in a run for each file, for a few seconds, and a still screen is
// drawn again to show it.
TEST_F(KeepingNoteTest, TheNoteIsShownOnceAndGoes) {
  GameState = StatePauseMenu;
  Frame();
  Frame();
  int presents = platform->presents;
  Frame();
  ASSERT_EQ(platform->presents, presents);  // the still screen stands
  NoteNotKept(KeptFile::Settings, EROFS);
  Frame();
  EXPECT_FALSE(KeepingNoteText().empty());
  EXPECT_EQ(platform->presents, presents + 1);  // drawn again to show it
  for (int i = 0; i < 200; ++i) Frame();
  EXPECT_TRUE(KeepingNoteText().empty());
  EXPECT_EQ(platform->presents, presents + 2);  // and once more as it goes
  presents = platform->presents;
  Frame();
  EXPECT_EQ(platform->presents, presents);
  NoteNotKept(KeptFile::Settings, ENOSPC);
  EXPECT_TRUE(KeepingNoteText().empty());  // said once
  NoteNotKept(KeptFile::Progress, ENOSPC);
  EXPECT_FALSE(KeepingNoteText().empty());
}

// A change in the options with a zezad.ini the game does not write over (here
// one larger than it reads), and a save it cannot read: the player is told.
TEST_F(KeepingNoteTest, SettingsAndProgressThatCannotBeWrittenAreNoted) {
  { std::ofstream(ConfigPath) << "[game]\ncaptions = off\n" << std::string(20000, '#') << "\n"; }
  LoadConfig({});
  StoredConfig.captions = true;
  EXPECT_FALSE(SaveConfigIfChanged());
  EXPECT_EQ(NotKept.file, int(KeptFile::Settings));
  EXPECT_EQ(NotKept.error, EFBIG);
  // Read again without the oversized file, so that the tests after this one in
  // the same process may write their settings.
  std::filesystem::remove(ConfigPath);
  LoadConfig({});
  StoredConfig = Config = DefaultConfig();

  NotKept = NotKeptNote{};
  std::filesystem::create_directory(SaveFileName);
  ReadSaveFile();
  SaveProgress();
  EXPECT_EQ(NotKept.file, int(KeptFile::Progress));
  EXPECT_TRUE(std::filesystem::is_directory(SaveFileName));
}

}  // namespace
