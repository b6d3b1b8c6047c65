#include "game/captions.h"

#include <algorithm>
#include <cstring>

#include "core/config.h"
#include "core/frame_clock.h"
#include "gfx/text.h"
#include "platform/language.h"
#include "sound/sound.h"
#include "sound/voice_lines.h"

namespace {

// Long enough to read: a second and a half, and a little more per letter.
float ReadingTime(const char* text) { return std::min(45.0f + 1.5f * float(std::strlen(text)), 120.0f); }

}  // namespace

void DrawCaption() {
  if (StartedVoiceLine >= 0) {
    CaptionSlot = StartedVoiceLine;
    StartedVoiceLine = -1;
    const VoiceLine* line = VoiceLineOfSlot(CaptionSlot);
    CaptionTime = line ? ReadingTime(line->english) : 0;
  }
  const char* text = CaptionText();
  if (CaptionTime > 0) CaptionTime -= FrameScale;
  if (text) DrawTextShadowed(text, 400, CaptionTop, CaptionHeight, TextAlign::Centre, 1, 1, 0.85f);
}

const char* CaptionText() {
  const VoiceLine* line = VoiceLineOfSlot(CaptionSlot);
  if (!Config.captions || CaptionTime <= 0 || line == nullptr) return nullptr;
  return Translated(line->english);
}
