#pragma once
#include <cstdint>
#include <string>

// The language the player reads and hears. Russian is the game's own; with
// English the file helpers prefer the English copy of a data file
// (Data\en\Menu\Menu.bmp for Data\Menu\Menu.bmp) where one exists, and
// message boxes show their English text.
enum class GameLanguage : uint8_t { Russian, English };

extern GameLanguage Language;

// The language of the system's locale, as gettext chooses its messages: the
// first of LANGUAGE (a list such as "de:en"), LC_ALL, LC_MESSAGES and LANG
// that names a language the game has ("en_GB.UTF-8" names English). Russian
// when the locale in force is C or POSIX or none is set; English when the
// locale names only languages the game does not ship ("de_DE.UTF-8"). Null
// or empty variables are skipped.
GameLanguage LanguageOfLocale(const char* language, const char* lcAll, const char* lcMessages, const char* lang);
// The same from this process's environment.
GameLanguage SystemLanguage();

// The message in the current language: an English message for each of the
// game's Russian ones (a file name after "Не загрузился файл " is kept); any
// other text as it is.
std::string LocalisedMessage(const char* text);

// "Data\Menu\x.bmp" -> "Data\en\Menu\x.bmp"; any path outside Data as it is.
std::string EnglishDataPath(const std::string& path);
