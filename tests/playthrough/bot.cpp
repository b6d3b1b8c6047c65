#include "tests/playthrough/bot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <queue>

#include "platform/keys.h"
#include "testkit/simulation.h"
#include "world/level.h"

namespace {

enum class Kind { Soul, Ghost, Phantom, Horror, Dog };

struct Seen {
  const Actor* actor;
  Kind kind;
};

// The creatures still in play that can catch the player.
std::vector<Seen> Live(const Level& level) {
  std::vector<Seen> seen;
  auto add = [&](const auto* table, int count, Kind kind) {
    for (int i = 0; i < count; ++i)
      if (!table[i].removed && !table[i].leaving) seen.push_back({&table[i], kind});
  };
  add(level.souls, level.soulCount, Kind::Soul);
  add(level.ghosts, level.ghostCount, Kind::Ghost);
  add(level.phantoms, level.phantomCount, Kind::Phantom);
  add(level.horrors, level.horrorCount, Kind::Horror);
  add(level.dogs, level.dogCount, Kind::Dog);
  return seen;
}

float Cooldown(const Seen& s) {
  switch (s.kind) {
    case Kind::Soul: return static_cast<const Soul*>(s.actor)->cooldown;
    case Kind::Ghost:
    case Kind::Horror: return static_cast<const Ghost*>(s.actor)->cooldown;
    case Kind::Phantom: return static_cast<const Phantom*>(s.actor)->cooldown;
    case Kind::Dog: return static_cast<const Dog*>(s.actor)->cooldown;
  }
  return 0;
}

float CellCentre(int c) { return c * 20.0f + 10.0f; }
int Cell(float p) { return std::clamp(static_cast<int>(p) / 20, 0, 39); }

bool Free(const Level& level, int cx, int cy) {
  return cx >= 0 && cy >= 0 && cx < 40 && cy < 30 && level.grid[cx][cy] == 0;
}

// Space throws at the creature nearest a point this far ahead of her, if one
// is within the reach below of that point.
constexpr float FacedAhead = 50;
constexpr float FacedReach = 200;
// By keyboard she is where she was sent once this near, as a click walk is.
constexpr float ArrivedWithin = 9;

// The creature a throw by Space would go to, as she faces now.
const Actor* Faced(const Level& level, const Player& player) {
  float ax = player.x;
  float ay = player.y;
  switch (player.facing) {
    case FacingLeft: ax -= FacedAhead; break;
    case FacingRight: ax += FacedAhead; break;
    case FacingDown: ay += FacedAhead; break;
    case FacingUp: ay -= FacedAhead; break;
    default: break;
  }
  const Actor* nearest = nullptr;
  float best = FacedReach;
  for (const Seen& s : Live(level)) {
    const float d = std::hypot(s.actor->x - ax, s.actor->y - ay);
    if (d < best) {
      best = d;
      nearest = s.actor;
    }
  }
  return nearest;
}

}  // namespace

void Bot::GoTo(Simulation& sim, float x, float y) {
  if (input_ == BotInput::Mouse) return sim.LeftClick(x, y);
  walking_ = true;
  walkX_ = x;
  walkY_ = y;
}

void Bot::Steer(Simulation& sim) {
  const SimulationState state = sim.State();
  const float dx = walkX_ - state.playerX;
  const float dy = walkY_ - state.playerY;
  if (!state.running || state.foesLeft <= 0 || (std::fabs(dx) < ArrivedWithin && std::fabs(dy) < ArrivedWithin))
    walking_ = false;
  if (!walking_) return HoldArrows(sim, 0, 0);
  // The arrows go eight ways: the nearer of them to the way to go, a small
  // sideways difference left for later.
  const int horizontal = std::fabs(dx) < ArrivedWithin || std::fabs(dx) < 0.4f * std::fabs(dy) ? 0 : dx > 0 ? 1 : -1;
  const int vertical = std::fabs(dy) < ArrivedWithin || std::fabs(dy) < 0.4f * std::fabs(dx) ? 0 : dy > 0 ? 1 : -1;
  HoldArrows(sim, horizontal, vertical);
}

void Bot::HoldArrows(Simulation& sim, int horizontal, int vertical) {
  const int keys[4] = {vk::Left, vk::Up, vk::Right, vk::Down};
  const bool wanted[4] = {horizontal == -1, vertical == -1, horizontal == 1, vertical == 1};
  for (int i = 0; i < 4; ++i) {
    if (held_[i] && !wanted[i]) sim.ReleaseKey(keys[i]);
  }
  for (int i = 0; i < 4; ++i) {
    if (!held_[i] && wanted[i]) sim.PressKey(keys[i]);
    held_[i] = wanted[i];
  }
}

float Bot::PathCost(const Level& level, const std::vector<int>& path, size_t from) const {
  float total = 0;
  for (size_t i = from + 1; i < path.size(); ++i) {
    int c = path[i];
    if (!Free(level, c % Columns, c / Columns)) return 1e30f;
    total += 1.0f + danger_[c];
  }
  return total;
}

void Bot::Retry() {
  ++attempt_;
  Forget();
}

void Bot::Reset() {
  attempt_ = 0;
  Forget();
}

void Bot::Forget() {
  walking_ = false;
  path_.clear();
  lure_ = 0;
  lastTomb_ = nullptr;
  stuck_ = 0;
  detour_ = 0;
  frame_ = 0;
}

// Whether the player may stand still by a tomb for the sign of the cross
// without a creature reaching it meanwhile. A ghost or horror already on the
// player's heels does not count: waiting only lets it catch up, and once it
// has caught the player it leaves it alone for longer than the cross takes.
bool Bot::SafeToTouch(const Level& level, const Tomb& tomb) const { return !TouchBlocker(level, tomb); }

const Actor* Bot::TouchBlocker(const Level& level, const Tomb& tomb) const {
  for (const Seen& s : Live(level)) {
    if (s.actor == tomb.linked || Cooldown(s) > 40) continue;
    const Actor& a = *s.actor;
    if (s.kind == Kind::Ghost && static_cast<const Ghost&>(a).chasing) continue;
    float d = std::hypot(a.x - tomb.x, a.y - tomb.y);
    switch (s.kind) {
      case Kind::Ghost:
        if (d < 230) return &a;
        break;
      case Kind::Horror:
        if (d < 180) return &a;
        break;
      case Kind::Phantom: {
        const Phantom& p = static_cast<const Phantom&>(a);
        if (std::fabs(p.guardX - tomb.x) < 150 && std::fabs(p.guardY - tomb.y) < 150) return &a;
        break;
      }
      case Kind::Soul: {
        const Soul& so = static_cast<const Soul&>(a);
        if (d < 130 || (std::fabs(so.leaveX - tomb.x) < 130 && std::fabs(so.leaveY - tomb.y) < 130)) return &a;
        break;
      }
      case Kind::Dog:
        if (d < 190) return &a;
        break;
    }
  }
  return nullptr;
}

bool Bot::HasStandingTomb(const Level& level, const Actor* creature) const {
  for (int t = 0; t < level.tombCount; ++t) {
    const Tomb& tomb = level.tombs[t];
    if (tomb.linked == creature && !tomb.opened && !tomb.removed) return true;
  }
  return false;
}

int Bot::NeededThrows(const Level& level) const {
  int needed = 0;
  for (const Seen& s : Live(level))
    if (s.kind != Kind::Dog && !HasStandingTomb(level, s.actor)) ++needed;
  return needed;
}

// Adds how much the player fears to stand in each cell: the squares in which
// a creature catches, notices or guards, by what each creature is doing.
void Bot::BuildDanger(const Level& level, float, float) {
  danger_.fill(0);
  auto box = [&](float x, float y, float half, float weight) {
    int x0 = Cell(x - half), x1 = Cell(x + half), y0 = std::clamp(static_cast<int>(y - half) / 20, 0, 29),
        y1 = std::clamp(static_cast<int>(y + half) / 20, 0, 29);
    for (int cx = x0; cx <= x1; ++cx)
      for (int cy = y0; cy <= y1; ++cy)
        if (std::fabs(CellCentre(cx) - x) < half && std::fabs(CellCentre(cy) - y) < half)
          danger_[cy * Columns + cx] += weight;
  };
  auto disc = [&](float x, float y, float radius, float weight) {
    int x0 = Cell(x - radius), x1 = Cell(x + radius), y0 = std::clamp(static_cast<int>(y - radius) / 20, 0, 29),
        y1 = std::clamp(static_cast<int>(y + radius) / 20, 0, 29);
    for (int cx = x0; cx <= x1; ++cx)
      for (int cy = y0; cy <= y1; ++cy) {
        float d = std::hypot(CellCentre(cx) - x, CellCentre(cy) - y);
        if (d < radius) danger_[cy * Columns + cx] += weight * (1.0f - 0.5f * d / radius);
      }
  };
  auto route = [&](float ax, float ay, float bx, float by, float radius, float weight) {
    float length = std::hypot(bx - ax, by - ay);
    int steps = std::max(1, static_cast<int>(length / 20));
    for (int i = 0; i <= steps; ++i) {
      float t = static_cast<float>(i) / steps;
      box(ax + (bx - ax) * t, ay + (by - ay) * t, radius, weight / (steps + 1));
    }
  };
  // Where a walker on its route will be over the next few seconds.
  auto ahead = [&](const Actor& a, float reach, float half, float weight) {
    float dx = a.targetX - a.x;
    float dy = a.targetY - a.y;
    float n = std::hypot(dx, dy);
    if (n < 1) return;
    for (float t = 20; t <= std::min(reach, n); t += 20)
      box(a.x + dx / n * t, a.y + dy / n * t, half, weight * 20 / reach);
  };
  // Brushing past a tomb opens it, and the cross holds the player still.
  for (int t = 0; t < level.tombCount; ++t) {
    const Tomb& tomb = level.tombs[t];
    if (attempt_ % 2 == 0 && !tomb.opened && !tomb.removed && TouchBlocker(level, tomb)) box(tomb.x, tomb.y, 62, 300);
  }
  for (const Seen& s : Live(level)) {
    const Actor& a = *s.actor;
    bool resting = Cooldown(s) > 25;
    switch (s.kind) {
      case Kind::Ghost:
      case Kind::Horror:
        if (resting) {
          box(a.x, a.y, 40, 60);
        } else {
          box(a.x, a.y, 80, 300);
          disc(a.x, a.y, s.kind == Kind::Horror ? 140 : 200, 40);
        }
        break;
      case Kind::Phantom: {
        const Phantom& p = static_cast<const Phantom&>(a);
        box(a.x, a.y, 60, resting ? 60 : 300);
        if (!resting) box(p.guardX, p.guardY, 118, 250);
        break;
      }
      case Kind::Soul: {
        const Soul& so = static_cast<const Soul&>(a);
        if (resting) {
          box(a.x, a.y, 35, 80);
        } else {
          box(so.leaveX, so.leaveY, 100, 250);
          box(a.x, a.y, 40, 200);
          if (!so.offRoute) ahead(a, 120, 100, 150);
          if (!so.offRoute) route(so.pointAX, so.pointAY, so.pointBX, so.pointBY, 100, 600);
        }
        break;
      }
      case Kind::Dog: {
        const Dog& d = static_cast<const Dog&>(a);
        if (resting) {
          box(a.x, a.y, 40, 80);
        } else {
          disc(d.leaveX, d.leaveY, 150, 250);
          box(a.x, a.y, 40, 200);
          if (!d.offRoute) ahead(a, 90, 130, 150);
          if (!d.offRoute) route(d.pointAX, d.pointAY, d.pointBX, d.pointBY, 140, 600);
        }
        break;
      }
    }
  }
}

// Cheapest ways from the player's cell to every cell, through free cells,
// with diagonal steps only where both side cells are free.
void Bot::Plan(const Level& level, int fromCx, int fromCy) {
  cost_.fill(1e30f);
  previous_.fill(-1);
  using Entry = std::pair<float, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
  int start = fromCy * Columns + fromCx;
  cost_[start] = 0;
  open.push({0, start});
  while (!open.empty()) {
    auto [c, at] = open.top();
    open.pop();
    if (c > cost_[at]) continue;
    int cx = at % Columns;
    int cy = at / Columns;
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        if (dx == 0 && dy == 0) continue;
        int nx = cx + dx;
        int ny = cy + dy;
        if (!Free(level, nx, ny)) continue;
        if (dx != 0 && dy != 0 && (!Free(level, cx + dx, cy) || !Free(level, cx, cy + dy))) continue;
        int next = ny * Columns + nx;
        float step = (dx != 0 && dy != 0 ? 1.414f : 1.0f) * (1.0f + danger_[next]);
        if (c + step < cost_[next]) {
          cost_[next] = c + step;
          previous_[next] = at;
          open.push({cost_[next], next});
        }
      }
    }
  }
}

bool Bot::ChooseGoal(const Level& level, float px, float py, Goal& goal) {
  const Player& player = level.playingPlayer();
  float best = 1e30f;
  bool found = false;
  // Creatures without a tomb first: they only leave with water.
  if (player.charges > 0) {
    for (const Seen& s : Live(level)) {
      if (s.kind == Kind::Dog || HasStandingTomb(level, s.actor)) continue;
      float d = std::hypot(s.actor->x - px, s.actor->y - py);
      if (d < best) {
        best = d;
        goal = {s.actor->x, s.actor->y, s.actor};
        found = true;
      }
    }
    if (found) return true;
  }
  for (int t = 0; t < level.tombCount; ++t) {
    const Tomb& tomb = level.tombs[t];
    if (tomb.opened || tomb.removed) continue;
    float c = cost_[Cell(tomb.y) * Columns + Cell(tomb.x)];
    // Keep to the tomb chosen before unless another is clearly nearer.
    if (&tomb == lastTomb_) c *= 0.7f;
    // A tomb with creatures about is best left until they are laid to rest.
    if (!SafeToTouch(level, tomb)) c += 150;
    // The tomb of a creature on the player's heels sends it away for good.
    if (tomb.linked && !tomb.linked->leaving && !tomb.linked->removed) {
      for (const Seen& s : Live(level))
        if (s.actor == tomb.linked && (s.kind == Kind::Ghost || s.kind == Kind::Horror) &&
            static_cast<const Ghost*>(s.actor)->chasing)
          c -= 120;
    }
    if (c < best) {
      best = c;
      goal = {tomb.x, tomb.y, nullptr, &tomb};
      found = true;
    }
  }
  lastTomb_ = goal.tomb;
  return found;
}

// Right-clicks a creature: one that has no tomb, once it is in reach, or one
// about to catch the player when that catch would cost too dear.
// Charges the player can spend beyond the needed throws and still finish the
// chapter with seven or more: charges carried over the cap of nine are lost
// anyway, and later levels want about one throw in two, counting the
// throws that save the last point of courage.
int FreeCharges(uint32_t levelNumber, int charges, int needed) {
  if (levelNumber == 0) return charges - needed;
  int left = static_cast<int>((levelNumber + 9) / 10 * 10 - levelNumber);
  int free = 0;
  while (std::min(9, charges - needed - (free + 1) + left) - (left + 1) / 2 >= 7 && free < charges - needed) ++free;
  return free;
}

bool Bot::TryThrow(Simulation& sim, const Level& level, float px, float py) {
  const Player& player = level.playingPlayer();
  if (player.charges <= 0 || player.frightTime != 0 || player.crossing || player.throwing) return false;
  int spare = player.charges - NeededThrows(level);
  int free = FreeCharges(sim.State().levelNumber, player.charges, NeededThrows(level));
  for (const Seen& s : Live(level)) {
    const Actor& a = *s.actor;
    float dx = std::fabs(a.x - px);
    float dy = std::fabs(a.y - py);
    float d = std::hypot(a.x - px, a.y - py);
    if (d >= 290) continue;
    bool required = s.kind != Kind::Dog && !HasStandingTomb(level, s.actor);
    bool close = false;
    if (Cooldown(s) <= 0) {
      switch (s.kind) {
        case Kind::Ghost:
        case Kind::Horror: close = dx < 75 && dy < 75; break;
        case Kind::Phantom: {
          const Phantom& p = static_cast<const Phantom&>(a);
          close = p.chasing && dx < 90 && dy < 90;
          break;
        }
        case Kind::Soul: close = static_cast<const Soul&>(a).chasing && dx < 50 && dy < 50; break;
        case Kind::Dog: close = static_cast<const Dog&>(a).chasing && dx < 45 && dy < 45; break;
      }
    }
    // A careful player keeps its charges and would rather start a level over;
    // after two tries it saves its last point of courage, after four any.
    bool saveLast = attempt_ >= 2 && player.courage <= 1;
    bool bold = attempt_ >= 4;
    bool worth = (required && d < 260) || (close && spare > 0 && (free > 0 || saveLast || bold));
    if (!worth) continue;
    if (input_ == BotInput::Mouse) {
      sim.RightClick(a.x, a.y);
    } else if (Faced(level, player) == &a) {
      sim.TapKey(vk::Space);
    }
    if (player.throwing) {
      ++throws_;
      return true;
    }
  }
  return false;
}

bool Bot::ClearLine(const Level& level, float ax, float ay, float bx, float by) const {
  float length = std::hypot(bx - ax, by - ay);
  int steps = std::max(1, static_cast<int>(length / 4));
  for (int i = 0; i <= steps; ++i) {
    float t = static_cast<float>(i) / steps;
    float x = ax + (bx - ax) * t;
    float y = ay + (by - ay) * t;
    const float offsets[5][2] = {{0, 0}, {5, 5}, {-5, 5}, {5, -5}, {-5, -5}};
    for (const auto& o : offsets) {
      if (i * 4 < 10 && (o[0] != 0 || o[1] != 0)) continue;
      if (!Free(level, static_cast<int>(x + o[0]) / 20, static_cast<int>(y + o[1]) / 20)) return false;
    }
  }
  return true;
}

void Bot::Walk(Simulation& sim, const Level& level, float px, float py, const Goal& goal) {
  int goalCell = Cell(goal.y) * Columns + Cell(goal.x);
  if (!Free(level, Cell(goal.x), Cell(goal.y)) || previous_[goalCell] < 0) {
    // The goal's own cell is out of reach: head for the cheapest free cell beside it.
    float best = 1e30f;
    for (int cx = Cell(goal.x) - 2; cx <= Cell(goal.x) + 2; ++cx)
      for (int cy = Cell(goal.y) - 2; cy <= Cell(goal.y) + 2; ++cy)
        if (Free(level, cx, cy) && cost_[cy * Columns + cx] < best) {
          best = cost_[cy * Columns + cx];
          goalCell = cy * Columns + cx;
        }
    if (best >= 1e29f) return;
  }
  std::vector<int> fresh;
  for (int at = goalCell; at >= 0; at = previous_[at]) fresh.push_back(at);
  std::reverse(fresh.begin(), fresh.end());
  // Stay on the old way while the player is on it and it is not much dearer.
  int here = Cell(py) * Columns + Cell(px);
  size_t on = path_.size();
  for (size_t i = 0; i < path_.size(); ++i) {
    int c = path_[i];
    if (std::abs(c % Columns - here % Columns) <= 1 && std::abs(c / Columns - here / Columns) <= 1) on = i;
  }
  if (on < path_.size() && path_.back() == goalCell && PathCost(level, path_, on) * 0.8f < cost_[goalCell]) {
    path_.erase(path_.begin(), path_.begin() + on);
  } else {
    path_ = fresh;
  }
  const std::vector<int>& path = path_;

  float tx = goal.x;
  float ty = goal.y;
  if (goal.creature || !ClearLine(level, px, py, goal.x, goal.y)) {
    // The farthest cell of the way, a few cells on, that is in plain sight.
    size_t first = 0;
    while (first + 1 < path.size() && path[first] == here) ++first;
    size_t pick = first;
    for (size_t k = std::min(path.size() - 1, first + 8); k > first; --k) {
      if (ClearLine(level, px, py, CellCentre(path[k] % Columns), CellCentre(path[k] / Columns))) {
        pick = k;
        break;
      }
    }
    tx = CellCentre(path[pick] % Columns);
    ty = CellCentre(path[pick] / Columns);
  }
  if (goal.creature && std::hypot(goal.x - px, goal.y - py) < 200) {
    // Close enough to throw; by keyboard she first turns to face it, by a
    // few steps its way.
    if (input_ == BotInput::Keyboard && Faced(level, level.playingPlayer()) != goal.creature) {
      const bool across = std::fabs(goal.x - px) > std::fabs(goal.y - py);
      GoTo(sim, across ? goal.x : px, across ? py : goal.y);
    }
    return;
  }
  const Actor* blocker = goal.tomb ? TouchBlocker(level, *goal.tomb) : nullptr;
  if (blocker && !dynamic_cast<const Horror*>(blocker) && std::fabs(goal.x - px) < 95 && std::fabs(goal.y - py) < 95 &&
      ++waited_ < 90) {
    // Wait beside the tomb until nothing would catch the player while it crosses itself.
    if (std::fabs(goal.x - px) < 75 && std::fabs(goal.y - py) < 75) {
      float ax = px - goal.x;
      float ay = py - goal.y;
      float n = std::max(1.0f, std::hypot(ax, ay));
      GoTo(sim, std::clamp(px + ax / n * 30, 30.0f, 770.0f), std::clamp(py + ay / n * 30, 30.0f, 570.0f));
    }
    return;
  }
  if (!goal.tomb || SafeToTouch(level, *goal.tomb)) waited_ = 0;
  // Keep the pointer off the heads-up panels, where a click pauses the game.
  if (ty < 26 && ((tx > 100 && tx < 200) || (tx > 600 && tx < 700))) ty = 26;
  if (trace && frame_ % 30 == 0) std::printf("        walking to %5.0f %5.0f, %zu cells to go\n", tx, ty, path.size());
  GoTo(sim, tx, ty);
}

void Bot::Act(Simulation& sim) {
  Decide(sim);
  if (input_ == BotInput::Keyboard) Steer(sim);
}

void Bot::Decide(Simulation& sim) {
  SimulationState state = sim.State();
  Level* level = sim.CurrentLevelOrNull();
  if (!level || !state.running) return;
  if (state.foesLeft <= 0) {
    // The training ends with any key once its foes are gone.
    if (state.levelNumber == 0) sim.TapKey('A');
    return;
  }
  const Player& player = level->playingPlayer();
  float px = player.x;
  float py = player.y;
  ++frame_;
  if (trace && player.courage < lastCourage_) {
    static const char* const Names[] = {"soul", "ghost", "phantom", "horror", "dog"};
    for (const Seen& s : Live(*level))
      if (std::fabs(s.actor->x - px) < 60 && std::fabs(s.actor->y - py) < 60)
        std::printf("  frame %5d  caught at %5.0f %5.0f by the %s at %5.0f %5.0f%s\n", frame_, px, py,
                    Names[static_cast<int>(s.kind)], s.actor->x, s.actor->y, player.crossing ? " while crossing" : "");
  }
  lastCourage_ = player.courage;
  if (player.frightTime > 0 || player.crossing) return;

  BuildDanger(*level, px, py);
  Plan(*level, Cell(px), Cell(py));
  if (TryThrow(sim, *level, px, py)) return;

  Goal goal;
  if (detour_ > 0) {
    --detour_;
    goal = {detourX_, detourY_, nullptr};
  } else if (!ChooseGoal(*level, px, py, goal)) {
    return;
  }

  // A horror too near the tomb: lead it off to the side and come back round.
  if (lure_ > 0) {
    --lure_;
    if (std::hypot(lureX_ - px, lureY_ - py) < 25) lure_ = 0;
    goal = {lureX_, lureY_, nullptr};
  } else if (goal.tomb && std::hypot(goal.x - px, goal.y - py) < 160) {
    const Actor* blocker = TouchBlocker(*level, *goal.tomb);
    if (blocker && dynamic_cast<const Horror*>(blocker) &&
        (std::hypot(blocker->x - goal.x, blocker->y - goal.y) < 180 ||
         std::hypot(blocker->x - px, blocker->y - py) < 120)) {
      float hx = blocker->x - goal.x;
      float hy = blocker->y - goal.y;
      float n = std::max(1.0f, std::hypot(hx, hy));
      float side = (frame_ / 200) % 2 ? 1.0f : -1.0f;
      lureX_ = std::clamp(goal.x - hy / n * 200 * side, 40.0f, 760.0f);
      lureY_ = std::clamp(goal.y + hx / n * 200 * side, 40.0f, 560.0f);
      lure_ = 70;
      goal = {lureX_, lureY_, nullptr};
    }
  }

  // Walking into a corner: wander to a free cell for a moment.
  if (std::fabs(px - lastX_) < 0.5f && std::fabs(py - lastY_) < 0.5f && !player.throwing) {
    if (++stuck_ > 40) {
      stuck_ = 0;
      detour_ = 30;
      int cx = std::clamp(Cell(px) + (frame_ * 7 % 11) - 5, 1, 38);
      int cy = std::clamp(Cell(py) + (frame_ * 5 % 11) - 5, 1, 28);
      for (int r = 0; r < 10 && !Free(*level, cx, cy); ++r) cx = std::clamp(cx + 1, 1, 38);
      detourX_ = CellCentre(cx);
      detourY_ = CellCentre(cy);
    }
  } else {
    stuck_ = 0;
  }
  lastX_ = px;
  lastY_ = py;
  if (trace && frame_ % 30 == 0)
    std::printf("  frame %5d  at %5.0f %5.0f  courage %d  charges %d  foes %d  goal %5.0f %5.0f%s\n", frame_, px, py,
                player.courage, player.charges, level->foesLeft, goal.x, goal.y, goal.creature ? " (throw)" : "");
  Walk(sim, *level, px, py, goal);
}
