/*
 * Finds the English counterparts of Russian message texts and data paths. A message is looked up
 * by its exact Russian text, so the strings in the tables must match the callers' byte for byte.
 * The path helper works on the string alone and does not look whether the English copy exists.
 */
#include "platform/language.h"

#include <cstring>

GameLanguage Language = GameLanguage::Russian;

namespace {

struct Message {
  const char* russian;
  const char* english;
};

const Message Messages[] = {
    {"Видеорежим установить не получилось, извините...", "Could not set the display mode, sorry..."},
    {"Не удалось создать контекст OpenGL.", "Could not create an OpenGL context."},
    {"ПРОБЛЕМЫ С ПАМЯТЬЮ!!!", "OUT OF MEMORY!!!"},
    {"Проблемы со звуком. Он будет отключен.", "Sound problems. The sound will be off."},
};

// A message followed by the name of the file it is about.
const Message FileMessage = {"Не загрузился файл ", "Could not load the file "};

}  // namespace

std::string LocalisedMessage(const char* text) {
  const std::string message = text ? text : "";
  if (Language != GameLanguage::English) return message;
  for (const Message& m : Messages)
    if (message == m.russian) return m.english;
  const size_t prefix = std::strlen(FileMessage.russian);
  if (message.compare(0, prefix, FileMessage.russian) == 0) return FileMessage.english + message.substr(prefix);
  return message;
}

std::string EnglishDataPath(const std::string& path) {
  for (const char* data : {"Data\\", "Data/"}) {
    // Both prefixes are five characters long, so path[4] is the separator already in use:
    // "Data/a.bmp" becomes "Data/en/a.bmp".
    if (path.compare(0, 5, data) == 0) return path.substr(0, 5) + "en" + path[4] + path.substr(5);
  }
  return path;
}
