// A compiled catalogue is a file the build makes, but a damaged or foreign
// one must still be refused, never read past: read any bytes as one. What
// reads is looked up as the game looks up texts, and every count's form
// stays below the rule's number of forms. The same bytes, read as a
// Plural-Forms value, parse or are refused without harm.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/message_catalogue.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  MessageCatalogue catalogue;
  std::string error;
  if (ReadCatalogue(bytes, catalogue, error)) {
    Check(catalogue.plural.forms >= 1 && catalogue.plural.forms <= 6);
    for (const char* key : {"Back", "Level {}", "Could not load the file ", "a", ""}) {
      const char* text = FindTranslation(catalogue, key);
      if (text) Check(std::strlen(text) < size);
    }
    for (uint64_t n : {0ull, 1ull, 2ull, 5ull, 11ull, 21ull, 101ull, 1000000ull, ~0ull}) {
      Check(PluralForm(catalogue.plural, n) < catalogue.plural.forms);
      const char* text = FindPluralTranslation(catalogue, "{} level", "{} levels", n);
      if (text) Check(std::strlen(text) < size);
    }
  } else {
    Check(!error.empty());
  }
  PluralRule rule;
  error.clear();
  if (ParsePluralRule(bytes, rule, error)) {
    for (uint64_t n = 0; n < 130; ++n) Check(PluralForm(rule, n) < rule.forms);
  } else {
    Check(!error.empty());
  }
  return 0;
}
