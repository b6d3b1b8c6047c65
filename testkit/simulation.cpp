/*
 * Drives the game's own frame loop and input handlers from a script, on a fake clock and without a
 * window. The constructor swaps in the fake platform and the chosen drawing backend, and the
 * destructor puts the former ones back. These, like the game state, are globals, so simulations
 * that overlap would share them. Input calls act on the game at once, while game time passes only
 * in Step, through which Boot and StartLevel run their frames too. While recording, each input,
 * level start and frame is noted before it is carried out, which keeps the replay's items in the
 * order the game met them.
 */
#include "testkit/simulation.h"

#include <array>
#include <cmath>

#include "app/glview.h"
#include "app/pad_input.h"
#include "core/settings.h"
#include "game/frame.h"
#include "game/input.h"
#include "game/level_flow.h"
#include "game/level_sets.h"
#include "game/level_start.h"
#include "game/loading.h"
#include "game/mouse.h"
#include "game/replay_header.h"
#include "game/run_state.h"
#include "game/state_checksum.h"
#include "gfx/discard_backend.h"
#include "gfx/draw.h"
#include "gfx/texture.h"
#include "gfx/texture_arrays.h"
#include "platform/pad.h"
#include "testkit/draw_recorder.h"
#include "testkit/fake_platform.h"
#include "world/level.h"

namespace {

// StepUntil gives up at these limits without an error, so a start that hangs shows as a returned
// count equal to the limit: 3000 frames, or 99 seconds of game time at 33 ms each.
constexpr int BootFrameLimit = 3000;
constexpr int StartFrameLimit = 3000;

}  // namespace

struct Simulation::Parts {
  FakePlatform platform;
  ::Platform* previousPlatform = nullptr;
  DrawBackend* previousBackend = nullptr;
  DrawRecorder recorder;
  DiscardingBackend discard;
  // Keys down through PressKey, which HoldKeys compares with its wanted set. Keys held by
  // controller buttons are not entered here.
  std::array<bool, 256> held{};
};

Simulation::Simulation(const SimulationSetup& setup) : parts_(std::make_unique<Parts>()), setup_(setup) {
  // Both former globals have to be read before SetPlatform and SetDrawBackend replace them.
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
  // A null backend stands for the OpenGL one, so that one is handed back as null rather than by
  // its address.
  SetDrawBackend(parts_->previousBackend == &OpenGlBackend() ? nullptr : parts_->previousBackend);
}

void Simulation::RecordReplay() {
  recording_ = true;
  replay_ = NewReplay(uint16_t(setup_.screenWidth), uint16_t(setup_.screenHeight));
  run_ = {};
  levels_ = {};
  notes_ = {};
  replay_.checksum = run_.sum;
  // The platform appends clock reads straight to this vector, so they fall between the inputs and
  // frames noted here.
  parts_->platform.clockLog = &replay_.items;
}

void Simulation::Note(ReplayKind kind, int32_t a, int32_t b, int32_t c) {
  if (recording_) replay_.items.push_back({kind, a, b, c});
}

int Simulation::Boot() {
  // The window is made and shown; showing it runs the first frame.
  Note(ReplayKind::InitDialog);
  Note(ReplayKind::Show);
  // When recording, the Show item already stands for the first frame, so Step leaves out that
  // frame's Timer item.
  showPending_ = recording_;
  ResetRunState();
  ResetTextureRegistry();
  Draw().SetBaseState(static_cast<int>(setup_.screenWidth), static_cast<int>(setup_.screenHeight));
  FinishStartup();
  return StepUntil([] { return GameState == StateMainMenu && NextState == 0 && Fade <= 0; }, BootFrameLimit);
}

int Simulation::StartLevel(const LevelSet& set, uint32_t level, int32_t charges, int32_t courage) {
  PlaySet(set);
  return StartLevel(level, charges, courage);
}

int Simulation::StartLevel(uint32_t level, int32_t charges, int32_t courage, bool waitForStart) {
  Note(ReplayKind::StartLevel, int32_t(level), charges, courage);
  StartLevelWith(level, charges, courage);
  int run = StepUntil(
      [] { return GameState == StatePlaying && NextState == 0 && CurrentLevel != nullptr && !LevelStartPending; },
      StartFrameLimit);
  // The delay gets a frame limit of its own, so one call can run up to 6000 frames.
  if (waitForStart) run += StepUntil([] { return StartDelay <= 0; }, StartFrameLimit);
  return run;
}

void Simulation::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // The clock moves before the frame runs, so RunFrame sees the new time.
    parts_->platform.now += setup_.frameMs;
    if (!showPending_) Note(ReplayKind::Timer);
    showPending_ = false;
    RunFrame();
    ++frames_;
    if (!recording_) continue;
    // A checkpoint is kept only for frames where FoldFrame returns true, but the checksum follows
    // every frame.
    if (FoldFrame(run_)) replay_.checkpoints.push_back(run_.sum);
    replay_.checksum = run_.sum;
    NoteLevelFiles(levels_, replay_);
    NoteRun(notes_, replay_);
  }
}

void Simulation::PressKey(int virtualKey) {
  if (virtualKey < 0 || virtualKey > 255) return;
  Note(ReplayKind::KeyDown, virtualKey, 0);
  parts_->platform.PressKey(virtualKey);
  parts_->held[virtualKey] = true;
}

void Simulation::ReleaseKey(int virtualKey) {
  if (virtualKey < 0 || virtualKey > 255) return;
  Note(ReplayKind::KeyUp, virtualKey, 0);
  // The key is lifted on the platform before OnKeyUp runs, so a handler that polls it finds it up.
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
  // Releases come before presses, and a key both held and wanted is left alone. With Left held and
  // Right wanted, Left goes up first, then Right goes down.
  for (int key = 0; key < 256; ++key) {
    if (parts_->held[key] && !wanted[key]) ReleaseKey(key);
  }
  for (int key = 0; key < 256; ++key) {
    if (wanted[key] && !parts_->held[key]) PressKey(key);
  }
}

void Simulation::PressButton(int button) {
  if (button < 0 || button >= pad::ButtonCount) return;
  Note(ReplayKind::PadDown, button);
  // A button with a negative KeyOf has no key. The key goes to the platform directly, so the
  // replay holds only PadDown for it and HoldKeys will not release it.
  if (pad::KeyOf(button) >= 0) parts_->platform.PressKey(pad::KeyOf(button));
  PadButtonDown(button);
}

void Simulation::ReleaseButton(int button) {
  if (button < 0 || button >= pad::ButtonCount) return;
  Note(ReplayKind::PadUp, button);
  if (pad::KeyOf(button) >= 0) parts_->platform.ReleaseKey(pad::KeyOf(button));
  PadButtonUp(button);
}

void Simulation::TapButton(int button) {
  PressButton(button);
  ReleaseButton(button);
}

void Simulation::NotePointer() {
  const FakePlatform& platform = parts_->platform;
  // Only a changed position is noted, compared with the last one noted, which starts at 0, 0.
  if (platform.pointerX == lastPointerX_ && platform.pointerY == lastPointerY_) return;
  lastPointerX_ = platform.pointerX;
  lastPointerY_ = platform.pointerY;
  Note(ReplayKind::Pointer, lastPointerX_, lastPointerY_);
}

void Simulation::MovePointer(float x, float y) {
  parts_->platform.pointerX = static_cast<int>(std::lround(x * ScaleX));
  parts_->platform.pointerY = static_cast<int>(std::lround(y * ScaleY));
  // The position is noted ahead of MouseMove, so a replay has the pointer in place when the move
  // is handled.
  NotePointer();
  Note(ReplayKind::MouseMove);
  OnMouseMove();
}

void Simulation::LeftClick(float x, float y) {
  MovePointer(x, y);
  Note(ReplayKind::LButtonDown);
  OnLeftButtonDown();
  Note(ReplayKind::LButtonUp);
  OnLeftButtonUp();
}

void Simulation::RightClick(float x, float y) {
  MovePointer(x, y);
  Note(ReplayKind::RButtonDown);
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
  // Without a level the player's fields and foesLeft keep their zero defaults. A non-null player
  // also means CurrentLevel is set, which the foesLeft read relies on.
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

Player* Simulation::PlayingPlayer() const { return CurrentLevel == nullptr ? nullptr : &CurrentLevel->playingPlayer(); }

FakePlatform& Simulation::Platform() { return parts_->platform; }

DrawRecorder* Simulation::Recorder() {
  return setup_.drawing == SimulationDrawing::Recorder ? &parts_->recorder : nullptr;
}
