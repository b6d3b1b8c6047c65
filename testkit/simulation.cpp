#include "testkit/simulation.h"

#include <array>
#include <cmath>

#include "app/glview.h"
#include "core/settings.h"
#include "game/frame.h"
#include "game/input.h"
#include "game/level_flow.h"
#include "game/loading.h"
#include "game/mouse.h"
#include "game/run_state.h"
#include "gfx/draw.h"
#include "gfx/texture.h"
#include "gfx/texture_arrays.h"
#include "testkit/draw_recorder.h"
#include "testkit/fake_platform.h"
#include "world/level.h"

namespace {

// Takes every drawing call and does nothing with it; textures still get
// names, so that the game sees them as loaded.
class DiscardingBackend : public DrawBackend {
 public:
  void SetColour(float, float, float, float) override {}
  void Clear() override {}
  void FillPolygon(const float*, int) override {}
  void TexturedQuad(float, float, float, float, const TexturePart&) override {}
  void SetTexturing(bool) override {}
  void SetAlphaTest(bool) override {}
  void SetBlending(bool) override {}
  void SetFastHints() override {}
  uint32_t CreateTexture() override { return nextName_++; }
  void DeleteTexture(uint32_t) override {}
  void BindTexture(uint32_t) override {}
  void SetTextureMode(bool) override {}
  void SetTextureClamp() override {}
  void UploadTexture(uint32_t, uint32_t, bool, const uint8_t*) override {}
  void CopyScreenToTexture(int, int, int, int) override {}
  void SetBaseState(int, int) override {}
  void Flush() override {}
  void ReadPixels(int, int, int width, int height, uint8_t* rgba) override {
    if (width <= 0 || height <= 0) return;
    std::fill(rgba, rgba + static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
  }

 private:
  uint32_t nextName_ = 1;
};

constexpr int BootFrameLimit = 3000;
constexpr int StartFrameLimit = 3000;

}  // namespace

struct Simulation::Parts {
  FakePlatform platform;
  ::Platform* previousPlatform = nullptr;
  DrawBackend* previousBackend = nullptr;
  DrawRecorder recorder;
  DiscardingBackend discard;
  std::array<bool, 256> held{};
};

Simulation::Simulation(const SimulationSetup& setup) : parts_(std::make_unique<Parts>()), setup_(setup) {
  parts_->previousPlatform = &ThePlatform();
  parts_->previousBackend = &Draw();
  parts_->platform.size = {setup.screenWidth, setup.screenHeight};
  SetPlatform(&parts_->platform);
  switch (setup.drawing) {
    case SimulationDrawing::None: SetDrawBackend(&parts_->discard); break;
    case SimulationDrawing::Recorder: SetDrawBackend(&parts_->recorder); break;
    case SimulationDrawing::OpenGl: SetDrawBackend(nullptr); break;
  }
  ScreenWidth = setup.screenWidth;
  ScreenHeight = setup.screenHeight;
  ComputeScreenMetrics();
}

Simulation::~Simulation() {
  SetPlatform(parts_->previousPlatform);
  SetDrawBackend(parts_->previousBackend == &OpenGlBackend() ? nullptr : parts_->previousBackend);
}

int Simulation::Boot() {
  ResetRunState();
  Draw().SetBaseState(static_cast<int>(setup_.screenWidth), static_cast<int>(setup_.screenHeight));
  FinishStartup();
  return StepUntil([] { return GameState == StateMainMenu && NextState == 0 && Fade <= 0; },
                   BootFrameLimit);
}

int Simulation::StartLevel(uint32_t level, int32_t charges, int32_t courage, bool waitForStart) {
  LevelNumber = level;
  CarriedCharges = charges;
  RequestLevelStart();
  CarriedCourage = courage;
  // The start sets the courage of the level still in play to 0; the loaded
  // level has the carried courage again.
  int run = StepUntil(
      [] {
        return GameState == StatePlaying && NextState == 0 && CurrentLevel != nullptr &&
               CurrentLevel->playingPlayer().courage != 0;
      },
      StartFrameLimit);
  if (waitForStart) run += StepUntil([] { return StartDelay <= 0; }, StartFrameLimit);
  return run;
}

void Simulation::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    parts_->platform.now += setup_.frameMs;
    RunFrame();
    ++frames_;
  }
}

void Simulation::PressKey(int virtualKey) {
  if (virtualKey < 0 || virtualKey > 255) return;
  parts_->platform.PressKey(virtualKey);
  parts_->held[virtualKey] = true;
}

void Simulation::ReleaseKey(int virtualKey) {
  if (virtualKey < 0 || virtualKey > 255) return;
  parts_->platform.ReleaseKey(virtualKey);
  parts_->held[virtualKey] = false;
  OnKeyUp(virtualKey);
}

void Simulation::TapKey(int virtualKey) {
  PressKey(virtualKey);
  ReleaseKey(virtualKey);
}

void Simulation::HoldKeys(std::initializer_list<int> keys) {
  std::array<bool, 256> wanted{};
  for (int key : keys) {
    if (key >= 0 && key < 256) wanted[key] = true;
  }
  for (int key = 0; key < 256; ++key) {
    if (parts_->held[key] && !wanted[key]) ReleaseKey(key);
  }
  for (int key = 0; key < 256; ++key) {
    if (wanted[key] && !parts_->held[key]) PressKey(key);
  }
}

void Simulation::MovePointer(float x, float y) {
  parts_->platform.pointerX = static_cast<int>(std::lround(x * ScaleX));
  parts_->platform.pointerY = static_cast<int>(std::lround(y * ScaleY));
  OnMouseMove();
}

void Simulation::LeftClick(float x, float y) {
  MovePointer(x, y);
  OnLeftButtonDown();
  OnLeftButtonUp();
}

void Simulation::RightClick(float x, float y) {
  MovePointer(x, y);
  OnRightButtonDown();
}

SimulationState Simulation::State() const {
  SimulationState state;
  state.gameState = GameState;
  state.levelNumber = LevelNumber;
  state.fade = Fade;
  state.startDelay = StartDelay;
  state.running = GameState == StatePlaying && Fade <= 0 && StartDelay <= 0;
  state.frames = frames_;
  if (const Player* player = PlayingPlayer()) {
    state.playerX = player->x;
    state.playerY = player->y;
    state.courage = player->courage;
    state.charges = player->charges;
    state.frightTime = player->frightTime;
    state.throwing = player->throwing;
    state.foesLeft = CurrentLevel->foesLeft;
  }
  return state;
}

Level* Simulation::CurrentLevelOrNull() const { return CurrentLevel; }

Player* Simulation::PlayingPlayer() const {
  return CurrentLevel == nullptr ? nullptr : &CurrentLevel->playingPlayer();
}

FakePlatform& Simulation::Platform() { return parts_->platform; }

DrawRecorder* Simulation::Recorder() {
  return setup_.drawing == SimulationDrawing::Recorder ? &parts_->recorder : nullptr;
}
