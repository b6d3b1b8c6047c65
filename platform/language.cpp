#include "platform/language.h"

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

GameLanguage Language = GameLanguage::Russian;

namespace {

struct Message {
  const char* russian;
  const char* english;
};

const Message Messages[] = {
    {"Сообщение программы:", "Application message:"},
    {"Видеорежим установить не получилось, извините...", "Could not set the display mode, sorry..."},
    {"Не удалось создать контекст OpenGL.", "Could not create an OpenGL context."},
    {"ПРОБЛЕМЫ С ПАМЯТЬЮ!!!", "OUT OF MEMORY!!!"},
    {"Не удалось прочитать список уровней игры.", "The list of the game's levels could not be read."},
    {"Игра уже запущена в этой папке.", "The game is already running in this folder."},
    {"Проблемы со звуком. Он будет отключен.", "Sound problems. The sound will be off."},
};

// A message followed by the name of the file it is about.
const Message FileMessage = {"Не загрузился файл ", "Could not load the file "};

bool Given(const char* value) { return value != nullptr && *value != '\0'; }

// "C", "POSIX", "C.UTF-8": the locale that asks for no translation.
bool PlainLocale(std::string_view locale) {
  const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
  return name == "C" || name == "POSIX";
}

// The language a locale name ("en", "en_US.UTF-8", "ru_RU@latin") names.
std::optional<GameLanguage> Named(std::string_view locale) {
  const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
  if (code == "ru") return GameLanguage::Russian;
  if (code == "en") return GameLanguage::English;
  return std::nullopt;
}

}  // namespace

GameLanguage LanguageOfLocale(const char* language, const char* lcAll, const char* lcMessages, const char* lang) {
  const char* inForce = Given(lcAll) ? lcAll : Given(lcMessages) ? lcMessages : lang;
  // As gettext does, a C locale gives the untranslated texts whatever
  // LANGUAGE lists.
  if (!Given(inForce) || PlainLocale(inForce)) return GameLanguage::Russian;
  if (Given(language)) {
    std::string_view list = language;
    while (!list.empty()) {
      const size_t colon = list.find(':');
      if (auto named = Named(list.substr(0, colon))) return *named;
      list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
  }
  for (const char* locale : {lcAll, lcMessages, lang}) {
    if (!Given(locale)) continue;
    if (auto named = Named(locale)) return *named;
  }
  // A language the game does not ship: English is the one most of its
  // players read.
  return GameLanguage::English;
}

GameLanguage SystemLanguage() {
  return LanguageOfLocale(std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                          std::getenv("LANG"));
}

std::string LocalisedMessage(const char* text) {
  std::string message = text ? text : "";
  if (Language != GameLanguage::English) return message;
  for (const Message& m : Messages)
    if (message == m.russian) return m.english;
  const size_t prefix = std::strlen(FileMessage.russian);
  if (message.compare(0, prefix, FileMessage.russian) == 0) return FileMessage.english + message.substr(prefix);
  return message;
}

std::string EnglishDataPath(const std::string& path) {
  for (const char* data : {"Data\\", "Data/"}) {
    if (path.compare(0, 5, data) == 0) return path.substr(0, 5) + "en" + path[4] + path.substr(5);
  }
  return path;
}
