#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A compiled message catalogue: the file msgfmt makes from a po/<lang>.po
// (docs/catalogues.md gives the layout the reader accepts). Reading checks
// every table and string against the file's size, so a damaged file is
// refused with a reason and never read past its end.

// The catalogue's rule choosing a plural form: the C expression of its
// Plural-Forms header ("nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : ...);")
// parsed into a tree of nodes, root last.
struct PluralRule {
  struct Node {
    char op;  // 'n', '#' (a number), '!', '?', or a binary operator: + - * / % < > l (<=) g (>=) = (==) ~ (!=) & (&&) |
              // (||)
    uint64_t value = 0;
    int32_t a = -1, b = -1, c = -1;  // operand nodes
  };
  std::vector<Node> nodes;
  uint32_t forms = 2;
};

// The English rule, "nplurals=2; plural=(n != 1);", which a catalogue without
// Plural-Forms follows.
PluralRule EnglishPluralRule();
// Parses a Plural-Forms value; false with a reason for anything but the
// operators above, numbers, n and parentheses, or 1 to 6 forms.
bool ParsePluralRule(std::string_view forms, PluralRule& rule, std::string& error);
// The form for n, always below rule.forms (a division by zero gives 0).
uint32_t PluralForm(const PluralRule& rule, uint64_t n);

struct MessageCatalogue {
  std::string bytes;
  bool bigEndian = false;
  uint32_t count = 0, originals = 0, translations = 0;
  PluralRule plural;
};

bool ReadCatalogue(std::string bytes, MessageCatalogue& catalogue, std::string& error);

// The original and the translation of entry i (below catalogue.count), for
// checks over a whole catalogue; plural forms stand NUL-separated.
std::string_view OriginalAt(const MessageCatalogue& catalogue, uint32_t i);
std::string_view TranslationAt(const MessageCatalogue& catalogue, uint32_t i);

// The translation of a text (a context goes before it, joined by '\4'), or
// null where the catalogue has none or an empty one.
const char* FindTranslation(const MessageCatalogue& catalogue, std::string_view key);
// The form for n of a text with a plural, or null where there is none.
const char* FindPluralTranslation(const MessageCatalogue& catalogue, std::string_view singular, std::string_view plural,
                                  uint64_t n);
