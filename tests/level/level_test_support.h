#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/frame.h"
#include "world/level.h"
#include "world/loader.h"
#include "world/picture_numbers.h"

// One record of a level file.
struct RecordText {
  uint32_t first = 0;
  float x = 0;
  float y = 0;
  int32_t ownId = 0;
  int32_t linkId = 0;
  int32_t layer = 2;
  int32_t mirror = 1;
  uint32_t facing = 3;
  float yOffset = 0;
  float scale = 1;
  int shadow = 1;
  uint32_t others[4] = {0, 0, 0, 0};

  std::string text() const {
    std::ostringstream out;
    out << first << ' ' << others[0] << ' ' << others[1] << ' ' << others[2] << ' ' << others[3] << ' ' << x << ' ' << y
        << ' ' << layer << ' ' << mirror << ' ' << facing << ' ' << yOffset << ' ' << scale << ' ' << shadow << ' '
        << ownId << ' ' << linkId << '\n';
    return out.str();
  }
};

// The header and a grid with the frame of walls (plus any extra wall cells),
// written column by column as the level files are.
inline std::string GridText(const std::vector<std::pair<int, int>>& extraWalls = {}) {
  std::string text = "7\n";
  for (int cx = 0; cx < GridColumns; ++cx) {
    for (int cy = 0; cy < GridRows; ++cy) {
      bool wall = cx == 0 || cx == 39 || cy == 0 || cy == 29;
      for (const auto& [wx, wy] : extraWalls) wall = wall || (wx == cx && wy == cy);
      text += wall ? "1 " : "0 ";
    }
    text += '\n';
  }
  return text;
}

inline std::string LevelText(const std::vector<RecordText>& records) {
  std::string text = GridText();
  for (const RecordText& r : records) text += r.text();
  return text;
}

// A fresh current level.
class LevelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FrameScale = 1.0f;
    AnimStep = 0.4f;
    level.reset(NewLevel());
    CurrentLevel = level.get();
  }
  void TearDown() override {
    CurrentLevel = nullptr;
    level.reset();
  }

  // Resets the level and reads the text into it.
  void read(const std::string& text) {
    ResetLevel(*level);
    ReadLevelText(*level, text.data(), text.size());
  }

  std::unique_ptr<Level> level;
};
