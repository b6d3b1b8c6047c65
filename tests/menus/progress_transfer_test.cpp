#include <filesystem>
#include <fstream>
#include <string>

#include "game/options_pages.h"
#include "game/progress_transfer.h"
#include "gfx/menu_layout.h"
#include "save/progress_file.h"
#include "tests/menus/screen_fixture.h"

namespace {

class ProgressTransferTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    GameState = StateOptions;
    OpenSettingsPage();
  }
  void ClickOn(const MenuPlace& item) {
    const MenuPlace place = OnScreen(item);
    Click(CentreX(place), CentreY(place));
  }
};

// Natively the file lies in the working folder: export writes it, import
// reads it, and the line under the panel says how it went.
TEST_F(ProgressTransferTest, ExportAndImportGoThroughTheFileBesideTheGame) {
  TrainingDone = true;
  ChapterProgress[0].bestMedal = 3;
  ClickOn(ExportProgressItem);
  EXPECT_EQ(std::string(ProgressNoteText()), "Успехи выгружены в файл zezad-progress.txt.");
  ASSERT_TRUE(std::filesystem::exists(ProgressFileName));
  EXPECT_EQ(CurrentOptionsPage(), OptionsPage::Settings);

  TrainingDone = false;
  ChapterProgress[0].bestMedal = 0;
  ClickOn(ImportProgressItem);
  EXPECT_EQ(std::string(ProgressNoteText()), "Успехи загружены из файла.");
  EXPECT_TRUE(TrainingDone);
  EXPECT_EQ(ChapterProgress[0].bestMedal, 3);

  // A damaged file is told and takes nothing; a missing one is told too.
  std::ofstream(ProgressFileName) << ProgressFileHeader << "\ngame_save.sav 1 1 0.6 0\n";
  ClickOn(ImportProgressItem);
  EXPECT_EQ(std::string(ProgressNoteText()), "Файл успехов повреждён: ничего не изменилось.");
  EXPECT_EQ(ChapterProgress[0].bestMedal, 3);
  std::filesystem::remove(ProgressFileName);
  ClickOn(ImportProgressItem);
  EXPECT_EQ(std::string(ProgressNoteText()), "Нет файла zezad-progress.txt рядом с игрой.");

  // The line goes when the page is opened again.
  OptionsPageBack();
  OpenSettingsPage();
  EXPECT_EQ(std::string(ProgressNoteText()), "");
}

// The pair are items of the page for the keys and the controller, after
// the way to the keys.
TEST_F(ProgressTransferTest, ThePairAreItemsOfThePage) {
  MenuItem items[16];
  const int count = MenuItemsOf(StateOptions, items, 16);
  ASSERT_GE(count, 2);
  EXPECT_FLOAT_EQ(items[count - 2].x, CentreX(OnScreen(ExportProgressItem)));
  EXPECT_FLOAT_EQ(items[count - 1].x, CentreX(OnScreen(ImportProgressItem)));
}

}  // namespace
