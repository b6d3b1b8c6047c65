// Checks what a player sees of every shipped level at its start, from the
// pictures the game loads: each picture covers only the block of its non-empty
// texels. Every foe and tomb, and the heroine, starts in full view (inside the
// screen and clear of the heads-up panels), no upright scenery is cut by the
// screen's edge, no tree stands on a grave, a tomb, a fence or a bench, and
// the heads-up numbers' pulses keep clear of the panels' pause marks.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/frame.h"
#include "game/hud.h"
#include "game/level_flow.h"
#include "game/playfield.h"
#include "gfx/catalogue.h"
#include "gfx/hud_layout.h"
#include "gfx/texture.h"
#include "gfx/texture_arrays.h"
#include "testkit/draw_recorder.h"
#include "tests/levels/shipped_levels.h"
#include "world/classify.h"
#include "world/level.h"
#include "world/loader.h"

namespace {

// A rectangle of the play field, left < right and top < bottom.
struct Box {
  float left = 0, top = 0, right = 0, bottom = 0;

  bool Overlaps(const Box& o, float margin = 0) const {
    return left + margin < o.right && o.left + margin < right && top + margin < o.bottom && o.top + margin < bottom;
  }
  Box Union(const Box& o) const {
    return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
  }
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << "(" << b.left << ", " << b.top << ") to (" << b.right << ", " << b.bottom << ")";
}

// The content box grows a texel past the picture's pixels for the filter's
// reach; that much may touch the screen's edge.
constexpr float Texel = 1.0f;

bool OnScreen(const Box& b) {
  return b.left >= -Texel && b.top >= -Texel && b.right <= 800 + Texel && b.bottom <= 600 + Texel;
}

// Where a textured quad shows its picture's content; nothing when it shows
// none (an empty picture, or a colour without opacity).
std::optional<Box> ContentOf(const DrawRecorder::Call& c) {
  const float x = c.xy[0], y = c.xy[1], w = c.xy[2], h = c.xy[3];
  if (c.part.u0 >= c.part.u1 || c.part.v0 >= c.part.v1 || c.state.colour[3] <= 0) return std::nullopt;
  const float x0 = x + w * c.part.u0, x1 = x + w * c.part.u1;
  // v counts from the picture's first stored row, its bottom.
  const float y0 = y + h * (1 - c.part.v1), y1 = y + h * (1 - c.part.v0);
  return Box{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
}

// Where the textured quads drawn since the last call show anything.
std::vector<Box> ShownQuads(DrawRecorder& recorder) {
  std::vector<Box> boxes;
  for (const DrawRecorder::Call& c : recorder.Of(DrawRecorder::Op::TexturedQuad))
    if (std::optional<Box> box = ContentOf(c)) boxes.push_back(*box);
  recorder.calls.clear();
  return boxes;
}

class LevelLooks : public testing::TestWithParam<int> {
 protected:
  // Every picture of the catalogue gets its number; a picture is loaded when a
  // check first draws it, which gives it its content box.
  static void SetUpTestSuite() {
    SetDrawBackend(&recorder);
    ResetTextureRegistry();
    for (const CatalogueEntry& entry : Catalogue()) {
      Texture* texture = TextureArrayOf(entry.array).at(entry.index);
      texture->number = TextureCount;
      TextureRegistry[TextureCount++] = texture;
    }
  }
  static void TearDownTestSuite() {
    // The recorder's names mean nothing to OpenGL.
    for (const CatalogueEntry& entry : Catalogue()) TextureArrayOf(entry.array).at(entry.index)->glName = 0;
    ResetTextureRegistry();
    SetDrawBackend(nullptr);
  }

  // Loads a numbered picture that is not loaded yet, under its own number.
  static void Load(Texture* texture) {
    if (texture == nullptr || texture->glName != 0) return;
    const CatalogueEntry* entry = CatalogueEntryAt(texture->number);
    if (entry == nullptr) return;
    const int32_t next = TextureCount;
    TextureCount = texture->number;
    LoadTexture(entry->colour.c_str(), *texture, entry->alpha.c_str());
    TextureCount = next;
    recorder.calls.clear();
  }

  void SetUp() override {
    if (!std::filesystem::exists(CheckedLevelFile(GetParam()))) GTEST_SKIP() << "level data not built";
    ASSERT_EQ(chdir(ZEZAD_BINARY_DIR), 0);
    Load(&PlayerFrames[82]);
    if (PlayerFrames[82].glName == 0) GTEST_SKIP() << "pictures not built";
    ASSERT_TRUE(StartCheckedLevel(GetParam()));
    level = CurrentLevel;
  }
  void TearDown() override { EndCheckedLevel(); }

  // Where an actor's picture shows, over every frame of the animation it
  // starts with; nothing when it is not drawn at all.
  static std::optional<Box> Shown(Actor& actor) {
    const float keep = actor.frame;
    int first = static_cast<int>(actor.frame), last = first;
    if (actor.anim) {
      first = std::min(actor.anim->first, actor.anim->last);
      last = std::max(actor.anim->first, actor.anim->last);
    }
    std::optional<Box> all;
    for (int f = first; f <= last; ++f) {
      actor.frame = static_cast<float>(f);
      if (actor.facing >= 0 && actor.facing <= 4) Load(StripPicture(PictureTexture(actor.pictures[actor.facing]), f));
      // Pass 1 with the widest band draws ground and upright sprites alike,
      // and no shadow.
      DrawActor(&actor, 1, 0, 1000, false);
      for (const Box& b : ShownQuads(recorder)) all = all ? all->Union(b) : b;
    }
    actor.frame = keep;
    return all;
  }

  // Where the heads-up display covers the field (without its pulses).
  std::vector<Box> Panels() const {
    if (GetParam() == 0) return {};
    const uint32_t keptLevel = LevelNumber;
    LevelNumber = static_cast<uint32_t>(GetParam());
    CourageFlash = ChargeFlash = LevelFlash = -1;
    Load(&MenuTextures[InfoPanelLeft]);
    Load(&MenuTextures[InfoPanelRight]);
    for (Texture& digit : DigitTextures) Load(&digit);
    recorder.calls.clear();
    DrawHud();
    LevelNumber = keptLevel;
    CourageFlash = ChargeFlash = LevelFlash = 1;
    return ShownQuads(recorder);
  }

  // Foes, dogs, tombs and the heroine, each with a name for the messages.
  void ForEachFigure(const std::function<void(Actor&, const std::string&)>& visit) {
    auto table = [&](auto* records, int count, const char* what) {
      for (int i = 0; i < count; ++i) visit(records[i], std::string(what) + " " + std::to_string(i));
    };
    table(level->souls, level->soulCount, "soul");
    table(level->ghosts, level->ghostCount, "ghost");
    table(level->phantoms, level->phantomCount, "phantom");
    table(level->horrors, level->horrorCount, "horror");
    table(level->dogs, level->dogCount, "dog");
    table(level->tombs, level->tombCount, "tomb");
    visit(level->playingPlayer(), "the heroine");
  }

  static bool In(const Texture* t, const Texture* array, int count) { return t >= array && t < array + count; }

  // Upright scenery that stays where the level put it.
  std::vector<Actor*> UprightScenery() const {
    std::vector<Actor*> all;
    for (uint32_t i = 0; i < level->loadedCount; ++i) {
      Actor* r = level->loaded[i];
      if (!r->removed && r->layer == 2 && PictureTexture(r->pictures[0]) != &PointTexture) all.push_back(r);
    }
    return all;
  }

  static DrawRecorder recorder;
  Level* level = nullptr;
};

DrawRecorder LevelLooks::recorder;

TEST_P(LevelLooks, FoesTombsAndTheHeroineStartInFullView) {
  const std::vector<Box> panels = Panels();
  ASSERT_TRUE(GetParam() == 0 || panels.size() >= 2) << "the heads-up panels are not drawn";
  ForEachFigure([&](Actor& a, const std::string& name) {
    std::optional<Box> box = Shown(a);
    ASSERT_TRUE(box) << name << " at " << a.x << ", " << a.y << " is not drawn";
    EXPECT_TRUE(OnScreen(*box)) << name << " at " << a.x << ", " << a.y << " is cut by the screen's edge: " << *box;
    for (const Box& p : panels)
      EXPECT_FALSE(box->Overlaps(p, Texel))
          << name << " at " << a.x << ", " << a.y << " shows " << *box << " under the panel " << p;
  });
}

TEST_P(LevelLooks, UprightSceneryIsNotCutByTheScreensEdge) {
  for (Actor* r : UprightScenery()) {
    std::optional<Box> box = Shown(*r);
    if (!box) continue;
    EXPECT_TRUE(OnScreen(*box)) << "scenery " << r->pictures[0] << " at " << r->x << ", " << r->y << " shows " << *box;
  }
}

TEST_P(LevelLooks, NoTreeStandsOnAnotherThing) {
  // What a tree may not stand on: graves, benches, fences, gates, the
  // monument and the creatures' tombs. Stones and plants are low enough to
  // grow round.
  std::vector<std::pair<Box, std::string>> things;
  std::vector<Actor*> trees;
  for (Actor* r : UprightScenery()) {
    const Texture* t = PictureTexture(r->pictures[0]);
    if (In(t, TreeTextures, 7)) {
      trees.push_back(r);
      continue;
    }
    if (!(In(t, GraveTextures, 35) || In(t, BenchTextures, 3) || In(t, FenceTextures, 3) || t == &DecorTombTexture))
      continue;
    if (std::optional<Box> box = Shown(*r)) things.push_back({*box, "scenery " + std::to_string(t->number)});
  }
  for (int i = 0; i < level->tombCount; ++i)
    if (std::optional<Box> box = Shown(level->tombs[i])) things.push_back({*box, "tomb " + std::to_string(i)});
  for (Actor* tree : trees) {
    // The foot of the trunk, where a tree meets the ground.
    const float s = tree->scale;
    const float foot = tree->y + tree->yOffset;
    const Box trunk{tree->x - 8 * s, foot - 30 * s, tree->x + 8 * s, foot + 2};
    for (const auto& [box, name] : things)
      EXPECT_FALSE(trunk.Overlaps(box)) << "a tree at " << tree->x << ", " << tree->y << " stands on " << name
                                        << " showing " << box;
  }
}

TEST_P(LevelLooks, PulsingNumbersStayClearOfThePauseMarks) {
  if (GetParam() == 0) GTEST_SKIP() << "the training's numbers do not pulse";
  Panels();
  const uint32_t keptLevel = LevelNumber;
  const float keptFade = Fade;
  LevelNumber = static_cast<uint32_t>(GetParam());
  Fade = 0;
  Player& her = level->playingPlayer();
  her.courage = 3;
  her.charges = 9;
  std::vector<uint32_t> digits;
  for (const Texture& digit : DigitTextures) digits.push_back(digit.glName);
  const Box marks[2] = {
      {HudPanelLeftX + PauseMark.left, PauseMark.top, HudPanelLeftX + PauseMark.right, PauseMark.bottom},
      {HudPanelRightX + PauseMark.left, PauseMark.top, HudPanelRightX + PauseMark.right, PauseMark.bottom}};
  // Every pulse from its largest copy (a flash just below 1) down to the digit.
  for (float flash = 0.99f; flash > 0; flash -= 0.05f) {
    CourageFlash = ChargeFlash = LevelFlash = flash;
    recorder.calls.clear();
    DrawHud();
    for (const DrawRecorder::Call& c : recorder.Of(DrawRecorder::Op::TexturedQuad)) {
      if (std::find(digits.begin(), digits.end(), c.state.boundTexture) == digits.end()) continue;
      std::optional<Box> box = ContentOf(c);
      if (!box) continue;
      for (const Box& mark : marks)
        EXPECT_FALSE(box->Overlaps(mark))
            << "at flash " << flash << " a digit shows " << *box << " over the pause mark " << mark;
    }
  }
  recorder.calls.clear();
  LevelNumber = keptLevel;
  Fade = keptFade;
  CourageFlash = ChargeFlash = LevelFlash = 1;
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelLooks, testing::Range(0, CheckedLevelCount()),
                         [](const testing::TestParamInfo<int>& info) { return CheckedLevelName(info.param); });

// Levels whose start leaves the heads-up panels over bare ground and gives
// her room: no upright scenery under a panel, and no creature (dogs
// included) within 150 of her, so that nothing catches her before she has
// looked round.
class RoomyStart : public LevelLooks {};

TEST_P(RoomyStart, PanelsOverBareGroundAndNoCreatureNearHer) {
  const std::vector<Box> panels = Panels();
  for (Actor* r : UprightScenery()) {
    std::optional<Box> box = Shown(*r);
    if (!box) continue;
    for (const Box& p : panels)
      EXPECT_FALSE(box->Overlaps(p, Texel))
          << "scenery " << r->pictures[0] << " at " << r->x << ", " << r->y << " under the panel " << p;
  }
  const Actor& her = level->playingPlayer();
  ForEachFigure([&](Actor& a, const std::string& name) {
    if (&a == &her || name.rfind("tomb", 0) == 0) return;
    EXPECT_GE(std::hypot(a.x - her.x, a.y - her.y), 150) << name << " starts at " << a.x << ", " << a.y;
  });
}

// Another set checked may have no level 15 or 19: those cases skip.
INSTANTIATE_TEST_SUITE_P(Shipped, RoomyStart, testing::Values(15, 19), [](const testing::TestParamInfo<int>& info) {
  const std::string name = CheckedLevelName(info.param);
  return name.empty() ? "absent" + std::to_string(info.param) : name;
});

}  // namespace
