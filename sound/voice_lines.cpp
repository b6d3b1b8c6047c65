#include "sound/voice_lines.h"

#include <cstring>

#include "sound/sound_table.h"

// She is a nun on her night round of the graveyard: calm at the gate, quick
// with the holy water, gentle over a released soul, and not made of stone.
const VoiceLine VoiceLines[] = {
    {"wcome0", "Ну, с Богом.", "Well, God be with me."},
    {"wcome1", "Господи, благослови.", "Lord, bless me."},
    {"wcome2", "Опять это кладбище. Пора.", "The graveyard again. Let us go."},
    {"wcome3", "Тихо как. Не нравится мне это.", "Too quiet here."},
    {"wcrist0", "Господи помилуй.", "Lord have mercy."},
    {"wcrist1", "Упокой Господи.", "Rest in the Lord."},
    {"wcrist2", "Во имя Отца.", "In God's name."},
    {"wcrist3", "Покойся с миром.", "Rest in peace."},
    {"wcrist4", "Спаси Господи.", "God save us."},
    {"wcrist5", "Со святыми упокой.", "Be at rest."},
    {"wcrist6", "Иди с миром.", "Go in peace."},
    {"wcrist7", "Вечная память.", "Eternal memory."},
    {"wcrist8", "Прими Господи.", "Take it, Lord."},
    {"wdog0", "Пошёл вон, пёс!", "Go away, dog!"},
    {"wdog1", "Фу! Брысь!", "Shoo, dog!"},
    {"wwater0", "Изыди нечистый!", "Begone foul thing!"},
    {"wwater1", "Сгинь окаянный!", "Vanish cursed one!"},
    {"wwater2", "Прочь, нечисть!", "Away, fiend!"},
    {"wwater3", "Получай водицы!", "Take this water!"},
    {"wwater4", "Именем Христа!", "In Christ's name!"},
    {"wfear0", "Ой!", "Oh!"},
    {"wfear1", "Ай, Господи!", "Ah, Lord!"},
    {"wfear2", "Мамочки!", "Mercy me!"},
    {"wfear3", "Свят, свят!", "Holy, holy!"},
    {"wfear4", "Ой, батюшки!", "Oh, heavens!"},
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
