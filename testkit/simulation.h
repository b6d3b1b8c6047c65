#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>

#include "game/replay_header.h"
#include "game/state_checksum.h"
#include "platform/replay_file.h"

class DrawRecorder;
class FakePlatform;
struct Level;
class Player;

// Plays the game without a window. The fake platform's clock advances by a
// fixed frame length, scripted keys and clicks go through the game's own input
// handlers between frames, and every frame is one RunFrame, exactly as in the
// real main loop. Used by tests, the playthrough bot and benchmarks.
//
//   Simulation sim;                 // fake platform, frames of 33 ms
//   sim.Boot();                     // asset loading up to the main menu
//   sim.StartLevel(1, 3);           // level 1 with 3 charges, standing ready
//   sim.HoldKeys({vk::Right});      // walk right...
//   sim.Step(30);                   // ...for 30 frames
//   sim.State().foesLeft;

enum class SimulationDrawing {
  None,      // drawing calls are discarded (fastest; bots, update benchmarks)
  Recorder,  // drawing calls are recorded (drawing tests)
  OpenGl,    // drawing goes to the OpenGL context the caller has made current
};

struct SimulationSetup {
  uint32_t frameMs = 33;       // fixed frame length; 33 ms is one frame unit
  uint32_t screenWidth = 800;  // the screen the game draws for, in pixels
  uint32_t screenHeight = 600;
  SimulationDrawing drawing = SimulationDrawing::None;
};

// What a test or a bot reads after a frame.
struct SimulationState {
  uint32_t gameState = 0;
  uint32_t levelNumber = 0;
  float fade = 0;
  float startDelay = 0;
  bool running = false;  // playing, no transition, start delay over
  float playerX = 0;
  float playerY = 0;
  int32_t courage = 0;
  int32_t charges = 0;
  float frightTime = 0;
  bool throwing = false;
  int32_t foesLeft = 0;
  uint64_t frames = 0;  // frames run since the simulation was made
};

struct LevelSet;

class Simulation {
 public:
  explicit Simulation(const SimulationSetup& setup = {});
  // Puts back the platform and drawing backend that were installed before.
  ~Simulation();
  Simulation(const Simulation&) = delete;
  Simulation& operator=(const Simulation&) = delete;

  // Start-up as the game does it, without the save file and the sound: screen
  // size, key bindings, then frames from the loading screen until the main
  // menu stands. Pictures load from Data/ in the working folder where present
  // (the texture numbering is the same either way). Returns the frames run.
  int Boot();

  // Starts a level the way the menus do (RequestLevelStart with the level and
  // charges; courage other than 3 is given as the level is loaded), then runs
  // frames until it is loaded and, with waitForStart, until its start delay is
  // over. Returns the frames run.
  int StartLevel(uint32_t level, int32_t charges, int32_t courage = 3, bool waitForStart = true);
  // The same for a level of a set, which becomes the set in play.
  int StartLevel(const LevelSet& set, uint32_t level, int32_t charges, int32_t courage = 3);

  // Runs frames (one RunFrame each, the clock advanced by the frame length).
  void Step(int frames = 1);
  // Runs frames until done() is true or limit frames have run; returns the
  // frames run.
  template <typename Done>
  int StepUntil(Done done, int limit) {
    int run = 0;
    while (run < limit && !done()) {
      Step();
      ++run;
    }
    return run;
  }

  // Keyboard, by virtual-key code (platform/keys.h). A pressed key stays down
  // (and is polled every frame) until it is released; a release runs the
  // key-up rules at once, as a key-up message would between frames.
  void PressKey(int virtualKey);
  void ReleaseKey(int virtualKey);
  // Down and up again before the next frame: the poll still sees it once.
  void TapKey(int virtualKey);
  // Holds exactly these keys from the next frame on, releasing the others.
  void HoldKeys(std::initializer_list<int> keys);

  // The controller's buttons (pad::Button), through the game's own handlers
  // as the window hands them on; a button that holds a key holds it until
  // it is let go.
  void PressButton(int button);
  void ReleaseButton(int button);
  void TapButton(int button);

  // Pointer, in play-field units of the 800 x 600 space.
  void MovePointer(float x, float y);
  void LeftClick(float x, float y);
  void RightClick(float x, float y);

  // Writes the run down from here on as a replay that `zezad --replay` plays
  // through the real window's handlers: call before Boot. Every frame and
  // input after it is recorded, and StartLevel as a level start.
  void RecordReplay();
  // The run recorded so far, with the checksum of its frames and its
  // checkpoints.
  const Replay& Recording() const { return replay_; }

  SimulationState State() const;
  Level* CurrentLevelOrNull() const;
  Player* PlayingPlayer() const;  // null before a level exists
  FakePlatform& Platform();
  // The recorder of SimulationDrawing::Recorder, null otherwise.
  DrawRecorder* Recorder();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
  void NotePointer();
  void Note(ReplayKind kind, int32_t a = 0, int32_t b = 0, int32_t c = 0);

  SimulationSetup setup_;
  uint64_t frames_ = 0;
  bool recording_ = false;
  bool showPending_ = false;  // the first frame after Boot is the window's showing
  int lastPointerX_ = 0;
  int lastPointerY_ = 0;
  Replay replay_;
  RunChecksum run_;
  LevelFileNotes levels_;
  RunNotes notes_;
};
