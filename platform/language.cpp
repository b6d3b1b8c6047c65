/*
 * Chooses a language from locale variables or browser tags, and looks messages up in a language's
 * catalogue. Locale names and tags are cut down to their bare language code, which must match a
 * shipped language's code exactly. Choosing only returns a language; lookups that are given none
 * use the global Language. The catalogues are all read together at the first lookup and kept. A
 * text without a translation comes back as it was given.
 */
#include "platform/language.h"

#include <array>
#include <cstdlib>
#include <cstring>

#include "platform/message_catalogue.h"
#include "platform/shipped_catalogues.h"

// GamePath reads this too, so changing it also changes which data files are opened.
GameLanguage Language = GameLanguage::Russian;

namespace {

// A message followed by the name of the file it is about.
constexpr const char* FileMessage = "Could not load the file ";

// The enum value is the row number, so both must keep the same order; a value past the end uses
// row 0.
const ShippedLanguage& Row(GameLanguage language) {
  const auto i = size_t(language);
  return ShippedLanguages[i < ShippedLanguageCount ? i : 0];
}

struct LoadedCatalogue {
  MessageCatalogue catalogue;
  bool read = false;
  std::string problem;
};

// Each language's catalogue, read once on first use: a lookup is then a
// binary search of the built-in bytes.
const LoadedCatalogue& CatalogueOf(GameLanguage language) {
  static const auto Loaded = [] {
    std::array<LoadedCatalogue, std::size(ShippedLanguages)> all;
    for (size_t i = 0; i < all.size(); ++i) {
      const std::string_view bytes = ShippedCatalogue(ShippedLanguages[i].code);
      // Without built-in bytes read stays false, and lookups return the given text.
      if (bytes.empty()) continue;
      all[i].read = ReadCatalogue(std::string(bytes), all[i].catalogue, all[i].problem);
    }
    return all;
  }();
  const auto i = size_t(language);
  return Loaded[i < Loaded.size() ? i : 0];
}

bool Given(const char* value) { return value != nullptr && *value != '\0'; }

// "C", "POSIX", "C.UTF-8": the locale that asks for no translation.
bool PlainLocale(std::string_view locale) {
  const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
  return name == "C" || name == "POSIX";
}

// The language a locale name ("en", "en_US.UTF-8", "ru_RU@latin") or a
// browser's tag ("de-AT") names.
std::optional<GameLanguage> Named(std::string_view locale) {
  // "de-AT" is cut to "de"; without a separator the whole name is taken.
  return LanguageOfCode(locale.substr(0, locale.find_first_of("_.@-")));
}

}  // namespace

const char* LanguageCode(GameLanguage language) { return Row(language).code; }
const char* LanguageOwnName(GameLanguage language) { return Row(language).ownName; }

std::optional<GameLanguage> LanguageOfCode(std::string_view code) {
  for (const ShippedLanguage& row : ShippedLanguages)
    if (code == row.code) return row.language;
  return std::nullopt;
}

std::string ShippedLanguageCodes() {
  std::string codes;
  for (const ShippedLanguage& row : ShippedLanguages) {
    if (!codes.empty()) codes += ", ";
    codes += row.code;
  }
  return codes;
}

GameLanguage LanguageOfLocale(const char* language, const char* lcAll, const char* lcMessages, const char* lang) {
  // LC_ALL outranks LC_MESSAGES, which outranks LANG; an empty variable counts as unset.
  const char* inForce = Given(lcAll) ? lcAll : Given(lcMessages) ? lcMessages : lang;
  // As gettext does, a C locale gives the untranslated texts whatever
  // LANGUAGE lists.
  if (!Given(inForce) || PlainLocale(inForce)) return GameLanguage::Russian;
  // LANGUAGE is a list in order of preference, and entries naming no shipped language are skipped.
  if (Given(language)) {
    std::string_view list = language;
    while (!list.empty()) {
      const size_t colon = list.find(':');
      if (auto named = Named(list.substr(0, colon))) return *named;
      list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
  }
  // All three are tried, so an unshipped language in LC_ALL can still fall through to a shipped
  // one in LANG.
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

GameLanguage LanguageOfTags(std::string_view tags) {
  while (!tags.empty()) {
    const size_t comma = tags.find(',');
    // The blank after a comma must go, as " en-US" would otherwise be cut to " en" and miss the
    // code "en".
    std::string_view tag = tags.substr(0, comma);
    while (!tag.empty() && tag.front() == ' ') tag.remove_prefix(1);
    if (auto named = Named(tag)) return *named;
    tags = comma == std::string_view::npos ? std::string_view() : tags.substr(comma + 1);
  }
  return GameLanguage::English;
}

const char* TranslatedIn(GameLanguage language, const char* english) {
  const LoadedCatalogue& loaded = CatalogueOf(language);
  if (!loaded.read || english == nullptr) return english;
  const char* text = FindTranslation(loaded.catalogue, english);
  return text ? text : english;
}

const char* Translated(const char* english) { return TranslatedIn(Language, english); }

const char* TranslatedPlural(const char* singular, const char* plural, uint64_t n) {
  const LoadedCatalogue& loaded = CatalogueOf(Language);
  const char* text = loaded.read ? FindPluralTranslation(loaded.catalogue, singular, plural, n) : nullptr;
  // Without a translation only n == 1 takes the singular; 0 takes the plural.
  return text ? text : n == 1 ? singular : plural;
}

std::string CatalogueProblem(GameLanguage language) { return CatalogueOf(language).problem; }

std::string LocalisedMessage(const char* text) {
  const std::string message = text ? text : "";
  const size_t prefix = std::strlen(FileMessage);
  // Only the fixed beginning is looked up, as the file name differs from message to message; the
  // name is appended unchanged.
  if (message.compare(0, prefix, FileMessage) == 0) return Translated(FileMessage) + message.substr(prefix);
  return Translated(message.c_str());
}

// Data\Menu\a.bmp with the code en becomes Data\en\Menu\a.bmp, where path[4] repeats whichever
// separator the path uses. A path not under Data comes back unchanged, which GamePath takes to
// mean that there is no copy to look for.
std::string DataPathIn(const std::string& path, const char* code) {
  for (const char* data : {"Data\\", "Data/"}) {
    if (path.compare(0, 5, data) == 0) return path.substr(0, 5) + code + path[4] + path.substr(5);
  }
  return path;
}
