/*
 * Answers what a screen shows and does from one constant table, indexed directly by the screen
 * number. Nothing is searched, so a row's position matters: the chapter result must be row 13
 * because StateChapterResult is 13. A check at compile time holds the rows to this, and numbers
 * past the table share one fallback row. Fields that a row leaves out take the defaults of
 * ScreenInfo.
 */
#include "core/screen_info.h"

#include <iterator>

namespace {

// Every number up to the last screen has a row; 4 and 6 to 12 are never set
// but lie inside the menu background's range, so they show it.
constexpr ScreenInfo MenuRange(uint32_t number) { return {.number = number, .menuBackground = true}; }

// One screen a row, two lines at most, so the rows read as a table.
// clang-format off
constexpr ScreenInfo Screens[] = {
    {.number = StateLoading},
    {.number = StateMainMenu, .menuBackground = true, .menu = true, .padStart = PadStart::Nothing},
    {.number = StateOptions, .menuBackground = true, .panel = PanelKind::Options, .menu = true, .options = true,
     .back = StateMainMenu, .escapeWaits = true, .padBack = true, .padStart = PadStart::Nothing},
    {.number = StateContinue, .menuBackground = true, .panel = PanelKind::Continue, .menu = true,
     .back = StateMainMenu, .escapeWaits = true, .padBack = true, .padStart = PadStart::Nothing},
    MenuRange(4),
    {.number = StateGameMenu, .menuBackground = true, .panel = PanelKind::GameMenu, .menu = true,
     .back = StateMainMenu, .escapeWaits = true, .padBack = true, .padStart = PadStart::Nothing},
    MenuRange(6),
    MenuRange(7),
    MenuRange(8),
    MenuRange(9),
    MenuRange(10),
    MenuRange(11),
    MenuRange(12),
    {.number = StateChapterResult, .still = true, .padBack = true},
    {.number = StatePlaying, .playField = true, .back = StatePauseMenu},
    {.number = StatePauseOptions, .playField = true, .panel = PanelKind::Options, .menu = true, .options = true,
     .still = true, .back = StatePauseMenu, .padBack = true, .padStart = PadStart::Resume},
    {.number = StatePauseMenu, .playField = true, .panel = PanelKind::Pause, .menu = true, .still = true,
     .back = StatePlaying, .padBack = true, .padStart = PadStart::Resume},
    {.number = StateLeaveLevel, .playField = true, .panel = PanelKind::LeaveLevel, .menu = true, .still = true,
     .back = StatePauseMenu, .padBack = true, .padStart = PadStart::Resume},
    {.number = StatePacks, .menuBackground = true, .panel = PanelKind::Packs, .menu = true,
     .back = StateMainMenu, .escapeWaits = true, .padBack = true, .padStart = PadStart::Nothing},
    {.number = StateDeletePack, .menuBackground = true, .panel = PanelKind::DeletePack, .menu = true,
     .back = StatePacks, .escapeWaits = true, .padBack = true, .padStart = PadStart::Nothing},
    {.number = StateEditor, .back = StatePacks, .escapeWaits = true, .padBack = true, .padStart = PadStart::Nothing},
    {.number = StateTimes, .menuBackground = true, .panel = PanelKind::Times, .menu = true,
     .back = StateGameMenu, .escapeWaits = true, .padBack = true, .padStart = PadStart::Nothing},
};
// clang-format on

constexpr bool RowsInOrder() {
  // If the row for 4 were dropped, StateGameMenu (5) would slide to index 4 and the comparison
  // would fail there.
  for (uint32_t i = 0; i < std::size(Screens); ++i)
    if (Screens[i].number != i) return false;
  return true;
}
// A new screen number needs its row at the matching place, with a MenuRange-like filler for any
// number skipped before it.
static_assert(RowsInOrder(), "row i of the screen table describes screen number i");

// Its number stays 0, the same as the loading screen's, so only `cleared` tells the two apart.
constexpr ScreenInfo Unknown = {.cleared = true};

}  // namespace

// The table ends at StateTimes, so 21 gives its last row and 22 gives Unknown. Both live for the
// whole run, so callers may keep the reference.
const ScreenInfo& ScreenInfoOf(uint32_t screen) { return screen < std::size(Screens) ? Screens[screen] : Unknown; }
