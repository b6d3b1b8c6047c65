#include <gtest/gtest.h>

#include <filesystem>

#include "game/watching.h"
#include "gfx/font.h"
#include "play_fixture.h"

namespace {

// A watched replay ends each frame with the recorded pointer, drawn as no
// system pointer shows it, and the small mark in the bottom-left corner.
TEST_F(PlayFixture, AWatchedReplayShowsItsPointerAndItsMark) {
  std::filesystem::create_symlink(std::filesystem::path(ZEZAD_BINARY_DIR) / "Data" / "Gfx", "Data/Gfx");
  sim->Boot();
  sim->MovePointer(300, 200);
  auto arrows = [this] {
    int tips = 0;
    for (const auto& call : recorder->Of(DrawRecorder::Op::Polygon))
      tips += call.xy.size() == 6 && call.xy[0] == 300 && call.xy[1] == 200;
    return tips;
  };
  auto markDrawn = [this] {
    bool drawn = false;
    for (const auto& call : Quads()) drawn = drawn || call.state.boundTexture == FontAtlas.glName;
    return FontAtlas.glName != 0 && drawn;
  };
  recorder->calls.clear();
  sim->Step();
  EXPECT_EQ(arrows(), 0);
  EXPECT_FALSE(markDrawn());

  WatchingReplay = true;
  recorder->calls.clear();
  sim->Step();
  WatchingReplay = false;
  EXPECT_EQ(arrows(), 1);
  EXPECT_TRUE(markDrawn());
}

}  // namespace
