/*
 * Draws the heads-up panel and the training panels through a recorder and checks which textures
 * landed where, in which colour and in which order. The fixture gives each texture a fixed number,
 * so an expected list reads as panels and digits. Level 0 brings the training panels, chosen by
 * her position and the foes left; other levels show the number panels. Key bindings, the input
 * device, the fade and the pulses are globals that the drawing reads, so tests set them first.
 * Recorded calls pile up and must be cleared before a second drawing is checked.
 */
#include "core/input_device.h"
#include "game/frame.h"
#include "game/hud.h"
#include "game/input.h"
#include "game/level_flow.h"
#include "game/menu_clicks.h"
#include "game/play.h"
#include "gfx/menu_layout.h"
#include "gfx/texture_arrays.h"
#include "platform/keys.h"
#include "play_fixture.h"
#include "world/level.h"

namespace {

using Call = DrawRecorder::Call;

// What a quad drew: texture name, rectangle and colour.
struct Drawn {
  uint32_t name;
  // Left, top, width and height, so {650, 5, 15, 25} ends at x 665.
  std::vector<float> rect;
  std::vector<float> colour;
  // Floats are compared exactly, so this suits fixed layouts; the pulse test, whose sizes are
  // computed, checks field by field with a tolerance.
  bool operator==(const Drawn&) const = default;
};

// GoogleTest finds this by argument-dependent lookup when a comparison fails, so it must stay in
// the namespace of Drawn.
void PrintTo(const Drawn& d, std::ostream* out) {
  *out << d.name << " @";
  for (float v : d.rect) *out << ' ' << v;
  *out << " colour";
  for (float v : d.colour) *out << ' ' << v;
}

class HudTest : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    FreshLevel();
    GameState = StatePlaying;
    // Just below 0 the fade counts as over and pulses run; at 0.5 they would stand still.
    Fade = -0.01f;
    // Digit i becomes 500 + i, so 503 in an expected list is a drawn 3. Menu textures follow the
    // same scheme from 700: 707 is index 7.
    for (int i = 0; i < 10; ++i) Named(DigitTextures[i], 500 + i);
    for (int i : {7, 8, 9, 10, 11, 12, 30}) Named(MenuTextures[i], 700 + i);
    Named(BlankTexture, 800);
    Named(OptionTextures[TrainingKeysPanel1], 903);
    Named(OptionTextures[TrainingKeysPanel3], 904);
    Named(OptionTextures[TrainingTouchPanel2], 905);
    Named(OptionTextures[TrainingTouchPanel3], 906);
    InstallKeyBindings();
  }
  void TearDown() override {
    // The bindings are global, so a test that moved a key would otherwise change the panels of the
    // tests after it.
    InstallKeyBindings();
    PlayFixture::TearDown();
  }

  // Keeps the drawing order, so comparing whole lists also checks what lies over what.
  std::vector<Drawn> DrawnQuads() const {
    std::vector<Drawn> result;
    for (const Call& call : Quads()) {
      const float* c = call.state.colour;
      result.push_back({call.state.boundTexture, call.xy, {c[0], c[1], c[2], c[3]}});
    }
    return result;
  }

  // At level 0 these three values choose the panel: (300, 450) with 6 foes gives the walking pair,
  // (300, 300) with 6 the throwing one.
  void Place(float x, float y, int32_t foes) {
    CurrentLevel->playingPlayer().x = x;
    CurrentLevel->playingPlayer().y = y;
    CurrentLevel->foesLeft = foes;
  }
};

const std::vector<float> White = {1, 1, 1, 1};
const std::vector<float> Black = {0, 0, 0, 1};
const std::vector<float> Orange = {1, 0.7f, 0.3f, 1};

// With other keys, a controller or a touch screen, the panels drawn are
// those without key names, and the keys in use are written over them.
TEST_F(HudTest, TrainingPanelsNameTheKeysInUse) {
  LevelNumber = 0;
  auto panels = [&](float x, float y) {
    recorder->calls.clear();
    Place(x, y, 6);
    DrawPlayField();
    std::vector<uint32_t> drawn;
    for (const Drawn& d : DrawnQuads()) drawn.push_back(d.name);
    return drawn;
  };
  EXPECT_TRUE(PicturesNameTheKeys());
  // Each ends with her numbers: the panel, courage 3 and water 3.
  EXPECT_EQ(panels(300, 450), (std::vector<uint32_t>{800, 800, 709, 710, 707, 503, 503}));

  // One moved key is enough to swap panel 709 for the nameless 903. The A key still walks left, so
  // the text lists it beside J, while panel 710 stays as it was.
  KeyBindings[vk::Left] = BindNone;
  KeyBindings['J'] = BindLeft;
  EXPECT_FALSE(PicturesNameTheKeys());
  EXPECT_EQ(panels(300, 450), (std::vector<uint32_t>{800, 800, 903, 710, 707, 503, 503}));
  EXPECT_EQ(TrainingWalkLines(),
            (std::vector<std::string>{"Вверх: Вверх, W   Вниз: Вниз, S", "Влево: A, J   Вправо: Вправо, D"}));
  EXPECT_EQ(TrainingThrowText(), "Пробел");

  InstallKeyBindings();
  KeyBindings[vk::Space] = BindNone;
  KeyBindings['E'] = BindThrow;
  // Higher up the throwing panel is due, and its nameless form is 904.
  EXPECT_EQ(panels(300, 300), (std::vector<uint32_t>{800, 904, 707, 503, 503}));
  EXPECT_EQ(TrainingThrowText(), "E");

  InstallKeyBindings();
  // The bindings are the default ones again, so the device alone brings the nameless panel here.
  LastInputDevice = InputDevice::Pad;
  EXPECT_EQ(panels(300, 450), (std::vector<uint32_t>{800, 800, 903, 710, 707, 503, 503}));
  EXPECT_EQ(TrainingWalkLines(), (std::vector<std::string>{"Крестовина или левый стик"}));
  EXPECT_EQ(TrainingThrowText(), "кнопка A");

  // A touch screen's panels speak of taps, never of the mouse.
  LastInputDevice = InputDevice::Touch;
  EXPECT_EQ(panels(300, 450), (std::vector<uint32_t>{800, 800, 903, 905, 707, 503, 503}));
  EXPECT_EQ(panels(300, 300), (std::vector<uint32_t>{800, 906, 707, 503, 503}));
  EXPECT_EQ(TrainingWalkLines(), (std::vector<std::string>{"Коснитесь места, куда ей идти"}));
  EXPECT_EQ(TrainingThrowText(), "касание духа");
  // TearDown above resets the bindings but not the device, so the test puts it back itself.
  LastInputDevice = InputDevice::Keyboard;
}

TEST_F(HudTest, LevelNumberOfOneAndTwoDigits) {
  CurrentLevel->playingPlayer().courage = 3;
  CurrentLevel->playingPlayer().charges = 4;
  LevelNumber = 7;
  DrawPlayField();
  std::vector<Drawn> expected = {{707, {100, 0, 100, 50}, White},
                                 {708, {600, 0, 100, 50}, White},
                                 {503, {130, 5, 15, 25}, Orange},
                                 {504, {165, 5, 15, 25}, Orange},
                                 {507, {650, 5, 15, 25}, Orange}};
  EXPECT_EQ(DrawnQuads(), expected);

  recorder->calls.clear();
  LevelNumber = 20;
  DrawPlayField();
  // The tens take the place of the single digit and the units go 15 further right: 20 is 502 at
  // 650, then 500 at 665.
  expected.back() = {502, {650, 5, 15, 25}, Orange};
  expected.push_back({500, {665, 5, 15, 25}, Orange});
  EXPECT_EQ(DrawnQuads(), expected);
  EXPECT_EQ(recorder->state.colour[0], 1.0f);
  // The digits are drawn with blue at 0.3, so 1 here shows that the colour was set back to white
  // afterwards.
  EXPECT_EQ(recorder->state.colour[2], 1.0f);
}

TEST_F(HudTest, NumbersThatAreNoSingleDigitAreNotDrawn) {
  LevelNumber = 5;
  CurrentLevel->playingPlayer().courage = 10;
  CurrentLevel->playingPlayer().charges = -1;
  // With both pulses running, their copies have to be left out too, not just the digits.
  CourageFlash = ChargeFlash = 0.2f;
  DrawHud();
  for (const Drawn& d : DrawnQuads()) EXPECT_TRUE(d.name == 707 || d.name == 708 || d.name == 505) << d.name;
  recorder->calls.clear();
  LevelNumber = 123;  // beyond two digits: the tens would be 12
  CurrentLevel->playingPlayer().courage = 1;
  DrawHud();
  // 650 is where the tens would stand.
  for (const Drawn& d : DrawnQuads()) EXPECT_NE(d.rect[0], 650.0f);
}

TEST_F(HudTest, PulsesShrinkOntoTheDigitsAndWaitForTheFade) {
  LevelNumber = 12;
  CurrentLevel->playingPlayer().courage = 2;
  CurrentLevel->playingPlayer().charges = 6;
  CourageFlash = 0.3f;
  LevelFlash = 0.5f;
  DrawHud();
  // One drawing takes 0.02 off a pulse, and the copy is sized from the lowered value: 0.28 moves
  // the left edge by 2.8, widens by 5.6 and leaves an alpha of 1 - 0.56.
  EXPECT_FLOAT_EQ(CourageFlash, 0.28f);
  EXPECT_FLOAT_EQ(LevelFlash, 0.48f);
  EXPECT_LT(ChargeFlash, 0.0f);  // resting below 0
  const std::vector<Drawn> quads = DrawnQuads();
  ASSERT_EQ(quads.size(), 9u);  // panels, 2 digits, 1 pulse, 2 level digits, 2 level pulses
  EXPECT_EQ(quads[4].name, 502u);
  EXPECT_NEAR(quads[4].rect[0], 130 - 2.8f, 1e-4);
  EXPECT_NEAR(quads[4].rect[2], 15 + 5.6f, 1e-4);
  EXPECT_NEAR(quads[4].colour[3], 1 - 0.56f, 1e-4);
  EXPECT_EQ(quads[7].name, 501u);
  // The level's copy grows to the left of each digit.
  EXPECT_NEAR(quads[7].rect[0], 650 - 19.2f, 1e-4);
  // Width grows by as much as the left edge moves, 0.48 * 40 = 19.2, so the right edge stays put;
  // the height grows evenly, 9.6 up and 9.6 down.
  EXPECT_NEAR(quads[7].rect[2], 15 + 19.2f, 1e-4);
  EXPECT_NEAR(quads[7].rect[1], 5 - 9.6f, 1e-4);
  EXPECT_NEAR(quads[7].rect[3], 25 + 19.2f, 1e-4);
  EXPECT_NEAR(quads[7].colour[3], 0.52f, 1e-4);
  EXPECT_EQ(quads[8].name, 502u);
  EXPECT_NEAR(quads[8].rect[0], 665 - 19.2f, 1e-4);

  recorder->calls.clear();
  Fade = 0.5f;
  DrawHud();
  EXPECT_FLOAT_EQ(LevelFlash, 0.48f);
  // Two panels, two digits and two level digits: during a fade no copies are drawn and the pulses
  // keep their values.
  EXPECT_EQ(DrawnQuads().size(), 6u);
}

// The pause menu's restart takes her courage to start the level over; the
// display goes on showing the courage she has, not a lost level's 0.
TEST_F(HudTest, ARestartShowsTheCourageSheHad) {
  LevelNumber = 5;
  Player& player = CurrentLevel->playingPlayer();
  player.courage = 2;
  GameState = StatePauseMenu;
  const MenuPlace restart = OnScreen(RestartItem);
  ClickPauseMenu(CentreX(restart), CentreY(restart));
  // Courage is already 0 here, so a 2 on the display cannot come from the player's current value.
  ASSERT_EQ(player.courage, 0);
  ASSERT_EQ(GameState, StatePlaying);
  auto courageDigit = [&] {
    recorder->calls.clear();
    DrawHud();
    // The exact rectangle picks the digit itself, since a pulse's copy is larger; 0 means nothing
    // was drawn there.
    for (const Drawn& d : DrawnQuads())
      if (d.rect == std::vector<float>{130, 5, 15, 25}) return d.name;
    return 0u;
  };
  EXPECT_EQ(courageDigit(), 502u);
  // A level lost to the creatures shows its 0.
  FadingOutcome = LevelOutcome::CourageGone;
  EXPECT_EQ(courageDigit(), 500u);
}

TEST_F(HudTest, TrainingPanels) {
  LevelNumber = 0;
  const std::vector<float> green = {0.5f, 1, 0.5f, 1};
  const std::vector<float> amber = {1, 0.8f, 0.5f, 1};
  const std::vector<float> blue = {0.5f, 0.7f, 1, 1};
  const std::vector<float> gold = {1, 0.9f, 0.5f, 1};
  struct Case {
    const char* name;
    float x, y;
    int32_t foes;
    std::vector<Drawn> quads;
  };
  // Her courage and water show on every panel, and where none is.
  const std::vector<Drawn> numbersLeft = {
      {707, {100, 0, 100, 50}, White}, {502, {130, 5, 15, 25}, Orange}, {507, {165, 5, 15, 25}, Orange}};
  // The same group 500 further right, for the case where panel 709 covers the upper left corner.
  const std::vector<Drawn> numbersRight = {
      {707, {600, 0, 100, 50}, White}, {502, {630, 5, 15, 25}, Orange}, {507, {665, 5, 15, 25}, Orange}};
  auto with = [](std::vector<Drawn> quads, const std::vector<Drawn>& numbers) {
    quads.insert(quads.end(), numbers.begin(), numbers.end());
    return quads;
  };
  // Case D is written out without the helper because its digits are gold like its panel, not
  // orange.
  const std::vector<Case> cases = {
      {"A", 300, 450, 6,
       with({{800, {-1, -1, 802, 302}, Black},
             {800, {450, 300, 400, 302}, Black},
             {709, {50, -50, 250, 300}, green},
             {710, {500, 250, 250, 300}, green}},
            numbersRight)},
      {"B", 300, 300, 6, with({{800, {450, -1, 402, 602}, Black}, {711, {500, 50, 250, 400}, amber}}, numbersLeft)},
      {"C", 500, 100, 2, with({{800, {-1, -1, 350, 602}, Black}, {712, {50, 100, 250, 300}, blue}}, numbersLeft)},
      {"D",
       500,
       500,
       0,
       {{800, {-1, -1, 350, 602}, Black},
        {730, {20, 50, 300, 350}, gold},
        {707, {100, 0, 100, 50}, White},
        {502, {130, 5, 15, 25}, gold},
        {507, {165, 5, 15, 25}, gold}}},
      {"player at x 400", 400, 500, 3, numbersLeft},
      {"upper left, foes not 6", 300, 400, 5, numbersLeft},
  };
  // The last panel points at her own courage and water, whatever they are.
  CurrentLevel->playingPlayer().courage = 2;
  // Courage 2 and water 7 are the 502 and 507 expected above; as they differ, swapped digits would
  // show.
  CurrentLevel->playingPlayer().charges = 7;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    recorder->calls.clear();
    Place(c.x, c.y, c.foes);
    DrawPlayField();
    EXPECT_EQ(DrawnQuads(), c.quads);
    EXPECT_EQ(recorder->state.colour[1], 1.0f);
  }
}

}  // namespace
