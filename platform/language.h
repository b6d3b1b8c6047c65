#pragma once
#include <cstdint>
#include <string>

// The language the player reads and hears. Russian is the game's own; with
// English the file helpers prefer the English copy of a data file
// (Data\en\Menu\Menu.bmp for Data\Menu\Menu.bmp) where one exists, and
// message boxes show their English text.
enum class GameLanguage : uint8_t { Russian, English };

extern GameLanguage Language;

// The message in the current language: an English message for each of the
// game's Russian ones (a file name after "Не загрузился файл " is kept); any
// other text as it is.
std::string LocalisedMessage(const char* text);

// "Data\Menu\x.bmp" -> "Data\en\Menu\x.bmp"; any path outside Data as it is.
std::string EnglishDataPath(const std::string& path);
