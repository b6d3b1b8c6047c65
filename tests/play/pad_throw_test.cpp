// Play by the controller's buttons as the keys page bound them.
#include "core/config.h"
#include "core/config_file.h"
#include "game/input.h"
#include "platform/keys.h"
#include "platform/pad.h"
#include "play_fixture.h"
#include "world/level.h"

namespace {

class PadThrowTest : public PlayFixture {
 protected:
  void TearDown() override {
    Config = DefaultConfig();
    InstallKeyBindings();
    PlayFixture::TearDown();
  }
};

// A facing the ghost throws by default; bound elsewhere, A is nothing and the
// button bound to the throw throws.
TEST_F(PadThrowTest, TheButtonBoundToTheThrowThrowsAndNoOther) {
  WriteLevelWithGhost(1);
  for (const bool rebound : {false, true}) {
    SCOPED_TRACE(rebound);
    Config = DefaultConfig();
    if (rebound) {
      Config.keys[vk::PadA] = BindNone;
      Config.keys[vk::PadRightShoulder] = BindThrow;
    }
    InstallKeyBindings();
    sim->StartLevel(1, 3);
    Player& her = *sim->PlayingPlayer();
    her.x = her.targetX = 340;
    her.y = her.targetY = 300;
    her.facing = FacingRight;
    sim->TapButton(pad::A);
    sim->Step();
    EXPECT_EQ(her.throwing, !rebound);
    if (!rebound) continue;
    sim->TapButton(pad::RightShoulder);
    sim->Step();
    EXPECT_TRUE(her.throwing);
  }
}

}  // namespace
