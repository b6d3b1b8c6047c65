#pragma once
// Shared by the menu and input tests: a fake platform, a draw recorder, a
// scratch working folder (so saves and missing pictures stay local) and every
// piece of game state the screens read, put back to its start-of-run values.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/settings.h"
#include "game/frame.h"
#include "game/input.h"
#include "game/level_flow.h"
#include "game/mouse.h"
#include "game/run_state.h"
#include "game/screens.h"
#include "gfx/catalogue.h"
#include "gfx/texture.h"
#include "gfx/texture_arrays.h"
#include "save/progress.h"
#include "sound/sound.h"
#include "testkit/draw_recorder.h"
#include "testkit/fake_platform.h"
#include "world/level.h"

class ScreenTest : public ::testing::Test {
 protected:
  ScopedFakePlatform platform;
  ScopedDrawRecorder recorder;

  void SetUp() override {
    previousDir_ = std::filesystem::current_path();
    char pattern[] = "/tmp/menus-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    scratch_ = pattern;
    std::filesystem::current_path(scratch_);
    // The chapter rows start the game's own levels, which its manifest names.
    std::filesystem::create_directories("Data/Levels");
    std::filesystem::copy_file(ZEZAD_SOURCE_DIR "/data/levels/builtin.set", "Data/Levels/builtin.set");
    // An empty training: a level with no creatures, where a missing file would
    // be an error.
    std::ofstream("Data/Levels/training.it");

    ResetRunState();
    Settings.loading = 0;
    ScaleX = ScaleY = 1;
    TilesX = TilesY = 2;
    FirstActivation = false;
    InstallKeyBindings();
    CurrentLevel = NewLevel();
    Player& player = CurrentLevel->playingPlayer();
    player.x = player.targetX = 400;
    player.y = player.targetY = 300;
    // A menu frame with no transition running.
    GameState = StateMainMenu;
    Fade = -0.01f;
    platform->now = 1000;
  }

  void TearDown() override {
    ForgetTextureNames();
    ResetRunState();
    std::filesystem::current_path(previousDir_);
    std::filesystem::remove_all(scratch_);
  }

  Player& ThePlayer() { return CurrentLevel->playingPlayer(); }

  void PointAt(float x, float y) {
    platform->pointerX = static_cast<int>(x * ScaleX);
    platform->pointerY = static_cast<int>(y * ScaleY);
  }
  void Click(float x, float y) {
    PointAt(x, y);
    OnLeftButtonDown();
    OnLeftButtonUp();
  }
  void Frame(uint32_t ms = 33) {
    platform->now += ms;
    RunFrame();
  }
  // Frames until the requested screen has been applied and the fade is over.
  void Settle(int limit = 200) {
    for (int i = 0; i < limit && (NextState != 0 || Fade >= 0); ++i) Frame();
  }

  // Gives every texture of every array a distinct name and its catalogue
  // alpha, as if all pictures had loaded, so that the recorder sees what each
  // screen draws.
  void NameAllTextures() {
    uint32_t name = 1;
    for (int kind = 0; kind < TextureArrayKinds; ++kind) {
      const auto array = static_cast<TextureArray>(kind);
      TextureSpan span = TextureArrayOf(array);
      for (int i = 0; i < span.capacity; ++i) {
        span.textures[i].glName = name++;
        const CatalogueEntry* entry = CatalogueEntryAt(CatalogueNumber(array, i));
        span.textures[i].hasAlpha = entry != nullptr && !entry->alpha.empty();
      }
    }
    // The menus' glows, finished as the loading makes them.
    for (Texture& glow : MenuGlowTextures) {
      glow.glName = name++;
      glow.hasAlpha = glow.nearest = glow.finished = true;
    }
    // Textures the game makes as it runs (the menu's kept quarters) take
    // names none of these has.
    recorder->nextName = name;
  }
  void ForgetTextureNames() {
    for (int kind = 0; kind < TextureArrayKinds; ++kind) {
      TextureSpan span = TextureArrayOf(static_cast<TextureArray>(kind));
      for (int i = 0; i < span.capacity; ++i) span.textures[i] = Texture{};
    }
    for (Texture& glow : MenuGlowTextures) glow = Texture{};
  }

  // Textured quads drawn with the texture, as (x, y, w, h).
  std::vector<std::vector<float>> QuadsOf(const Texture& texture) {
    std::vector<std::vector<float>> quads;
    for (const auto& call : recorder->Of(DrawRecorder::Op::TexturedQuad))
      if (call.state.boundTexture == texture.glName) quads.push_back(call.xy);
    return quads;
  }
  // The textures of the quads in drawing order.
  std::vector<uint32_t> QuadTextures() {
    std::vector<uint32_t> names;
    for (const auto& call : recorder->Of(DrawRecorder::Op::TexturedQuad)) names.push_back(call.state.boundTexture);
    return names;
  }
  const DrawRecorder::Call* LastQuadOf(const Texture& texture) {
    const DrawRecorder::Call* found = nullptr;
    for (const auto& call : recorder->calls)
      if (call.op == DrawRecorder::Op::TexturedQuad && call.state.boundTexture == texture.glName) found = &call;
    return found;
  }

 private:
  std::filesystem::path previousDir_;
  std::filesystem::path scratch_;
};

inline void ExpectQuad(const std::vector<float>& xy, float x, float y, float w, float h) {
  ASSERT_EQ(xy.size(), 4u);
  EXPECT_FLOAT_EQ(xy[0], x);
  EXPECT_FLOAT_EQ(xy[1], y);
  EXPECT_FLOAT_EQ(xy[2], w);
  EXPECT_FLOAT_EQ(xy[3], h);
}

inline void ExpectColour(const DrawRecorder::Call& call, float r, float g, float b, float a) {
  EXPECT_FLOAT_EQ(call.state.colour[0], r);
  EXPECT_FLOAT_EQ(call.state.colour[1], g);
  EXPECT_FLOAT_EQ(call.state.colour[2], b);
  EXPECT_FLOAT_EQ(call.state.colour[3], a);
}
