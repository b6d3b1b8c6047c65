#include "tests/web/draw_cases/cases.h"

#include <sys/stat.h>

#include <functional>
#include <memory>
#include <string>

#include "core/settings.h"
#include "game/frame.h"
#include "gfx/draw.h"
#include "gfx/font.h"
#include "gfx/text.h"
#include "gfx/texture.h"
#include "testkit/simulation.h"
#include "tests/support/bmp_file.h"

namespace {

constexpr int Width = 800, Height = 600;

// A round sprite with a soft rim and a patch of light (colour without alpha)
// beside it, the rest empty, so that its content is a part of the picture;
// a picture whose alpha steps across the alpha test's 0.05 (red 12 is 0.047,
// 13 is 0.051); and an opaque picture of colour steps.
Texture Sprite, Steps, Tile;
std::string Scratch = ".";

uint32_t SpriteAlpha(int x, int y) {
  const int d = (x - 30) * (x - 30) + (y - 36) * (y - 36);
  return d < 120 ? 0xFF0000u : d < 200 ? 0x300000u : d < 260 ? 0x080000u : 0u;
}

uint32_t SpriteColour(int x, int y) {
  if (x >= 46 && x < 50 && y >= 20 && y < 23) return 0x203040u;
  if (!SpriteAlpha(x, y)) return 0u;
  return uint32_t((x * 37 + y * 11) & 0xFF) << 16 | uint32_t(x * 5) << 8 | uint32_t(y * 4);
}

// Pictures near the scale the game draws its own, so that the edge clamping
// of WebGL (the edge texel instead of a black border) touches at most the
// outermost pixel of a picture with opaque edges.
bool LoadPictures(const std::string& folder) {
  static bool loaded = false;
  if (loaded) return Sprite.glName && Steps.glName && Tile.glName;
  loaded = true;
  const std::string at = folder + "/draw_case_";
  testbmp::Write(at + "sprite.bmp", testbmp::Make24(64, 64, SpriteColour));
  testbmp::Write(at + "sprite_a.bmp", testbmp::Make24(64, 64, SpriteAlpha));
  testbmp::Write(at + "steps.bmp", testbmp::Make24(64, 64, [](int x, int y) {
                   return 0x204080u + uint32_t(x / 8 * 0x100000 + y / 8 * 0x1000);
                 }));
  testbmp::Write(at + "steps_a.bmp", testbmp::Make24(64, 64, [](int x, int y) {
                   return uint32_t((x / 8 + y / 8) % 4 == 0 ? 12 : 13 + 30 * (x / 8 % 3)) << 16;
                 }));
  testbmp::Write(at + "tile.bmp", testbmp::Make24(64, 64, [](int x, int y) {
                   return uint32_t(x * 4) << 16 | uint32_t(y * 4) << 8 | uint32_t((x / 8 ^ y / 8) & 1) * 0xC0;
                 }));
  return LoadTexture((at + "sprite.bmp").c_str(), Sprite, (at + "sprite_a.bmp").c_str()) &&
         LoadTexture((at + "steps.bmp").c_str(), Steps, (at + "steps_a.bmp").c_str()) &&
         LoadTexture((at + "tile.bmp").c_str(), Tile, "");
}

// Two colours under the pictures, so that blending shows on both.
void Background() {
  SetTexturing(false);
  SetBlending(false);
  SetAlphaTest(false);
  SetColour(51 / 255.0f, 102 / 255.0f, 153 / 255.0f, 1);
  FillRect(0, 0, Width, Height);
  SetColour(0.9f, 0.8f, 0.1f, 1);
  FillRect(400, 0, 800, 300);
  SetWhite();
}

// Sprites at fractional places and sizes, mirrored, flipped, tinted and faded.
void Sprites() {
  struct Placed {
    float x, y, w, h;
    float colour[4];
  };
  const Placed placed[] = {
      {10.3f, 20.7f, 128, 128, {1, 1, 1, 1}},
      {300.5f, 100.25f, -153.6f, 153.6f, {1, 1, 1, 1}},   // mirrored, scaled
      {500.1f, 400.9f, 97.3f, -48.65f, {0, 0, 0, 0.5f}},  // flipped: a shadow
      {600, 50, 200, 200, {0.33f, 0.4f, 0.44f, 0.1f}},    // faint
      {420, 330, 64, 64, {0.8f, 0.6f, 0.4f, 1}},          // texture times colour
      {731.3f, 555.5f, -100, -100, {1, 1, 1, 1}},         // both, past the edge
      {150.5f, 350.5f, 300, 240, {1, 1, 1, 0.75f}},
  };
  for (const Placed& p : placed) {
    SetColour(p.colour[0], p.colour[1], p.colour[2], p.colour[3]);
    DrawTexture(Sprite, p.x, p.y, p.w, p.h);
  }
  SetWhite();
}

void StepsAndTile() {
  DrawTexture(Tile, 20, 320, 96, 96);
  DrawTexture(Tile, 780.5f, 20.5f, -80, 70);
  SetAlphaState();
  DrawTexture(Steps, 40, 40, 96, 80);
  SetColour(0.5f, 1, 0.25f, 0.6f);
  DrawTexture(Steps, 450.25f, 320.75f, -100, 90);
  SetWhite();
}

// Flat polygons, opaque and see-through, and a copy of the screen drawn back.
void FlatAndCopy() {
  SetTexturing(false);
  SetBlending(true);
  SetColour(0.5f, 0, 0, 0.5f);
  FillQuad(100.5f, 100, 700, 150.5f, 650, 500, 50, 450.25f);
  SetBlending(false);
  SetColour(0.1f, 0.9f, 0.3f, 1);
  FillRect(600.5f, 420.5f, 780.25f, 590.75f);
  SetWhite();
  static Texture copy;
  if (!copy.glName) copy.glName = Draw().CreateTexture();
  SetTexturing(true);
  Draw().BindTexture(copy.glName);
  Draw().SetTextureClamp(true);
  Draw().CopyScreenToTexture(0, 0, 256, 256);
  DrawTexture(copy, 500, 20, 256, 256);
}

// Lines of the game's font at several heights over both colours, plain and
// shadowed, tinted and faded.
void TextLines() {
  DrawText("Уровень пройден", 20, 20, 40, TextAlign::Left, 1, 1, 1);
  DrawTextShadowed("Level cleared «№ 3» — 1×2…", 780, 90, 32, TextAlign::Right, 1, 0.85f, 0.4f);
  DrawText("Осталось: 12 · Esc, Enter", 400, 250, 18, TextAlign::Centre, 0.3f, 1, 0.5f, 0.7f);
  DrawTextShadowed("replay", 420, 420, 12, TextAlign::Left, 1, 1, 1);
  DrawText("Ёё°?", 100, 450, 120, TextAlign::Left, 0.9f, 0.2f, 0.2f);
}

// A frame of the training a few frames after its start, and one more frame
// with smooth graphics off, from the game's data.
std::unique_ptr<Simulation> Game;

bool PlayFrame(bool smooth) {
  struct stat data;
  if (stat("Data", &data) != 0) return false;
  if (!Game) {
    Game = std::make_unique<Simulation>(SimulationSetup{33, Width, Height, SimulationDrawing::OpenGl});
    Game->Boot();
    Game->StartLevel(0, 3);
  }
  Settings.smoothGraphics = smooth;
  Settings.rebuildBackground = 1;
  Game->Step(3);
  return GameState == StatePlaying;
}

// A picture of known pictures over the two-coloured background.
bool Known(bool smooth, void (*draw)()) {
  if (!LoadPictures(Scratch)) return false;
  Settings.smoothGraphics = smooth;
  Draw().SetBaseState(Width, Height);
  SetAlphaState();
  ClearScreen();
  Background();
  draw();
  return true;
}

bool Text(bool smooth) {
  struct stat data;
  return stat("Data", &data) == 0 && LoadFont() && Known(smooth, TextLines);
}

struct Case {
  const char* name;
  std::function<bool()> draw;
};

const Case Cases[] = {
    {"sprites-smooth", [] { return Known(true, Sprites); }},
    {"sprites-pixels", [] { return Known(false, Sprites); }},
    {"steps-smooth", [] { return Known(true, StepsAndTile); }},
    {"steps-pixels", [] { return Known(false, StepsAndTile); }},
    {"flat-and-copy", [] { return Known(true, FlatAndCopy); }},
    {"text-smooth", [] { return Text(true); }},
    {"text-pixels", [] { return Text(false); }},
    {"play-smooth", [] { return PlayFrame(true); }},
    {"play-pixels", [] { return PlayFrame(false); }},
};

}  // namespace

int DrawCaseCount() { return int(sizeof Cases / sizeof Cases[0]); }

const char* DrawCaseName(int index) { return index >= 0 && index < DrawCaseCount() ? Cases[index].name : ""; }

bool DrawCase(int index, const char* scratchFolder, std::vector<uint8_t>& rgba) {
  Scratch = scratchFolder;
  if (index < 0 || index >= DrawCaseCount() || !Cases[index].draw()) return false;
  FlushDrawing();
  rgba.assign(size_t(Width) * Height * 4, 0);
  Draw().ReadPixels(0, 0, Width, Height, rgba.data());
  return true;
}
