#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class Simulation;
struct Level;
class Actor;
class Tomb;

// How the bot gives its answers: by mouse (left clicks to walk, right clicks
// to throw) or by keyboard (the arrows to walk, Space to throw at whatever
// the heroine faces).
enum class BotInput { Mouse, Keyboard };

// A player made of code. Each frame it looks at the field as a player sees it
// (where the creatures and tombs are, what they are doing, which way she
// faces) and answers only with what a player has: clicks or keys. It never
// writes game state.
//
// Its plan: lay every creature with a tomb to rest at its tomb, splash the
// ones without, keep away from what would catch it, and spend a spare charge
// only when a catch would cost the last point of courage.
class Bot {
 public:
  explicit Bot(BotInput input = BotInput::Mouse) : input_(input) {}

  // Plays one frame's worth of input; call before each Simulation::Step.
  void Act(Simulation& sim);
  // Forgets plans tied to the level that was in play.
  void Reset();
  // The level starts over after the player lost all courage: like a player,
  // the bot tries it another way (how it treats tombs, how freely it throws).
  void Retry();

  int throwsMade() const { return throws_; }

  // Prints what the bot sees and wants every second of play.
  bool trace = false;

 private:
  static constexpr int Columns = 40;
  static constexpr int Rows = 30;
  using Grid = std::array<float, Columns * Rows>;

  struct Goal {
    float x = 0;
    float y = 0;
    const Actor* creature = nullptr;  // a creature to splash
    const Tomb* tomb = nullptr;       // or a tomb to touch
  };

  void Forget();
  void BuildDanger(const Level& level, float px, float py);
  void Plan(const Level& level, int fromCx, int fromCy);
  bool ChooseGoal(const Level& level, float px, float py, Goal& goal);
  void Decide(Simulation& sim);
  bool TryThrow(Simulation& sim, const Level& level, float px, float py);
  // Sends her to (x, y): a left click, or by keyboard the arrows until she
  // is there.
  void GoTo(Simulation& sim, float x, float y);
  // By keyboard: holds the arrows that take her on to where GoTo sent her,
  // none once she is there.
  void Steer(Simulation& sim);
  // -1, 0 or 1: left, neither or right; up, neither or down.
  void HoldArrows(Simulation& sim, int horizontal, int vertical);
  void Walk(Simulation& sim, const Level& level, float px, float py, const Goal& goal);
  bool ClearLine(const Level& level, float ax, float ay, float bx, float by) const;
  int NeededThrows(const Level& level) const;
  bool HasStandingTomb(const Level& level, const Actor* creature) const;
  bool SafeToTouch(const Level& level, const Tomb& tomb) const;
  // The creature that would catch the player crossing itself at the tomb.
  const Actor* TouchBlocker(const Level& level, const Tomb& tomb) const;

  BotInput input_;
  // By keyboard: where she is walking to, and the arrows held.
  bool walking_ = false;
  float walkX_ = 0;
  float walkY_ = 0;
  std::array<bool, 4> held_{};  // left, up, right, down

  Grid danger_{};
  Grid cost_{};
  std::array<int, Columns * Rows> previous_{};
  int frame_ = 0;
  int attempt_ = 0;
  int throws_ = 0;
  float lastX_ = 0;
  float lastY_ = 0;
  int stuck_ = 0;
  int detour_ = 0;
  int waited_ = 0;
  int lastCourage_ = 0;
  const Tomb* lastTomb_ = nullptr;
  int lure_ = 0;
  float lureX_ = 0;
  float lureY_ = 0;
  float detourX_ = 0;
  float detourY_ = 0;
  // The way being walked, kept until another is clearly cheaper, so that
  // the bot does not waver between two ways of much the same cost.
  std::vector<int> path_;
  float PathCost(const Level& level, const std::vector<int>& path, std::size_t from) const;
};
