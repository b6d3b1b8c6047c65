/*
 * Gives play tests a small world to run in: a temporary working folder with the built-in level
 * set, a simulation whose drawing is recorded, and known values in the game's globals. SetUp
 * builds these in that order and TearDown undoes the texture names and registry numbers handed out
 * during the test before it drops the simulation and the folder. Level files written here name
 * pictures by the two numbers that SetUp registers.
 */
#include "play_fixture.h"

#include <fstream>

#include "core/settings.h"
#include "game/frame.h"
#include "game/hud.h"
#include "game/level_flow.h"
#include "game/run_state.h"
#include "gfx/texture.h"
#include "gfx/texture_arrays.h"
#include "save/progress.h"
#include "testkit/fake_platform.h"
#include "world/level.h"
#include "world/splash.h"

namespace {

void ResetGameGlobals() {
  ResetRunState();
  Settings.loading = 0;
  Settings.rebuildBackground = 0;
  FirstActivation = false;
  CourageFlash = ChargeFlash = LevelFlash = -1;
  // Frame 100 is past the last splash picture, 19, so no splash is drawn until a test sets one.
  Splash.speed = 30;
  Splash.frame = 100;
}

}  // namespace

void PlayFixture::SetUp() {
  folder_ = std::make_unique<TempWorkDir>();
  std::filesystem::create_directories(folder_->path() / "Data" / "Levels");
  std::filesystem::copy_file(ZEZAD_SOURCE_DIR "/data/levels/builtin.set",
                             folder_->path() / "Data" / "Levels" / "builtin.set");
  SimulationSetup setup;
  setup.drawing = SimulationDrawing::Recorder;
  sim = std::make_unique<Simulation>(setup);
  recorder = sim->Recorder();
  ResetGameGlobals();
  // Every frame is exactly one frame unit, the first one too.
  ClockStarted = true;
  LastTick = sim->Platform().now;
  // The pictures of the ghost and the player of WriteLevelWithGhost.
  TextureRegistry[12] = &PlayerFrames[82];
  TextureRegistry[232] = &GhostFrames[31];
  TextureCount = 737;
}

void PlayFixture::TearDown() {
  // Textures are globals that outlive the test, so a name left here would make them draw in the
  // next one.
  for (Texture* texture : named_) texture->glName = 0;
  for (PictureNumber number : registered_) TextureRegistry[number] = nullptr;
  ResetGameGlobals();
  sim.reset();
  folder_.reset();
}

PictureNumber PlayFixture::Registered(Texture& texture) {
  for (PictureNumber n = 1; n < PictureNumber(MaxTextures); ++n) {
    if (TextureRegistry[n] == &texture) return n;
  }
  // Numbering starts well above TextureCount (737). A texture already in the registry keeps its
  // number; otherwise two new ones get, say, 3000 and 3001.
  PictureNumber number = 3000;
  while (TextureRegistry[number] != nullptr) ++number;
  TextureRegistry[number] = &texture;
  registered_.push_back(number);
  return number;
}

Level& PlayFixture::FreshLevel() {
  // Pointers and references into the previous level dangle after this call.
  delete CurrentLevel;
  CurrentLevel = new Level;
  return *CurrentLevel;
}

void PlayFixture::WriteLevelWithGhost(int number) {
  const std::string file = number == 0 ? "training.it" : "lev" + std::to_string(number) + ".it";
  WriteLevelWithGhost(folder_->path() / "Data" / "Levels" / file);
}

void PlayFixture::WriteLevelWithGhost(const std::filesystem::path& file) {
  std::ofstream out(file);
  out << "1\n";
  for (int column = 0; column < 41; ++column) {
    for (int row = 0; row < 31; ++row) {
      // Each text line is one column of the grid. Column 40 and row 30 lie past the walls and are
      // written as 0.
      const bool wall = column == 0 || column == 39 || row == 0 || row == 29;
      out << (wall ? 1 : 0) << ' ';
    }
    out << '\n';
  }
  out << "12 0 0 0 0 100 100 2 1 3 0 1 1 0 0\n";
  out << "232 0 0 0 0 400 300 2 1 3 0 1 1 5 0\n";
}

Texture& PlayFixture::Named(Texture& texture, uint32_t name) {
  texture.glName = name;
  named_.push_back(&texture);
  return texture;
}

std::vector<DrawRecorder::Call> PlayFixture::Quads() const { return recorder->Of(DrawRecorder::Op::TexturedQuad); }

std::vector<DrawRecorder::Call> PlayFixture::QuadsOf(const Texture& texture) const {
  std::vector<DrawRecorder::Call> result;
  for (const DrawRecorder::Call& call : Quads()) {
    if (call.state.boundTexture == texture.glName) result.push_back(call);
  }
  return result;
}
