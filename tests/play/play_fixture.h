#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../support/temp_dir.h"
#include "testkit/draw_recorder.h"
#include "testkit/simulation.h"
#include "world/picture_numbers.h"

struct Level;
struct Texture;

// Every play test runs in a fresh empty working folder (so that level files are
// missing unless the test writes them, and the save file lands there), on the
// fake platform with the draw-call recorder, with the game's globals back at
// their start values.
class PlayFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Replaces the current level with a fresh empty one and returns it.
  Level& FreshLevel();
  // Writes Data/Levels/lev<number>.it (training.it for 0) with an open grid
  // and one ghost at (400, 300) and the player at (100, 100).
  void WriteLevelWithGhost(int number);
  // The same level in any file of the working folder.
  static void WriteLevelWithGhost(const std::filesystem::path& file);
  // Gives a texture a name, so that it draws; taken back after the test.
  Texture& Named(Texture& texture, uint32_t name);
  // The number under which the registry holds a texture, as a level record
  // names its pictures; a texture it does not hold gets a number past the
  // catalogue's, taken back after the test.
  PictureNumber Registered(Texture& texture);
  // The textured quads drawn so far.
  std::vector<DrawRecorder::Call> Quads() const;
  // The textured quads that used this texture.
  std::vector<DrawRecorder::Call> QuadsOf(const Texture& texture) const;

  std::unique_ptr<Simulation> sim;
  DrawRecorder* recorder = nullptr;

 private:
  std::unique_ptr<TempWorkDir> folder_;
  std::vector<Texture*> named_;
  std::vector<PictureNumber> registered_;
};

// Rectangle (x, y, w, h) of a recorded quad.
inline std::vector<float> Rect(const DrawRecorder::Call& call) { return call.xy; }
