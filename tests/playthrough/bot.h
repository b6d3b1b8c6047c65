#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class Simulation;
struct Level;
class Actor;
class Tomb;

// A player made of code. Each frame it looks at the field as a player sees it
// (where the creatures and tombs are, what they are doing) and answers only
// with what a player has: left clicks to walk, right clicks to throw, a key.
// It never writes game state.
//
// Its plan: lay every creature with a tomb to rest at its tomb, splash the
// ones without, keep away from what would catch it, and spend a spare charge
// only when a catch would cost the last point of courage.
class Bot {
 public:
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
  bool TryThrow(Simulation& sim, const Level& level, float px, float py);
  void Walk(Simulation& sim, const Level& level, float px, float py, const Goal& goal);
  bool ClearLine(const Level& level, float ax, float ay, float bx, float by) const;
  int NeededThrows(const Level& level) const;
  bool HasStandingTomb(const Level& level, const Actor* creature) const;
  bool SafeToTouch(const Level& level, const Tomb& tomb) const;
  // The creature that would catch the player crossing itself at the tomb.
  const Actor* TouchBlocker(const Level& level, const Tomb& tomb) const;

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
