#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The shipped languages, one line each: the name the code uses, the code of
// its catalogue po/<code>.po, and its own name for itself. The texts are
// written in English (the catalogues' msgids); Russian, the game's own, comes
// first and is what a plain C or POSIX locale gets. Adding a language is its
// catalogue and one line here.
#define ZEZAD_SHIPPED_LANGUAGES(X) \
  X(Russian, "ru", "Русский")      \
  X(English, "en", "English")      \
  X(Ukrainian, "uk", "Українська") \
  X(German, "de", "Deutsch")

#define ZEZAD_LANGUAGE_ENUM(name, code, own) name,
enum class GameLanguage : uint8_t { ZEZAD_SHIPPED_LANGUAGES(ZEZAD_LANGUAGE_ENUM) };
#undef ZEZAD_LANGUAGE_ENUM

struct ShippedLanguage {
  GameLanguage language;
  const char* code;
  const char* ownName;
};
#define ZEZAD_LANGUAGE_ROW(name, code, own) {GameLanguage::name, code, own},
inline constexpr ShippedLanguage ShippedLanguages[] = {ZEZAD_SHIPPED_LANGUAGES(ZEZAD_LANGUAGE_ROW)};
#undef ZEZAD_LANGUAGE_ROW
inline constexpr size_t ShippedLanguageCount = sizeof(ShippedLanguages) / sizeof(ShippedLanguages[0]);

// The player's language. With any but Russian the file helpers prefer that
// language's copy of a data file (Data\uk\Menu\Menu.bmp for Data\Menu\Menu.bmp)
// where one exists, then the English copy; message boxes show their text in it.
extern GameLanguage Language;

const char* LanguageCode(GameLanguage language);
const char* LanguageOwnName(GameLanguage language);
// The shipped language of a code ("de"); none for any other text.
std::optional<GameLanguage> LanguageOfCode(std::string_view code);
// "ru, en, uk, de": for a message naming what may be chosen.
std::string ShippedLanguageCodes();

// The language of the system's locale, as gettext chooses its messages: the
// first of LANGUAGE (a list such as "de:en"), LC_ALL, LC_MESSAGES and LANG
// that names a shipped language ("de_AT.UTF-8" names German). Russian when the
// locale in force is C or POSIX or none is set; English when the locale names
// only languages the game does not ship ("fr_FR.UTF-8"). Null or empty
// variables are skipped.
GameLanguage LanguageOfLocale(const char* language, const char* lcAll, const char* lcMessages, const char* lang);
// The same from this process's environment.
GameLanguage SystemLanguage();
// The first shipped language of a list of language tags such as a browser's
// ("de-AT", "en-US"), or English when none is shipped.
GameLanguage LanguageOfTags(std::string_view tagsSeparatedByCommas);

// An English text in the player's language, from the language's compiled
// catalogue; the English itself where the catalogue has no translation.
const char* Translated(const char* english);
// Marks an English text for the catalogues where it is written down, to be
// translated where it is shown.
constexpr const char* TrLater(const char* english) { return english; }
// The same in a given language.
const char* TranslatedIn(GameLanguage language, const char* english);
// A text with a number, in the form the language's plural rule gives for n.
const char* TranslatedPlural(const char* singular, const char* plural, uint64_t n);
// The reason the language's built-in catalogue was not read (empty if it was
// or there is none), for the tests and the build's checks.
std::string CatalogueProblem(GameLanguage language);

// The message in the current language: message texts are written in
// English; a file name after "Could not load the file " is kept.
std::string LocalisedMessage(const char* text);

// "Data\Menu\x.bmp" -> "Data\<code>\Menu\x.bmp"; any path outside Data as it is.
std::string DataPathIn(const std::string& path, const char* code);
