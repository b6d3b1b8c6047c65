#pragma once
#include <gtest/gtest.h>

#include <filesystem>

#include "core/settings.h"
#include "gfx/draw.h"
#include "gfx/font.h"
#include "gfx/texture.h"
#include "platform/sdl_platform.h"

// The font the build generated, loaded on a real OpenGL context in a window
// of the given size; skipped where the pictures have not been built.
class FontContextTest : public ::testing::Test {
 protected:
  void OpenWindow(uint32_t width, uint32_t height) {
    const std::filesystem::path data = ZEZAD_BINARY_DIR;
    if (!std::filesystem::exists(data / "Data" / ".pictures.stamp")) GTEST_SKIP() << "the pictures have not been built";
    std::filesystem::current_path(data);
    ASSERT_TRUE(platform.Init());
    ASSERT_TRUE(platform.OpenWindow(width, height));
    ASSERT_TRUE(platform.CreateGLContext());
    SetDrawBackend(nullptr);
  }
  void TearDown() override {
    Font = FontMetrics{};
    if (FontAtlas.glName) Draw().DeleteTexture(FontAtlas.glName);
    FontAtlas.glName = 0;
    Settings.smoothGraphics = 1;
    std::filesystem::current_path(previous);
  }

  std::filesystem::path previous = std::filesystem::current_path();
  SdlPlatform platform;
};
