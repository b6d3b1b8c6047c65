#pragma once
#include <cstdint>

#include "core/frame_clock.h"
#include "world/picture_numbers.h"

struct Level;

// A mark value that no frame number ever reaches.
constexpr int32_t NoMark = -2000;
// kindTag of a dog; the player's throw picks its sound by it.
constexpr int32_t DogTag = 666;

// Command numbers passed to Actor::command.
constexpr int CmdLeft = 1;
constexpr int CmdRight = 2;
constexpr int CmdDown = 3;
constexpr int CmdUp = 4;
constexpr int CmdThrow = 5;
constexpr int CmdTomb = 6;
constexpr int CmdScare = 7;

// Facing numbers; picture strips are stored Left, Right, Down, Up.
constexpr int32_t FacingNone = 0;
constexpr int32_t FacingLeft = 1;
constexpr int32_t FacingRight = 2;
constexpr int32_t FacingDown = 3;
constexpr int32_t FacingUp = 4;

// One animation: frame numbers from first to last (backwards when last is
// smaller), and a mark frame whose arrival raises a one-update pulse.
struct AnimSpan {
  int32_t first = 0;
  int32_t last = 0;
  int32_t mark = NoMark;
};

// Everything on the map is an Actor: scenery loaded from a level file, the
// player, every creature and tomb, the flying water and the menu ghost. A
// plain Actor never moves, never animates and ignores every command.
class Actor {
 public:
  Actor() = default;
  virtual ~Actor() = default;
  // anim points into the actor itself, so a copy would share the original's
  // span; actors are never copied, only placed.
  Actor(const Actor&) = delete;
  Actor& operator=(const Actor&) = delete;

  virtual void command(int code);
  // One play update in the given level and frame.
  virtual void update(Level& level, const FrameStep& step);
  // Takes the placement of a record loaded from a level file.
  virtual void copyPlacement(const Actor& source);

  // One step of speed x the frame's scale toward (targetX, targetY), landing
  // on it exactly once it is closer than a step on both axes.
  void steer(const FrameStep& step);
  // Animation bookkeeping every update begins with: mark pulse, then advance.
  void stepAnimation(const FrameStep& step);
  // Moves frame one animStep along span; true once it has passed last (and
  // frame is clamped back to last). A span with first == last never arrives.
  static bool advanceFrame(const AnimSpan& span, float& frame, float animStep);
  void restartAnimation();
  void setAnimation(AnimSpan* span);

  float frame = 0;
  AnimSpan* anim = nullptr;
  bool animDone = false;
  bool markPulse = false;
  bool markReached = false;
  float x = 0;
  float y = 0;
  float targetX = 0;
  float targetY = 0;
  float speed = 0;
  float turnX = 0;
  float turnY = 0;
  int32_t facing = 0;
  int32_t facingV = 0;
  int32_t facingH = 0;
  int32_t kindTag = 0;
  bool removed = false;
  bool leaving = false;
  // The picture number of frame 0 of the strip drawn for each facing (0..4);
  // the game draws frame f of a strip as the f-th picture after it in the
  // same texture array.
  PictureNumber pictures[5] = {NoPicture, NoPicture, NoPicture, NoPicture, NoPicture};
  int32_t layer = 0;
  float scale = 1.0f;
  float yOffset = 0;
  float fullScale = 0;
  bool shadow = true;
  int32_t mirror = 1;
  int32_t linkId = 0;
  int32_t ownId = 0;
  Actor* linked = nullptr;
  bool moving = false;
};

// The nearest creature (of the level's CreatureTables: dogs, souls, ghosts,
// phantoms, horrors, in that order) strictly closer than radius to (px, py),
// skipping those that are leaving; ties keep the one found first. Null when
// there is none (and, for the current level, when there is no level).
Actor* FindNearestCreature(Level& level, float px, float py, float radius);
Actor* FindNearestCreature(float px, float py, float radius);

// Map cells of a level's grid. CellIndex gives the column or row of a
// play-field coordinate, trunc(p) / 20 (far-off values land outside the grid);
// a cell outside the grid counts as a wall.
int CellIndex(float p);
bool CellIsWall(const Level& level, int cx, int cy);
// True when the map cell holding (px, py) is a wall.
bool CellBlocked(const Level& level, float px, float py);
