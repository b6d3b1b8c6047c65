// A handheld's screen, 1280 x 800: every line of text the game writes on
// every screen is at least 9 pixels tall there, and none runs off the
// screen. Measured from the recorded drawing: each line's glyphs are quads
// of the font's atlas, so a glyph's drawn rectangle is its part of the quad.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/frame_clock.h"
#include "core/input_device.h"
#include "core/screen_info.h"
#include "game/editor_screen.h"
#include "game/input.h"
#include "game/key_binding.h"
#include "game/level_flow.h"
#include "game/options_pages.h"
#include "game/still_picture.h"
#include "gfx/font.h"
#include "gfx/texture_arrays.h"
#include "platform/keys.h"
#include "platform/language.h"
#include "save/progress.h"
#include "testkit/draw_recorder.h"
#include "testkit/simulation.h"
#include "tests/support/built_data.h"
#include "world/level.h"

namespace {

constexpr float ScreenW = 1280;
constexpr float ScreenH = 800;
// The 800 x 600 picture kept 4:3 on the screen: it is as tall as the screen.
constexpr float Scale = ScreenH / 600;
constexpr float SmallestPixels = 9;

// One line of text as drawn: the quads of the font's atlas of one DrawText.
struct Line {
  float capPixels = 0;   // the tallest glyph's height on the screen
  float linePixels = 0;  // the height the line was set in
  float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
};

std::vector<Line> LinesOf(const DrawRecorder& recorder) {
  std::vector<Line> lines;
  uint32_t last = 0;
  for (const DrawRecorder::Call& call : recorder.calls) {
    if (call.op != DrawRecorder::Op::TexturedQuad || call.state.textLine == 0) continue;
    const float x = call.xy[0], y = call.xy[1], w = call.xy[2], h = call.xy[3];
    if (call.state.textLine != last) lines.emplace_back();
    last = call.state.textLine;
    Line& line = lines.back();
    const float glyphTop = y + (1 - call.part.v1) * h;
    const float glyphBottom = y + (1 - call.part.v0) * h;
    line.capPixels = std::max(line.capPixels, (glyphBottom - glyphTop) * Scale);
    line.linePixels = h * float(Font.lineHeight) / float(Font.atlasHeight) * Scale;
    line.left = std::min(line.left, x + call.part.u0 * w);
    line.right = std::max(line.right, x + call.part.u1 * w);
    line.top = std::min(line.top, glyphTop);
    line.bottom = std::max(line.bottom, glyphBottom);
  }
  return lines;
}

struct Box {
  float left, top, right, bottom;
};

bool Overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The training's panel pictures as drawn: each quad's part that is not empty.
std::vector<Box> PanelsOf(const DrawRecorder& recorder) {
  const uint32_t panels[] = {MenuTextures[TrainingPanel1].glName,       MenuTextures[TrainingPanel2].glName,
                             MenuTextures[TrainingPanel3].glName,       MenuTextures[TrainingPanel4].glName,
                             MenuTextures[TrainingPanel5].glName,       OptionTextures[TrainingKeysPanel1].glName,
                             OptionTextures[TrainingKeysPanel3].glName, OptionTextures[TrainingTouchPanel2].glName,
                             OptionTextures[TrainingTouchPanel3].glName};
  std::vector<Box> boxes;
  for (const DrawRecorder::Call& call : recorder.Of(DrawRecorder::Op::TexturedQuad)) {
    if (std::find(std::begin(panels), std::end(panels), call.state.boundTexture) == std::end(panels)) continue;
    const float x = call.xy[0], y = call.xy[1], w = call.xy[2], h = call.xy[3];
    boxes.push_back(
        {x + call.part.u0 * w, y + (1 - call.part.v1) * h, x + call.part.u1 * w, y + (1 - call.part.v0) * h});
  }
  return boxes;
}

// The assists' marks as drawn: their dark plates.
std::vector<Box> MarkPlatesOf(const DrawRecorder& recorder) {
  std::vector<Box> boxes;
  for (const DrawRecorder::Call& call : recorder.Of(DrawRecorder::Op::Polygon)) {
    if (call.state.colour[3] != 0.85f || call.state.colour[0] != 0.04f) continue;
    Box box{1e9f, 1e9f, -1e9f, -1e9f};
    for (size_t i = 0; i + 1 < call.xy.size(); i += 2) {
      box = {std::min(box.left, call.xy[i]), std::min(box.top, call.xy[i + 1]), std::max(box.right, call.xy[i]),
             std::max(box.bottom, call.xy[i + 1])};
    }
    boxes.push_back(box);
  }
  return boxes;
}

class SmallScreen : public testing::Test {
 protected:
  void SetUp() override {
    work_ = FolderWithBuiltData();
    if (!work_) GTEST_SKIP() << "level data not built";
    sim = std::make_unique<Simulation>(SimulationSetup{
        .screenWidth = uint32_t(ScreenW), .screenHeight = uint32_t(ScreenH), .drawing = SimulationDrawing::Recorder});
    sim->Boot();
    ASSERT_NE(FontAtlas.glName, 0u);
  }
  void TearDown() override {
    sim.reset();
    Language = GameLanguage::Russian;
    LastInputDevice = InputDevice::Keyboard;
    work_.reset();
  }

  // Draws the screen as it stands and checks its text.
  void Check(const std::string& what) {
    RedrawPicture();
    sim->Step();
    sim->Recorder()->calls.clear();
    RedrawPicture();
    sim->Step();
    const std::vector<Line> lines = LinesOf(*sim->Recorder());
    ++screens;
    for (const Line& line : lines) {
      // Lines of dashes and dots alone are no reading.
      if (line.capPixels < 0.4f * line.linePixels) continue;
      smallest = std::min(smallest, line.capPixels);
      std::ostringstream where;
      where << what << ": a line at (" << line.left << ", " << line.top << ")";
      EXPECT_GE(line.capPixels, SmallestPixels) << where.str();
      EXPECT_GE(line.left, 0) << where.str();
      EXPECT_LE(line.right, 800) << where.str();
      EXPECT_GE(line.top, 0) << where.str();
      EXPECT_LE(line.bottom, 600) << where.str();
    }
  }
  // The training's panels shown are chosen by where she stands and the
  // spirits left.
  static void PlaceHer(Player& her, float x, float y, int foes) {
    her.x = x;
    her.y = y;
    CurrentLevel->foesLeft = foes;
  }
  void Show(uint32_t screen, const std::string& what) {
    GameState = screen;
    NextState = 0;
    Fade = 0;
    Check(what);
  }

  std::unique_ptr<TempWorkDir> work_;
  std::unique_ptr<Simulation> sim;
  float smallest = 1e9f;
  int screens = 0;
};

TEST_F(SmallScreen, EveryTextIsNinePixelsTallAndOnTheScreen) {
  for (GameLanguage language : {GameLanguage::Russian, GameLanguage::English}) {
    for (InputDevice device : {InputDevice::Keyboard, InputDevice::Pad}) {
      Language = language;
      LastInputDevice = device;
      const std::string as = std::string(language == GameLanguage::English ? "en" : "ru") +
                             (device == InputDevice::Pad ? " pad " : " keys ");
      Show(StateMainMenu, as + "main menu");
      for (OptionsPage page : {OptionsPage::Sound, OptionsPage::Settings, OptionsPage::Keys, OptionsPage::Assists}) {
        ShownOptionsPage = page;
        Show(StateOptions, as + "options page " + std::to_string(int(page)));
        Show(StatePauseOptions, as + "pause options page " + std::to_string(int(page)));
      }
      AwaitedAction = 4;
      KeysPage.slot = device == InputDevice::Pad ? 2 : 0;
      ShownOptionsPage = OptionsPage::Keys;
      Show(StateOptions, as + "a key awaited");
      AwaitedAction = -1;
      ShownOptionsPage = OptionsPage::Sound;
      ChapterProgress[0].continueLevel = 4;
      Show(StateContinue, as + "continue");
      Show(StateGameMenu, as + "game menu");
      Show(StatePacks, as + "packs");
      Show(StateTimes, as + "times");
      Show(StateDeletePack, as + "delete pack");
      OpenEditor();
      Show(StateEditor, as + "editor");
      ChapterProgress[0].lastMedal = 2;
      ChapterProgress[0].lastCharges = 5;
      LevelNumber = 10;
      Show(StateChapterResult, as + "chapter result");

      sim->StartLevel(0, 9);
      Player* her = sim->PlayingPlayer();
      ASSERT_NE(her, nullptr);
      // Each of the training's panels, by where she stands and the spirits left.
      const struct {
        float x, y;
        int foes;
      } places[] = {{100, 500, 7}, {100, 100, 6}, {600, 100, 3}, {600, 100, 0}};
      for (const auto& p : places) {
        PlaceHer(*her, p.x, p.y, p.foes);
        Show(StatePlaying, as + "training panel at " + std::to_string(int(p.x)) + "," + std::to_string(p.foes));
      }
      // Every assist on, in large text: their marks stand clear of each panel.
      const GameConfig saved = Config;
      Config.gameSpeed = 60;
      Config.extraCourage = Config.practice = Config.largeText = true;
      for (const auto& p : places) {
        PlaceHer(*her, p.x, p.y, p.foes);
        const std::string what =
            as + "assists' marks by the panel at " + std::to_string(int(p.x)) + "," + std::to_string(p.foes);
        Show(StatePlaying, what);
        const std::vector<Box> panels = PanelsOf(*sim->Recorder());
        const std::vector<Box> marks = MarkPlatesOf(*sim->Recorder());
        EXPECT_FALSE(panels.empty()) << what;
        EXPECT_EQ(marks.size(), 3u) << what;
        for (const Box& mark : marks) {
          EXPECT_TRUE(mark.left >= 0 && mark.right <= 800 && mark.top >= 0 && mark.bottom <= 600)
              << what << ": a mark at (" << mark.left << ", " << mark.top << ")";
          for (const Box& panel : panels)
            EXPECT_FALSE(Overlap(mark, panel)) << what << ": a mark at (" << mark.left << ", " << mark.top << ")";
        }
      }
      Config = saved;
      sim->StartLevel(1, 3);
      Show(StatePlaying, as + "level 1");
      Show(StatePauseMenu, as + "pause");
      Show(StateLeaveLevel, as + "leave level");
    }
  }
  // Said, for the record of what the smallest text is.
  std::cout << screens << " screens drawn; the smallest line's tallest glyph is " << smallest << " px\n";
}

// Large text reaches the lines the training writes into its panels (the
// keys in use, the controller's ways): each is written taller, and two lines
// of one band stay apart.
TEST_F(SmallScreen, LargeTextWritesThePanelsLinesTaller) {
  Language = GameLanguage::English;
  sim->StartLevel(0, 9);
  Player* her = sim->PlayingPlayer();
  ASSERT_NE(her, nullptr);
  const struct {
    const char* what;
    InputDevice device;
    float x, y;
    int foes;
  } cases[] = {
      {"the walking keys", InputDevice::Keyboard, 100, 500, 7},
      {"the throwing key", InputDevice::Keyboard, 100, 100, 6},
      {"the stick", InputDevice::Pad, 100, 500, 7},
      {"the throwing button", InputDevice::Pad, 100, 100, 6},
      {"the buttons under the last panel", InputDevice::Pad, 600, 100, 0},
  };
  // Other keys than the pictures name, so that the keys are written.
  KeyBindings[vk::Left] = BindNone;
  KeyBindings['J'] = BindLeft;
  KeyBindings[vk::Space] = BindNone;
  KeyBindings['E'] = BindThrow;
  const GameConfig saved = Config;
  for (const auto& c : cases) {
    LastInputDevice = c.device;
    PlaceHer(*her, c.x, c.y, c.foes);
    std::vector<Line> sizes[2];
    for (bool large : {false, true}) {
      Config.largeText = large;
      Show(StatePlaying, std::string(c.what) + (large ? " in large text" : ""));
      sizes[large] = LinesOf(*sim->Recorder());
    }
    ASSERT_FALSE(sizes[0].empty()) << c.what;
    ASSERT_EQ(sizes[0].size(), sizes[1].size()) << c.what;
    for (size_t i = 0; i < sizes[0].size(); ++i) {
      EXPECT_GT(sizes[1][i].capPixels, sizes[0][i].capPixels) << c.what << ", line " << i;
      if (i > 0) {
        EXPECT_LE(sizes[1][i - 1].bottom, sizes[1][i].top) << c.what << ", line " << i;
      }
    }
  }
  Config = saved;
  InstallKeyBindings();
}

}  // namespace
