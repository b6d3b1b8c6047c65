// Save files are outside input: read any text as one, then the values must be
// in the ranges the game stores, and writing them and reading the result back
// must give the same file.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/settings.h"
#include "save/progress.h"
#include "sound/sound.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

void ResetValues() {
  Settings.smoothGraphics = 1;
  EffectsVolume = 1.0f;
  MusicVolume = 0.6f;
  TrainingDone = false;
  for (ChapterRecord& record : ChapterProgress) record = ChapterRecord{};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ResetValues();
  ParseSaveFile(std::string_view(reinterpret_cast<const char*>(data), size));
  Check(Settings.smoothGraphics <= 1);
  Check(EffectsVolume >= 0.0f && EffectsVolume <= 1.0f);
  Check(MusicVolume >= 0.0f && MusicVolume <= 1.0f);
  for (int chapter = 0; chapter < ChapterCount; ++chapter) {
    const ChapterRecord& record = ChapterProgress[chapter];
    Check(record.bestMedal >= 0 && record.bestMedal <= 3);
    Check(record.lastMedal == 0);
    for (int32_t count : {record.lastCharges, record.bestCharges, record.continueCharges, record.continueCourage}) {
      Check(count >= 0 && count <= 9);
    }
    Check(record.continueLevel == 0 ||
          (record.continueLevel > chapter * 10 && record.continueLevel <= chapter * 10 + 10));
  }
  const std::string written = FormatSaveFile();
  ResetValues();
  ParseSaveFile(written);
  Check(FormatSaveFile() == written);
  return 0;
}
