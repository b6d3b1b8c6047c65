#include "game/captions.h"

#include <algorithm>
#include <cstring>

#include "core/config.h"
#include "core/frame_clock.h"
#include "game/run_text.h"
#include "gfx/draw.h"
#include "gfx/text.h"
#include "platform/language.h"
#include "sound/sound.h"
#include "sound/voice_lines.h"

namespace {

// Long enough to read: a second and a half, and a little more per letter.
float ReadingTime(const char* text) { return std::min(45.0f + 1.5f * float(std::strlen(text)), 120.0f); }

// Larger captions keep their bottom edge and stay within the screen; the
// band, where chosen, is dark behind the whole line.
void DrawCaptionLine(const char* text) {
  if (CaptionScale() == 1 && !Config.captionBand) {
    DrawTextShadowed(text, 400, CaptionTop, CaptionHeight, TextAlign::Centre, 1, 1, 0.85f);
    return;
  }
  constexpr float MaxWidth = 780;
  const float bottom = CaptionTop + CaptionHeight;
  float height = CaptionHeight * CaptionScale();
  const float width = TextWidth(text, height);
  if (width > MaxWidth) height *= MaxWidth / width;
  const float top = bottom - height;
  if (Config.captionBand) {
    const float half = std::min(TextWidth(text, height), MaxWidth) / 2 + CaptionBandPadding;
    SetTexturing(false);
    SetAlphaTest(false);
    SetBlending(true);
    SetColour(0, 0, 0, 0.75f);
    FillRect(400 - half, top - CaptionBandPadding / 2, 400 + half, bottom + CaptionBandPadding / 2);
    SetTexturing(true);
    SetWhite();
  }
  DrawTextShadowed(text, 400, top, height, TextAlign::Centre, 1, 1, 0.85f);
}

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
  if (text) DrawCaptionLine(text);
}

const char* CaptionText() {
  const VoiceLine* line = VoiceLineOfSlot(CaptionSlot);
  if (!Config.captions || CaptionTime <= 0 || line == nullptr) return nullptr;
  return Translated(line->english);
}
