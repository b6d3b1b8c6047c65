#include <cstring>

#include "core/config.h"
#include "game/captions.h"
#include "game/frame.h"
#include "platform/language.h"
#include "sound/sound.h"
#include "sound/sound_table.h"
#include "sound/voice_lines.h"
#include "tests/menus/screen_fixture.h"

namespace {

class CaptionsTest : public ScreenTest {
 protected:
  void TearDown() override {
    Config.captions = false;
    Language = GameLanguage::Russian;
    ScreenTest::TearDown();
  }
};

// Every voice slot speaks a line that has words in both languages.
TEST(VoiceLines, EverySlotHasItsWordsInBothLanguages) {
  for (int slot = 0; slot < SoundCount; ++slot) {
    const VoiceLine* line = VoiceLineOfSlot(slot);
    if (slot < FirstVoiceSound) {
      EXPECT_EQ(line, nullptr) << slot;
      continue;
    }
    ASSERT_NE(line, nullptr) << SoundFiles[slot];
    EXPECT_NE(std::strstr(SoundFiles[slot], line->name), nullptr);
    EXPECT_GT(std::strlen(line->english), 0u);
    EXPECT_STRNE(TranslatedIn(GameLanguage::Russian, line->english), line->english);
  }
  EXPECT_EQ(FindVoiceLine("wcome0"), VoiceLineOfSlot(SoundArrival));
  EXPECT_EQ(FindVoiceLine("nothing"), nullptr);
}

// A caption shows the line that plays, in the chosen language, for a while,
// with or without a sound device, and only with captions on.
TEST_F(CaptionsTest, TheLineThatPlaysIsShownWhileCaptionsAreOn) {
  PlaySound(SoundArrival, 400);
  Frame();
  EXPECT_EQ(CaptionText(), nullptr);  // captions are off by default

  Config.captions = true;
  PlaySound(SoundCross + 2, 400);
  Frame();
  ASSERT_NE(CaptionText(), nullptr);
  EXPECT_STREQ(CaptionText(), TranslatedIn(GameLanguage::Russian, VoiceLineOfSlot(SoundCross + 2)->english));
  EXPECT_STRNE(CaptionText(), VoiceLineOfSlot(SoundCross + 2)->english);
  Language = GameLanguage::English;
  EXPECT_STREQ(CaptionText(), VoiceLineOfSlot(SoundCross + 2)->english);
  // The next line replaces it; after a few seconds it is gone.
  PlaySound(SoundFear, 400);
  Frame();
  EXPECT_STREQ(CaptionText(), VoiceLineOfSlot(SoundFear)->english);
  for (int i = 0; i < 200; ++i) Frame();
  EXPECT_EQ(CaptionText(), nullptr);
  // Effects that are not voice lines have no caption.
  PlaySound(SoundGhostTalk, 400);
  Frame();
  EXPECT_EQ(CaptionText(), nullptr);
}

}  // namespace
