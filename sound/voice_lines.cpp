#include "sound/voice_lines.h"

#include <cstring>

#include "platform/language.h"
#include "sound/sound_table.h"

// She is a nun on her night round of the graveyard: calm at the gate, quick
// with the holy water, gentle over a released soul, and not made of stone.
const VoiceLine VoiceLines[] = {
    {"wcome0", TrLater("Well, God be with me.")},
    {"wcome1", TrLater("Lord, bless me.")},
    {"wcome2", TrLater("The graveyard again. Let us go.")},
    {"wcome3", TrLater("Too quiet here.")},
    {"wcrist0", TrLater("Lord have mercy.")},
    {"wcrist1", TrLater("Rest in the Lord.")},
    {"wcrist2", TrLater("In God's name.")},
    {"wcrist3", TrLater("Rest in peace.")},
    {"wcrist4", TrLater("God save us.")},
    {"wcrist5", TrLater("Be at rest.")},
    {"wcrist6", TrLater("Go in peace.")},
    {"wcrist7", TrLater("Eternal memory.")},
    {"wcrist8", TrLater("Take it, Lord.")},
    {"wdog0", TrLater("Go away, dog!")},
    {"wdog1", TrLater("Shoo, dog!")},
    {"wwater0", TrLater("Begone foul thing!")},
    {"wwater1", TrLater("Vanish cursed one!")},
    {"wwater2", TrLater("Away, fiend!")},
    {"wwater3", TrLater("Take this water!")},
    {"wwater4", TrLater("In Christ's name!")},
    {"wfear0", TrLater("Oh!")},
    {"wfear1", TrLater("Ah, Lord!")},
    {"wfear2", TrLater("Mercy me!")},
    {"wfear3", TrLater("Holy, holy!")},
    {"wfear4", TrLater("Oh, heavens!")},
};
const int VoiceLineCount = int(sizeof VoiceLines / sizeof VoiceLines[0]);

const VoiceLine* FindVoiceLine(const char* name) {
  for (const VoiceLine& line : VoiceLines)
    if (std::strcmp(line.name, name) == 0) return &line;
  return nullptr;
}

const VoiceLine* VoiceLineOfSlot(int slot) {
  if (slot < FirstVoiceSound || slot >= SoundCount) return nullptr;
  // "Data\\Sounds\\wcome0.wav": the name between the last backslash and the dot.
  const char* file = SoundFiles[slot];
  const char* start = std::strrchr(file, '\\');
  start = start ? start + 1 : file;
  const char* dot = std::strrchr(start, '.');
  const size_t length = dot ? size_t(dot - start) : std::strlen(start);
  for (const VoiceLine& line : VoiceLines)
    if (std::strlen(line.name) == length && std::strncmp(line.name, start, length) == 0) return &line;
  return nullptr;
}
