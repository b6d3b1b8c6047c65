// How a caption is shown: on a dark band where chosen, larger with large
// captions or large text (the larger counts), its bottom edge kept.

#include "core/config.h"
#include "game/captions.h"
#include "game/frame.h"
#include "game/run_text.h"
#include "sound/sound.h"
#include "sound/sound_table.h"
#include "tests/menus/screen_fixture.h"

namespace {

class CaptionLookTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    saved_ = Config;
  }
  void TearDown() override {
    Config = saved_;
    ScreenTest::TearDown();
  }
  // The band's top and bottom, or nothing when no band is drawn.
  std::vector<float> BandOfACaption() {
    Config.captions = true;
    PlaySound(SoundCross + 2, 400);
    recorder->calls.clear();
    DrawCaption();
    for (const auto& call : recorder->Of(DrawRecorder::Op::Polygon))
      if (call.state.colour[0] == 0 && call.state.colour[3] == 0.75f) return {call.xy[1], call.xy[5]};
    return {};
  }

 private:
  GameConfig saved_;
};

TEST_F(CaptionLookTest, TheBandLiesBehindTheLineAndGrowsWithIt) {
  EXPECT_TRUE(BandOfACaption().empty()) << "no band by default";
  Config.captionBand = true;
  const float pad = CaptionBandPadding / 2;
  const float bottom = CaptionTop + CaptionHeight;
  struct Case {
    bool largeCaptions, largeText;
    float height;
  };
  const Case cases[] = {{false, false, CaptionHeight},
                        {true, false, CaptionHeight * LargeCaptionScale},
                        {false, true, CaptionHeight * LargeRunTextScale},
                        {true, true, CaptionHeight * LargeCaptionScale}};
  for (const Case& c : cases) {
    Config.largeCaptions = c.largeCaptions;
    Config.largeText = c.largeText;
    const std::vector<float> band = BandOfACaption();
    ASSERT_EQ(band.size(), 2u);
    EXPECT_FLOAT_EQ(band[0], bottom - c.height - pad) << c.largeCaptions << c.largeText;
    EXPECT_FLOAT_EQ(band[1], bottom + pad);
  }
}

}  // namespace
