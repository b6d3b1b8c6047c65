// Real play frames drawn by OpenGL at 1024 x 768 against the pictures the game
// drew when they were first stored. Each picture is kept as a hash of its
// colour bytes in reference_frames.txt; a picture that differs is written as a
// BMP beside the test program, to be looked at.
//
// The creatures' glow is drawn with the nearest texel of a magnified blur,
// which may differ from the filtered blur the pictures were stored with by a
// few levels. So every sequence runs twice: with the filtered blur in the
// glow's place, where every frame must be the stored picture to the last bit
// (its hash proves it), and then as the game draws it, where every frame must
// be that same picture within GlowTolerance in every channel of every pixel.
// Frames without smooth graphics glow too, through the glow layer.
//
// To store new pictures after a change that is meant to change them, run the
// test with ZEZAD_STORE_REFERENCE_FRAMES=1 and commit the rewritten file.
//
// The file names the renderer that drew them: another renderer (or llvmpipe
// built for other processor features) may round a blend differently, so the
// comparison is skipped there rather than failed.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../support/bmp_file.h"
#include "core/settings.h"
#include "game/frame.h"
#include "game/level_flow.h"
#include "gfx/draw.h"
#include "gfx/texture_arrays.h"
#include "platform/keys.h"
#include "platform/replay_file.h"
#include "platform/sdl_platform.h"
#include "testkit/simulation.h"
#include "world/level.h"

namespace {

constexpr int Width = 1024;
constexpr int Height = 768;
const std::string ReferenceFile = std::string(ZEZAD_SOURCE_DIR) + "/tests/play/reference_frames.txt";

std::vector<uint8_t> ScreenRgb() {
  std::vector<uint8_t> rgba(size_t(Width) * Height * 4);
  Draw().ReadPixels(0, 0, Width, Height, rgba.data());
  std::vector<uint8_t> rgb;
  rgb.reserve(size_t(Width) * Height * 3);
  for (size_t i = 0; i < rgba.size(); i += 4) rgb.insert(rgb.end(), {rgba[i], rgba[i + 1], rgba[i + 2]});
  return rgb;
}

uint64_t Hash(const std::vector<uint8_t>& bytes) { return FoldChecksum(ChecksumStart, bytes.data(), bytes.size()); }

// The picture as a BMP, for a look; its rows are from the bottom, as OpenGL reads them.
void WriteBmp(const std::string& path, const std::vector<uint8_t>& rgb) {
  testbmp::Write(path, testbmp::Make24(Width, Height, [&](int x, int y) {
                   const size_t at = (size_t(Height - 1 - y) * Width + size_t(x)) * 3;
                   return uint32_t(rgb[at]) << 16 | uint32_t(rgb[at + 1]) << 8 | rgb[at + 2];
                 }));
}

constexpr char RendererMark[] = "# renderer ";
constexpr int GlowTolerance = 8;

// While it lives, creatures glow with the filtered blur tinted as it is
// drawn, as the stored pictures were drawn.
class FilteredGlow {
 public:
  FilteredGlow() : magnified_(Take(GlowTexture)), filtered_(Take(FilteredGlowTexture)) {}
  ~FilteredGlow() {
    Put(GlowTexture, magnified_);
    Put(FilteredGlowTexture, filtered_);
  }
  FilteredGlow(const FilteredGlow&) = delete;
  FilteredGlow& operator=(const FilteredGlow&) = delete;

 private:
  struct Kept {
    uint32_t glName;
    TexturePart content;
    bool nearest, finished;
  };
  Kept magnified_, filtered_;

  static void Put(Texture& glow, const Kept& kept) {
    glow.glName = kept.glName;
    glow.content = kept.content;
    glow.nearest = kept.nearest;
    glow.finished = kept.finished;
  }
  static Kept Take(Texture& glow) {
    const Kept kept{glow.glName, glow.content, glow.nearest, glow.finished};
    Put(glow, {BlurTexture.glName, BlurTexture.content, false, false});
    return kept;
  }
};

struct Difference {
  int largest = 0;
  size_t pixels = 0;  // pixels with any channel different
};

Difference Compared(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  Difference d;
  for (size_t i = 0; i + 2 < a.size() && i + 2 < b.size(); i += 3) {
    int most = 0;
    for (size_t c = 0; c < 3; ++c) most = std::max(most, std::abs(int(a[i + c]) - int(b[i + c])));
    d.largest = std::max(d.largest, most);
    d.pixels += most > 0;
  }
  return d;
}

struct References {
  std::string renderer;
  std::map<std::string, uint64_t> hashes;
};

References ReadReferences() {
  References result;
  std::ifstream in(ReferenceFile);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(RendererMark, 0) == 0) {
      result.renderer = line.substr(sizeof RendererMark - 1);
      continue;
    }
    std::istringstream fields(line);
    std::string name, hash;
    if (fields >> name >> hash) result.hashes[name] = std::stoull(hash, nullptr, 16);
  }
  return result;
}

std::string Renderer() {
  const auto* text = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return text != nullptr ? text : "";
}

class ReferenceFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!sdl_.Init() || !sdl_.OpenWindow(Width, Height) || !sdl_.CreateGLContext()) {
      GTEST_SKIP() << "no offscreen OpenGL context";
    }
    sim_ = std::make_unique<Simulation>(SimulationSetup{33, Width, Height, SimulationDrawing::OpenGl});
    sim_->Boot();
  }
  void TearDown() override {
    Settings.smoothGraphics = 1;
    sim_.reset();
    sdl_.DeleteGLContext();
  }

  // Starts a level and runs until its fade has ended.
  void Start(uint32_t level) {
    Settings.smoothGraphics = 1;
    sim_->StartLevel(level, 9);
    sim_->StepUntil([] { return Fade <= 0; }, 200);
  }

  // Runs frames with nobody losing, so that every frame draws the level.
  void Play(int frames) {
    for (int i = 0; i < frames; ++i) {
      CurrentLevel->playingPlayer().courage = 3;
      if (CurrentLevel->foesLeft <= 0) CurrentLevel->foesLeft = 1;
      sim_->Step();
    }
  }

  // The last frame, by name.
  void Picture(const std::string& name) { taken_.push_back({name, ScreenRgb()}); }

  // Runs the sequence with the filtered glow, checks its frames against the
  // stored hashes, then runs it as the game draws and checks those frames
  // against the first run's.
  template <typename Sequence>
  void CheckBothGlows(Sequence sequence) {
    {
      FilteredGlow filtered;
      sequence();
    }
    Compare();
    if (HasFatalFailure() || IsSkipped() || std::getenv("ZEZAD_STORE_REFERENCE_FRAMES") != nullptr) return;
    const auto stored = std::move(taken_);
    taken_.clear();
    // A fresh run, so that both sequences start alike.
    sim_.reset();
    sim_ = std::make_unique<Simulation>(SimulationSetup{33, Width, Height, SimulationDrawing::OpenGl});
    sim_->Boot();
    sequence();
    ASSERT_EQ(taken_.size(), stored.size());
    for (size_t n = 0; n < stored.size(); ++n) {
      const std::string& name = stored[n].first;
      const Difference d = Compared(stored[n].second, taken_[n].second);
      std::printf("%s: %zu pixels (%.1f %%) differ, by at most %d\n", name.c_str(), d.pixels,
                  100.0 * double(d.pixels) / (Width * Height), d.largest);
      if (d.largest <= GlowTolerance) continue;
      const std::string path = std::string(ZEZAD_BINARY_DIR) + "/" + name + "_glow.bmp";
      WriteBmp(path, taken_[n].second);
      ADD_FAILURE() << name << " differs from the stored picture by up to " << d.largest << "; drawn now: " << path;
    }
  }

  void Compare() {
    References stored = ReadReferences();
    if (std::getenv("ZEZAD_STORE_REFERENCE_FRAMES") != nullptr) {
      if (stored.renderer != Renderer()) stored.hashes.clear();
      for (const auto& [name, rgb] : taken_) stored.hashes[name] = Hash(rgb);
      std::ofstream out(ReferenceFile);
      out << RendererMark << Renderer() << '\n';
      for (const auto& [name, hash] : stored.hashes) {
        char text[17];
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
        out << name << ' ' << text << '\n';
      }
      return;
    }
    if (stored.renderer != Renderer()) {
      GTEST_SKIP() << "the stored pictures were drawn by " << stored.renderer << ", this is " << Renderer();
    }
    for (const auto& [name, rgb] : taken_) {
      const auto found = stored.hashes.find(name);
      ASSERT_NE(found, stored.hashes.end()) << "no stored picture " << name;
      if (found->second == Hash(rgb)) continue;
      const std::string path = std::string(ZEZAD_BINARY_DIR) + "/" + name + ".bmp";
      WriteBmp(path, rgb);
      ADD_FAILURE() << name << " differs from the stored picture; drawn now: " << path;
    }
  }

  std::unique_ptr<Simulation> sim_;
  std::vector<std::pair<std::string, std::vector<uint8_t>>> taken_;

 private:
  SdlPlatform sdl_;
};

// The densest level and a late one: the first frame after the fade, frames
// later with the creatures moving over the scenery, and the same with smooth
// graphics switched off and on again in play.
// The densest level, a late one and the one with the most glows.
TEST_F(ReferenceFrames, PlayFramesMatchTheStoredPictures) {
  CheckBothGlows([this] {
    for (uint32_t level : {17u, 29u, 30u}) {
      const std::string name = "level" + std::to_string(level);
      Start(level);
      Picture(name + "_start");
      Play(40);
      Picture(name + "_40");
      Settings.smoothGraphics = 0;
      Play(1);
      Picture(name + "_rough_41");
      Play(30);
      Picture(name + "_rough_71");
      Settings.smoothGraphics = 1;
      Play(25);
      Picture(name + "_96");
    }
  });
}

TEST_F(ReferenceFrames, TrainingFramesMatchTheStoredPictures) {
  CheckBothGlows([this] {
    Start(0);
    Picture("training_start");
    sim_->HoldKeys({vk::Right});
    Play(30);
    Picture("training_30");
    sim_->HoldKeys({});
  });
}

}  // namespace
