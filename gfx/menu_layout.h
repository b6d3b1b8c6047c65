#pragma once
#include <limits>

// Where the items of the menus are. The picture generator paints each item in
// its place, and the game's click rules, hover highlight and controller
// selection read the same places, so a picture and its clicks agree.
//
// The main menu's items are painted into the menu scene and are given in
// screen units. Every other menu screen draws its overlay picture, a square
// of OverlaySize, at (OverlayLeft, OverlayTop); its items are given in the
// overlay's own units.

constexpr float OverlayLeft = 200;
constexpr float OverlayTop = 100;
constexpr float OverlaySize = 400;

// An item: left < x < right and top < y < bottom. A row below another of its
// column shares its top edge with the row above, and the edge belongs to the
// lower row (top <= y).
struct MenuPlace {
  float left, top, right, bottom;
  bool sharesTop;
};

constexpr bool Contains(const MenuPlace& place, float x, float y) {
  const bool belowTop = place.sharesTop ? place.top <= y : place.top < y;
  return place.left < x && x < place.right && belowTop && y < place.bottom;
}

// An overlay's item where the screen shows it.
constexpr MenuPlace OnScreen(const MenuPlace& place) {
  return {place.left + OverlayLeft, place.top + OverlayTop, place.right + OverlayLeft, place.bottom + OverlayTop,
          place.sharesTop};
}

constexpr float CentreX(const MenuPlace& place) { return (place.left + place.right) / 2; }
constexpr float CentreY(const MenuPlace& place) { return (place.top + place.bottom) / 2; }

// The main menu, in screen units: the plaque at the right edge of the scene.
// A pointer to the right of the screen is still on an item.
constexpr MenuPlace MainGameItem = {600, 350, 800, 400, false};
constexpr MenuPlace MainOptionsItem = {600, 400, 800, 450, true};
constexpr MenuPlace MainExitItem = {600, 450, 800, 500, true};
constexpr float MainItemsReach = std::numeric_limits<float>::infinity();
// The way to the players' own levels stands above the game, so that the items
// below keep the places they always had.
constexpr MenuPlace MainCustomItem = {600, 300, 800, 350, false};
// The plaque the main menu's items are painted on: each item's words keep
// at least MainPlaqueMargin clear of its sides.
constexpr MenuPlace MainPlaque = {606, 290, 794, 508, false};
constexpr float MainPlaqueMargin = 16;
// How much of the plaque's light is taken while another panel is open.
constexpr float InactiveItemsShade = 0.6f;

// Every overlay: the back button in the top-right corner. It glows over its
// own place but takes clicks from further left, over the title's end too.
constexpr MenuPlace BackItem = {320, 0, 400, 50, false};
constexpr MenuPlace BackClickPlace = {250, 0, 400, 50, false};

// An item with a note: the item's baseline and the note's, below the middle
// of its place. The continue question's notes are written by the game.
constexpr float ItemWithNoteBaseline = 4;
constexpr float ItemNoteBaseline = 23;
// The leave question's line saying what leaving keeps, in overlay units.
constexpr float LeaveLineTop = 112;

// Options: the two volume sliders (their grooves run the width of the place)
// and the two graphics modes.
constexpr MenuPlace EffectsSlider = {155, 90, 370, 140, false};
constexpr MenuPlace MusicSlider = {155, 140, 370, 200, true};
constexpr MenuPlace SmoothItem = {50, 250, 300, 300, false};
constexpr MenuPlace FastItem = {50, 300, 300, 350, true};

// Continue a chapter begun before, or start it again.
constexpr MenuPlace ContinueItem = {50, 150, 300, 270, false};
constexpr MenuPlace StartAgainItem = {50, 270, 300, 350, true};

// The game menu: the training and the three chapters.
constexpr MenuPlace TrainingItem = {50, 90, 350, 140, false};
constexpr MenuPlace ChapterItems[3] = {{50, 140, 350, 200, true}, {50, 200, 350, 250, true}, {50, 250, 350, 300, true}};

// The pause menu.
constexpr MenuPlace ResumeItem = {50, 100, 350, 170, false};
constexpr MenuPlace RestartItem = {50, 170, 350, 225, true};
constexpr MenuPlace PauseOptionsItem = {50, 225, 350, 280, true};
constexpr MenuPlace LeaveItem = {50, 280, 350, 340, true};

// Leaving a level: yes or no.
constexpr MenuPlace LeaveYesItem = {50, 150, 350, 230, false};
constexpr MenuPlace LeaveNoItem = {50, 230, 350, 350, true};

// The chapter result: the medal's axis, the screen's middle, and its two
// numbers, 30 x 40 in screen units, one under the other with their labels
// ending left of them.
constexpr float ResultAxisX = 400;
constexpr float ResultDigitX = 495;
constexpr float ResultWaterDigitY = 405;
constexpr float ResultBestDigitY = 455;
constexpr float ResultDigitW = 30;
constexpr float ResultDigitH = 40;
// A line under the result picture says that a click or a key goes on.
constexpr float ResultHintTop = 512;
constexpr float ResultHintHeight = 17;
// Under it, what the silver and the gold medal need.
constexpr float ResultMedalsTop = 540;

// Options, first page: the way on to the language, display and keys.
constexpr MenuPlace MoreOptionsItem = {50, 350, 350, 395, true};
// The picture of that item, drawn over the options' overlay.
constexpr MenuPlace MoreOptionsPlace = {40, 350, 360, 400, false};

// Options, second page: each row is one setting; a click on one of its
// words chooses that word, a click elsewhere on the row the next value.
// Five rows of 40 leave the line under them clear of the panel's cross.
constexpr MenuPlace LanguageRow = {30, 70, 380, 110, false};
constexpr MenuPlace DisplayRow = {30, 110, 380, 150, true};
constexpr MenuPlace AspectRow = {30, 150, 380, 190, true};
constexpr MenuPlace CaptionsRow = {30, 190, 380, 230, true};
constexpr MenuPlace TimeRow = {30, 230, 380, 270, true};
constexpr MenuPlace KeysItem = {30, 274, 200, 314, false};
// Beside it, the way to the assists and the clarity of the text.
constexpr MenuPlace AssistsItem = {200, 274, 370, 314, false};
// The line under them that says where the choices go.
constexpr float SettingsHintTop = 334;
// The words of a row stand in columns from SettingWordsLeft, clear of the
// longest label ("Пропорции"), to SettingWordsRight: a row of two words
// splits them in halves, and the aspect row's columns follow its words'
// lengths ("растянуть" long, "4:3" short). The chosen word's mark is drawn
// SettingMarkOffset right of its column's left edge.
constexpr float SettingWordsLeft = 154;
constexpr float SettingWordsRight = 380;
constexpr float SettingMarkOffset = 8;
constexpr float AspectColumnLefts[3] = {SettingWordsLeft, 252, 306};
// The left edge of the column of word `word` (from 0) of a row of `words`;
// its right edge is the next word's left edge, or SettingWordsRight.
constexpr float SettingColumnLeft(int words, int word) {
  if (word >= words) return SettingWordsRight;
  if (words == 3) return AspectColumnLefts[word < 0 ? 0 : word];
  return SettingWordsLeft + (SettingWordsRight - SettingWordsLeft) / float(words) * float(word < 0 ? 0 : word);
}

// Options, keys page: the five actions with their keys, then the defaults.
constexpr MenuPlace ActionRows[5] = {{30, 70, 370, 110, false},
                                     {30, 110, 370, 150, true},
                                     {30, 150, 370, 190, true},
                                     {30, 190, 370, 230, true},
                                     {30, 230, 370, 270, true}};
constexpr MenuPlace DefaultKeysItem = {30, 280, 370, 320, false};
// The keys of an action are written from here to the row's right end.
constexpr float ActionKeysLeft = 170;

// The training's panels 1 and 3 as drawn for changed keys or a controller:
// the walking keys are written across a band of panel 1 and the throwing
// key inside the empty cap of panel 3, in each panel's own units (one unit
// is one screen unit).
constexpr MenuPlace TrainingWalkKeysBand = {15, 100, 235, 160, false};
constexpr MenuPlace TrainingThrowKeyCap = {55, 54, 195, 76, false};

// The custom levels screen: a row for each pack of the page shown, with its
// delete button at the row's right end, and below them the way into the
// level editor, the way to the next page and a line for what went wrong.
constexpr int PackRowsShown = 5;
constexpr MenuPlace PackRows[PackRowsShown] = {{20, 60, 330, 115, false},
                                               {20, 115, 330, 170, true},
                                               {20, 170, 330, 225, true},
                                               {20, 225, 330, 280, true},
                                               {20, 280, 330, 335, true}};
constexpr MenuPlace PackDeleteItems[PackRowsShown] = {{330, 60, 380, 115, false},
                                                      {330, 115, 380, 170, true},
                                                      {330, 170, 380, 225, true},
                                                      {330, 225, 380, 280, true},
                                                      {330, 280, 380, 335, true}};
constexpr MenuPlace PackEditorItem = {20, 335, 200, 365, true};
constexpr MenuPlace PackPageItem = {200, 335, 380, 365, true};
constexpr float PackNoteTop = 368;

// The game menu's way to the times, under the chapters; offered with the
// level's clock on.
constexpr MenuPlace GameTimesItem = {50, 300, 350, 340, true};
// Its words stand on the axis of the overlay's painted items, left of the
// medals.
constexpr float GameMenuWordsX = 170;

// The times screen: the set and its levels shown (a click goes to the next
// set), a row for each level of the page with the way to watch its best run
// at the row's end, and under them the next page, the ghost's switch and the
// player's name.
constexpr MenuPlace TimesSetItem = {20, 56, 380, 80, false};
constexpr float TimesHeadTop = 84;
constexpr int TimesRowsShown = 10;
constexpr float TimesRowsTop = 98;
constexpr float TimesRowHeight = 22;
constexpr MenuPlace TimesWatchItems[TimesRowsShown] = {
    {305, 98, 380, 120, false}, {305, 120, 380, 142, true}, {305, 142, 380, 164, true}, {305, 164, 380, 186, true},
    {305, 186, 380, 208, true}, {305, 208, 380, 230, true}, {305, 230, 380, 252, true}, {305, 252, 380, 274, true},
    {305, 274, 380, 296, true}, {305, 296, 380, 318, true}};
// The columns' left edges: the level, its best, the best's day, the team's time.
constexpr float TimesColumns[4] = {24, 62, 142, 236};
constexpr MenuPlace TimesPageItem = {20, 320, 200, 346, false};
constexpr MenuPlace TimesGhostItem = {200, 320, 380, 346, false};
constexpr MenuPlace TimesNameItem = {20, 346, 380, 372, true};
constexpr float TimesNoteTop = 374;

// Fast graphics offered where frames come slowly: the line in play, and on
// the pause menu the question and its two answers under the panel, in
// screen units.
constexpr float FastOfferNoteTop = 552;
constexpr float FastOfferQuestionTop = 508;
constexpr MenuPlace FastOfferYesItem = {240, 530, 400, 566, false};
constexpr MenuPlace FastOfferNoItem = {400, 530, 560, 566, false};

// Options, second page: the progress exported and imported, in the overlay's
// units left and right of the panel's cross, and the line of how it went
// under the panel, in screen units.
constexpr MenuPlace ExportProgressItem = {30, 342, 185, 376, false};
constexpr MenuPlace ImportProgressItem = {215, 342, 370, 376, false};
constexpr float ProgressNoteTop = 508;
