/*
 * Checks what the loading screen, the menu background, the menu panel and the chapter result send
 * to the renderer. A test sets the game's global state, calls a draw or update function and reads
 * back the calls the recorder kept, with the state in force at each. recorder->state, by contrast,
 * is what drawing left behind. Calls pile up in the recorder, so tests that compare several frames
 * clear it in between.
 */
#include <cmath>

#include "core/settings.h"
#include "gfx/assets.h"
#include "gfx/menu_layout.h"
#include "tests/menus/screen_fixture.h"
#include "world/menu_ghost.h"

namespace {

class DrawingTest : public ScreenTest {
 protected:
  // Tests find a picture's quads through its texture name, so the textures are named before a test
  // draws anything.
  void SetUp() override {
    ScreenTest::SetUp();
    NameAllTextures();
  }
};

TEST_F(DrawingTest, LoadingScreenPulsesAndDrawsTheBar) {
  LoadProgress = 100;
  DrawLoadingScreen();
  DrawLoadingScreen();
  // The second picture below is checked with this same 0.6, so a draw moves the phase on before it
  // works out the brightness: 0.85 + 0.125 * sin(0.6) is about 0.921.
  EXPECT_FLOAT_EQ(LoadingPhase, 0.6f);

  ASSERT_FALSE(recorder->calls.empty());
  EXPECT_EQ(recorder->calls[0].op, DrawRecorder::Op::Clear);
  const auto pictures = QuadsOf(MenuTextures[LoadingPicture]);
  ASSERT_EQ(pictures.size(), 2u);
  ExpectQuad(pictures[1], 250, 100, 300, 400);
  const float b = 0.85f + 0.125f * std::sin(0.6f);
  ExpectColour(*LastQuadOf(MenuTextures[LoadingPicture]), b, b, b, 1);

  const auto bars = recorder->Of(DrawRecorder::Op::Polygon);
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_EQ(bars[1].xy, (std::vector<float>{50, 550, 200, 550, 200, 575, 50, 575}));
  EXPECT_FALSE(bars[1].state.texturing);
  ExpectColour(bars[1], 0, 0.4f, 0.2f, 1);
  EXPECT_TRUE(recorder->state.texturing);
}

TEST_F(DrawingTest, MenuBackgroundDrawsQuartersGhostsForegroundAndMenuGhostInOrder) {
  SpookTimer[0] = 51;    // shown at 50 after one unit
  SpookTimer[1] = 2000;  // hidden
  SpookTimer[2] = 12;    // shown at 10, half faded in
  SpookTimer[3] = 2000;
  SpookX[0] = 20;
  SpookX[2] = 100;
  ChatterTimer = 1000;
  UpdateMenuBackground();

  const std::vector<uint32_t> order = QuadTextures();
  // Later quads cover earlier ones, so this order puts a glow behind its ghost, and the foreground
  // over the decorative ghosts but under the menu ghost. Ghosts 1 and 3 are hidden and add
  // nothing.
  const std::vector<uint32_t> expected = {
      MenuTextures[MenuQuarterTopLeft].glName,    MenuTextures[MenuQuarterTopRight].glName,
      MenuTextures[MenuQuarterBottomLeft].glName, MenuTextures[MenuQuarterBottomRight].glName,
      MenuGlowTextures[SpookGlow].glName,         HorrorFrames[32].glName,
      MenuGlowTextures[SpookGlow].glName,         GhostFrames[32].glName,
      MenuTextures[MenuForeground].glName,        MenuGlowTextures[DriftingGhostGlow].glName,
      MenuTextures[MenuGhostPicture].glName};
  EXPECT_EQ(order, expected);

  const auto quads = recorder->Of(DrawRecorder::Op::TexturedQuad);
  ASSERT_EQ(quads.size(), expected.size());
  // The top left quarter reaches one unit past the middle, to 401 and 301, and so overlaps the
  // bottom right one, which begins at 400, 300.
  ExpectQuad(quads[0].xy, 0, 0, 401, 301);
  ExpectQuad(quads[3].xy, 400, 300, 400, 300);
  // The timer also sets the height. At 50 the first ghost stands at y 50 - 100 = -50 and its glow
  // at 50 / 4 - 150 = -137.5. Ghost 2, at 10, stands at 10 / 8 = 1.25 with its glow 50 above that.
  ExpectQuad(quads[4].xy, 20 - 150, 50 / 4.0f - 150, 350, 350);
  // The glows are finished pictures, drawn as they are, blended.
  EXPECT_FALSE(quads[4].state.smooth);
  EXPECT_TRUE(quads[4].state.blending);
  EXPECT_FALSE(quads[4].state.alphaTest);
  ExpectQuad(quads[5].xy, 20 - 100, 50 - 100, 400, 400);
  ExpectColour(quads[5], 1, 1, 1, 0.5f);
  ExpectQuad(quads[6].xy, 100 - 150, 10 / 8.0f - 50, 300, 300);
  ExpectQuad(quads[7].xy, 0, 10 / 8.0f, 200, 200);
  ExpectColour(quads[7], 0.5f, 0.5f, 0.5f, 0.25f);
  ExpectQuad(quads[8].xy, 0, 0, 401, 301);

  const MenuGhost* ghost = MenuGhostOrNull();
  ASSERT_NE(ghost, nullptr);
  // The ghost is read after the update, so the frame must have been drawn with its new position.
  // Its glow reaches 100 beyond the picture on all sides: 300 + 2 * 100 = 500.
  const float g = ghost->y + 20 * ghost->bob;
  ExpectQuad(quads[9].xy, ghost->x - 100, g - 100, 500, 500);
  EXPECT_FALSE(quads[9].state.smooth);
  ExpectQuad(quads[10].xy, ghost->x, g, 300, 300);
  ExpectColour(quads[10], 1, 1, 1, 0.7f);
  EXPECT_FLOAT_EQ(recorder->state.colour[3], 1.0f);
}

// The quarters are drawn once at the drawn size and kept in tiles; the next
// frames draw the tiles, until the drawn size changes.
TEST_F(DrawingTest, MenuQuartersAreDrawnOnceAndKept) {
  const Texture& topLeft = MenuTextures[MenuQuarterTopLeft];
  auto frame = [&] {
    recorder->calls.clear();
    UpdateMenuBackground();
    return std::pair{QuadsOf(topLeft).size(), recorder->Of(DrawRecorder::Op::CopyScreen).size()};
  };
  const auto tiles = size_t(TilesX) * TilesY;
  // The first frame draws the quarter and copies one piece of the screen for each tile; the second
  // uses the tiles and does neither.
  EXPECT_EQ(frame(), (std::pair<size_t, size_t>{1, tiles}));
  EXPECT_EQ(frame(), (std::pair<size_t, size_t>{0, 0}));
  EXPECT_EQ(QuadsOf(MenuTextures[MenuForeground]).size(), 1u) << "what stands in front of the ghosts is drawn";

  const uint32_t width = ScreenWidth, height = ScreenHeight;
  // A new size makes the kept tiles stale, so one frame draws the quarter afresh and the next does
  // not. The size is global and is put back at the end.
  ScreenWidth = 960, ScreenHeight = 720;
  EXPECT_EQ(frame().first, 1u);
  EXPECT_EQ(frame().first, 0u);
  ScreenWidth = width, ScreenHeight = height;
}

TEST_F(DrawingTest, MenuBackgroundWithoutSmoothGraphicsHasNoGlows) {
  Settings.smoothGraphics = 0;
  SpookTimer[0] = 51;
  for (int i = 1; i < SpookCount; ++i) SpookTimer[i] = 2000;
  ChatterTimer = 1000;
  UpdateMenuBackground();
  for (const Texture& glow : MenuGlowTextures) EXPECT_TRUE(QuadsOf(glow).empty());
  EXPECT_EQ(QuadsOf(HorrorFrames[32]).size(), 1u);
}

TEST_F(DrawingTest, DecorativeGhostsFadeInAndOut) {
  struct Case {
    float timer;  // before the frame's countdown of one unit
    float opacity;
  };
  // The cases fit a slope of 1/20 a unit from both ends of the range 0 to 100. After the
  // countdown, 10 gives 10 / 20 = 0.5, 50 is full, 90 gives (100 - 90) / 20 = 0.5 and 99.5 gives
  // 0.5 / 20 = 0.025.
  for (Case c : {Case{11, 0.5f}, Case{51, 1}, Case{91, 0.5f}, Case{100.5f, 0.025f}}) {
    SCOPED_TRACE(c.timer);
    recorder->calls.clear();
    SpookTimer[0] = c.timer;
    for (int i = 1; i < SpookCount; ++i) SpookTimer[i] = 2000;
    ChatterTimer = 1000;
    UpdateMenuBackground();
    const DrawRecorder::Call* ghost = LastQuadOf(HorrorFrames[32]);
    ASSERT_NE(ghost, nullptr);
    // The fade scales the colour as well as the alpha, and the alpha is half of it: a full ghost
    // has colour 1 and alpha 0.5.
    ExpectColour(*ghost, c.opacity, c.opacity, c.opacity, c.opacity / 2);
  }
}

TEST_F(DrawingTest, CountdownsRestartWithinTheirRanges) {
  // One restart tries a single value of a range, so it is repeated, with the timers set to zero in
  // each round to force the next restart.
  for (int round = 0; round < 50; ++round) {
    for (int i = 0; i < SpookCount; ++i) SpookTimer[i] = 0;
    ChatterTimer = 0;
    UpdateMenuBackground();
    EXPECT_GE(SpookX[0], -150);
    EXPECT_LE(SpookX[0], 99);
    for (int i = 1; i < SpookCount; ++i) {
      EXPECT_GE(SpookX[i], -50);
      EXPECT_LE(SpookX[i], 299);
      EXPECT_LT(SpookTimer[i], 2000);
    }
    EXPECT_GE(ChatterTimer, 200);
    EXPECT_LT(ChatterTimer, 2200);
  }
}

TEST_F(DrawingTest, MenuGhostIsMadeOnceAndDriftsAtDoubleSpeed) {
  for (int i = 0; i < SpookCount; ++i) SpookTimer[i] = 2000;
  ChatterTimer = 2000;
  UpdateMenuBackground();
  MenuGhost* ghost = MenuGhostOrNull();
  ASSERT_NE(ghost, nullptr);
  const float x = ghost->x;
  const float y = ghost->y;
  UpdateMenuBackground();
  EXPECT_EQ(MenuGhostOrNull(), ghost);
  // Two steps of speed 1 toward point 1 at (700, 50).
  EXPECT_NEAR(std::abs(ghost->x - x) + std::abs(ghost->y - y), 2.0f, 1e-3f);
  EXPECT_NEAR(ghost->phase, 0.2f, 1e-5f);
}

struct PanelCase {
  uint32_t state;
  int overlay;
  bool knobs;
};

TEST_F(DrawingTest, MenuPanelDrawsTheOverlayOfEachScreen) {
  for (PanelCase c : {PanelCase{2, 18, true}, PanelCase{15, 18, true}, PanelCase{3, 15, false}, PanelCase{5, 17, false},
                      PanelCase{16, 19, false}, PanelCase{17, 16, false}}) {
    SCOPED_TRACE(c.state);
    recorder->calls.clear();
    GameState = c.state;
    // The two volumes cover both ends of a knob's travel: 1 puts the knob at x 565 and 0 at x 350.
    // It is 10 wide, so the centres are 570 and 355.
    EffectsVolume = 1;
    MusicVolume = 0;
    DrawMenuPanel();
    const auto quads = recorder->Of(DrawRecorder::Op::TexturedQuad);
    // The options also draw their way on to the further pages.
    ASSERT_EQ(quads.size(), c.knobs ? 5u : 2u);
    EXPECT_EQ(quads[0].state.boundTexture, MenuTextures[MenuPanel].glName);
    ExpectColour(quads[0], 1, 1, 1, 1);
    EXPECT_EQ(quads[1].state.boundTexture, MenuTextures[c.overlay].glName);
    ExpectQuad(quads[1].xy, 200, 100, 400, 400);
    ExpectColour(quads[1], 1, 0.9f, 0.1f, 1);
    if (c.knobs) {
      ExpectQuad(quads[2].xy, 565, 195, 10, 40);
      ExpectQuad(quads[3].xy, 350, 250, 10, 40);
      EXPECT_EQ(quads[3].state.boundTexture, DigitTextures[0].glName);
      ExpectColour(quads[3], 1, 0.9f, 0.1f, 1);
      EXPECT_EQ(quads[4].state.boundTexture, OptionTextures[MoreOptionsPicture].glName);
      ExpectQuad(quads[4].xy, 240, 450, 320, 50);
    }
  }
}

TEST_F(DrawingTest, OptionsMarkTheChosenGraphicsMode) {
  // The overlay draws a round button in each graphics row at x 270; the
  // chosen row's button gets a filled mark in the overlay's colour.
  for (const auto& [smooth, y] : {std::pair<uint8_t, float>{1, 375}, {0, 425}}) {
    SCOPED_TRACE(int(smooth));
    recorder->calls.clear();
    GameState = StateOptions;
    Settings.smoothGraphics = smooth;
    DrawMenuPanel();
    // The dimmed main menu items come first.
    const auto polygons = recorder->Of(DrawRecorder::Op::Polygon);
    ASSERT_EQ(polygons.size(), 2u);
    const std::vector<DrawRecorder::Call> marks(polygons.begin() + 1, polygons.end());
    // The corners are summed and divided by four to find the mark's centre. The limit of 6 on |dx|
    // + |dy| keeps all corners inside a diamond that reaches 6 units from that centre.
    float cx = 0, cy = 0;
    for (size_t i = 0; i < marks[0].xy.size(); i += 2) {
      cx += marks[0].xy[i];
      cy += marks[0].xy[i + 1];
      EXPECT_LE(std::abs(marks[0].xy[i] - 270) + std::abs(marks[0].xy[i + 1] - y), 6.0f);
    }
    EXPECT_FLOAT_EQ(cx / 4, 270);
    EXPECT_FLOAT_EQ(cy / 4, y);
    ExpectColour(marks[0], 1, 0.9f, 0.1f, 1);
    EXPECT_FALSE(marks[0].state.texturing);
    EXPECT_TRUE(recorder->state.texturing);
  }
  Settings.smoothGraphics = 1;
}

TEST_F(DrawingTest, GameMenuShowsOnlyRealMedals) {
  GameState = StateGameMenu;
  // Rows do not close up. Chapters 0 and 2 show their medals at y 250 and 350, and the place
  // between them stays empty because 7 is no medal.
  ChapterProgress[0].bestMedal = 3;
  ChapterProgress[1].bestMedal = 7;  // a damaged save
  ChapterProgress[2].bestMedal = 1;
  DrawMenuPanel();
  const auto quads = recorder->Of(DrawRecorder::Op::TexturedQuad);
  ASSERT_EQ(quads.size(), 4u);
  EXPECT_EQ(quads[2].state.boundTexture, MenuTextures[MedalPicture(3)].glName);
  ExpectQuad(quads[2].xy, 500, 250, 45, 45);
  ExpectColour(quads[2], 1, 1, 1, 1);
  EXPECT_EQ(quads[3].state.boundTexture, MenuTextures[MedalPicture(1)].glName);
  ExpectQuad(quads[3].xy, 500, 350, 45, 45);

  recorder->calls.clear();
  ChapterProgress[0].bestMedal = -1;
  ChapterProgress[2].bestMedal = 0;
  DrawMenuPanel();
  EXPECT_EQ(recorder->Of(DrawRecorder::Op::TexturedQuad).size(), 2u);
}

TEST_F(DrawingTest, ChapterResultShowsPassMedalAndCharges) {
  GameState = StateChapterResult;
  // Level 20 belongs to entry 1, and level 30 in a later test to entry 2: the number divided by
  // 10, less one.
  LevelNumber = 20;
  ChapterProgress[1].lastMedal = 2;
  ChapterProgress[1].lastCharges = 5;
  ChapterProgress[1].bestCharges = 8;
  DrawChapterResult();
  EXPECT_EQ(recorder->calls[0].op, DrawRecorder::Op::Clear);
  const auto quads = recorder->Of(DrawRecorder::Op::TexturedQuad);
  ASSERT_EQ(quads.size(), 4u);
  EXPECT_EQ(quads[0].state.boundTexture, MenuTextures[ChapterResultPicture(1)].glName);
  ExpectQuad(quads[0].xy, 200, 100, 400, 400);
  ExpectColour(quads[0], 1, 1, 0.5f, 1);
  EXPECT_EQ(quads[1].state.boundTexture, MenuTextures[MedalPicture(2)].glName);
  // On the screen's middle, as the picture and the lines under it are.
  ExpectQuad(quads[1].xy, 325, 250, 150, 150);
  ExpectColour(quads[1], 1, 1, 1, 1);
  // The last charges, 5, stand above the best, 8. The number itself picks the digit texture, so it
  // has to lie from 0 to 9.
  EXPECT_EQ(quads[2].state.boundTexture, DigitTextures[5].glName);
  // One under the other, in their frames of the picture.
  ExpectQuad(quads[2].xy, 495, 405, 30, 40);
  ExpectColour(quads[2], 1, 1, 0.5f, 1);
  EXPECT_EQ(quads[3].state.boundTexture, DigitTextures[8].glName);
  ExpectQuad(quads[3].xy, 495, 455, 30, 40);
  EXPECT_EQ(ResultAxisX, 400.0f);
  // The screen says what the better medals need, as the chapter's end gives them.
  EXPECT_EQ(MedalsLine(), "Серебро — от 3 зарядов воды, золото — от 7");
}

// While another panel is open over the main menu, the main menu's items are
// dimmed (a blended black over their plaque, whatever the graphics mode);
// the main menu itself and the pause screens over play dim nothing.
TEST_F(DrawingTest, MainMenuItemsAreDimmedBehindAnotherPanel) {
  for (uint8_t smooth : {1, 0}) {
    Settings.smoothGraphics = smooth;
    for (int32_t state : {StateOptions, StateContinue, StateGameMenu, StatePauseMenu, StatePauseOptions}) {
      SCOPED_TRACE(state);
      recorder->calls.clear();
      GameState = state;
      DrawMenuPanel();
      const auto polygons = recorder->Of(DrawRecorder::Op::Polygon);
      // Other polygons can be in the list, such as the mark of the graphics mode, so the shade is
      // known by its place: corner 0 is the plaque's left top and corner 2, at indexes 4 and 5,
      // its right bottom. Emptiness and size are tested first, so nothing is read past the end.
      const bool dimmed = !polygons.empty() && polygons[0].xy.size() == 8 && polygons[0].xy[0] == MainPlaque.left &&
                          polygons[0].xy[1] == MainPlaque.top && polygons[0].xy[4] == MainPlaque.right &&
                          polygons[0].xy[5] == MainPlaque.bottom;
      EXPECT_EQ(dimmed, ShowsMenuBackground(state));
      if (dimmed) {
        EXPECT_TRUE(polygons[0].state.blending);
        EXPECT_FALSE(polygons[0].state.texturing);
        ExpectColour(polygons[0], 0, 0, 0, InactiveItemsShade);
      }
    }
  }
  Settings.smoothGraphics = 1;
}

TEST_F(DrawingTest, ChapterResultNeverIndexesWithBadValues) {
  LevelNumber = 30;
  ChapterProgress[2] = {};
  // All three values are out of range: medal 4, ten charges where the digits end at 9, and -1.
  // They are left out and the chapter's picture is drawn alone.
  ChapterProgress[2].lastMedal = 4;
  ChapterProgress[2].lastCharges = 10;
  ChapterProgress[2].bestCharges = -1;
  DrawChapterResult();
  EXPECT_EQ(QuadTextures(), std::vector<uint32_t>{MenuTextures[ChapterResultPicture(2)].glName});

  recorder->calls.clear();
  LevelNumber = 0;  // no chapter at all: only the cleared screen
  DrawChapterResult();
  ASSERT_EQ(recorder->calls.size(), 1u);
  EXPECT_EQ(recorder->calls[0].op, DrawRecorder::Op::Clear);
}

TEST_F(DrawingTest, MissingPicturesDrawNothingButScreensStillWork) {
  ForgetTextureNames();
  GameState = StateGameMenu;
  ChapterProgress[0].bestMedal = 2;
  Frame();
  Frame();
  EXPECT_TRUE(recorder->Of(DrawRecorder::Op::TexturedQuad).empty());
  // The click is matched against places on the screen, not against pictures, so the row works
  // without any texture.
  Click(300, 210);  // training row
  EXPECT_EQ(NextState, StatePlaying);
}

}  // namespace
