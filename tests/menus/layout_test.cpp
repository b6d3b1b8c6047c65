/*
 * Checks the menu rectangles themselves, without a screen or a player. Overlay items are stored
 * relative to their overlay, and OnScreen moves them to where it is drawn; Contains decides
 * whether a point hits one. Clicks stay unambiguous only if the rows of a column meet and share no
 * point.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gfx/menu_layout.h"

namespace {

struct ScreenCase {
  const char* name;
  MenuPlace item;
  float left, top, right, bottom;
};

// The overlay is drawn at 200, 100 and is 400 wide, so the back item, in its top right corner,
// ends at x 600 and starts at y 100.
TEST(MenuLayoutTest, OverlayItemsStandWhereTheOverlayIsDrawn) {
  const ScreenCase cases[] = {
      {"back", BackItem, 520, 100, 600, 150},
      {"effects", EffectsSlider, 355, 190, 570, 240},
      {"fast", FastItem, 250, 400, 500, 450},
      {"continue", ContinueItem, 250, 250, 500, 370},
      {"chapter 3", ChapterItems[2], 250, 350, 550, 400},
      {"resume", ResumeItem, 250, 200, 550, 270},
      {"leave", LeaveItem, 250, 380, 550, 440},
      {"stay", LeaveNoItem, 250, 330, 550, 450},
  };
  for (const ScreenCase& c : cases) {
    SCOPED_TRACE(c.name);
    const MenuPlace at = OnScreen(c.item);
    EXPECT_FLOAT_EQ(at.left, c.left);
    EXPECT_FLOAT_EQ(at.top, c.top);
    EXPECT_FLOAT_EQ(at.right, c.right);
    EXPECT_FLOAT_EQ(at.bottom, c.bottom);
  }
}

// The rows of a column meet without a gap, and the edge between two rows
// belongs to the lower one only; every overlay item lies on its overlay.
TEST(MenuLayoutTest, RowsOfAColumnMeetAndEachEdgeBelongsToOneRow) {
  const std::vector<std::vector<MenuPlace>> columns = {
      {MainGameItem, MainOptionsItem, MainExitItem},
      {EffectsSlider, MusicSlider},
      {SmoothItem, FastItem},
      {ContinueItem, StartAgainItem},
      {TrainingItem, ChapterItems[0], ChapterItems[1], ChapterItems[2]},
      {ResumeItem, RestartItem, PauseOptionsItem, LeaveItem},
      {LeaveYesItem, LeaveNoItem},
  };
  for (size_t c = 0; c < columns.size(); ++c) {
    SCOPED_TRACE(testing::Message() << "column " << c);
    const std::vector<MenuPlace>& rows = columns[c];
    // The top edge of a column's first row belongs to no row, unlike the edges further down.
    EXPECT_FALSE(Contains(rows[0], CentreX(rows[0]), rows[0].top));
    for (size_t r = 0; r < rows.size(); ++r) {
      const MenuPlace& row = rows[r];
      // The middle keeps the probes clear of the side edges, so only the height decides.
      const float x = CentreX(row);
      EXPECT_TRUE(Contains(row, x, row.top + 0.5f));
      EXPECT_FALSE(Contains(row, x, row.bottom));
      // The first column is the main menu, which has no overlay and is placed directly on the
      // screen.
      if (c > 0) {
        EXPECT_GE(row.left, 0);
        EXPECT_GE(row.top, 0);
        EXPECT_LE(row.right, OverlaySize);
        EXPECT_LE(row.bottom, OverlaySize);
      }
      if (r == 0) continue;
      const MenuPlace& above = rows[r - 1];
      EXPECT_FLOAT_EQ(row.top, above.bottom);
      EXPECT_TRUE(Contains(row, x, row.top));
      EXPECT_FALSE(Contains(above, x, row.top));
    }
  }
}

}  // namespace
