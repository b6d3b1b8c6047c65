/*
 * Opens each of five needed files for reading, in a fixed order, closes it at once and returns the
 * first name that fails, leaving later ones unchecked.
 */
#include "game/game_data.h"

#include <cstdio>

#include "game/level_sets.h"
#include "gfx/catalogue.h"
#include "platform/files.h"
#include "sound/sound_table.h"
#include "world/level_set.h"

std::string MissingGameData() {
  const std::string files[] = {BuiltinSetPath, TrainingLevelPath, Catalogue().at(0).colour, SoundFiles[0], MusicFile};
  for (const std::string& file : files) {
    FILE* opened = OpenGameFile(file.c_str(), "rb");
    if (opened == nullptr) return file;
    std::fclose(opened);
  }
  return {};
}
