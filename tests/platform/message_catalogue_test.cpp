/*
 * Builds compiled message catalogues in memory, feeds them to the reader and checks what can be
 * looked up in them, then tests the plural rules on their own. Well-formed catalogues are made in
 * both byte orders; the refused ones are mostly good bytes with one place spoilt. A lookup needs a
 * catalogue that was read successfully, just as PluralForm needs a rule that was parsed, so those
 * steps are asserted first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/message_catalogue.h"

namespace {

// A compiled catalogue as msgfmt lays it out: the header, the two tables of
// (length, offset) and the strings, each followed by a NUL.
std::string Compiled(std::vector<std::pair<std::string, std::string>> entries, bool bigEndian = false) {
  // The reader refuses originals that are out of order, so callers may list entries freely. The
  // header's empty id sorts to the front.
  std::sort(entries.begin(), entries.end());
  const auto count = uint32_t(entries.size());
  std::string out;
  auto word = [&](uint32_t v) {
    // Writes four bytes whatever the host's own order: 28 becomes 1c 00 00 00, or 00 00 00 1c when
    // bigEndian is set.
    for (int i = 0; i < 4; ++i) out += char(bigEndian ? (v >> (24 - 8 * i)) & 0xff : (v >> (8 * i)) & 0xff);
  };
  // The header is seven words, 28 bytes, and each table entry two words. With two entries the
  // translations' table starts at 44 and the strings at 60.
  const uint32_t originals = 28, translations = originals + 8 * count;
  uint32_t offset = translations + 8 * count;
  word(0x950412de);
  word(0);
  word(count);
  word(originals);
  word(translations);
  word(0);
  word(0);
  std::string strings;
  // The offset runs on from the originals into the translations, in the order the strings are
  // appended. The stored length leaves out the NUL, but the offset must step over it.
  for (int table = 0; table < 2; ++table) {
    for (const auto& [id, text] : entries) {
      const std::string& s = table == 0 ? id : text;
      word(uint32_t(s.size()));
      word(offset);
      offset += uint32_t(s.size()) + 1;
      strings += s;
      strings += '\0';
    }
  }
  return out + strings;
}

// Texts with their plural forms stand NUL-separated.
std::string Forms(std::initializer_list<const char*> forms) {
  std::string joined;
  for (const char* form : forms) {
    // An empty first form leaves joined empty, so the pointer is compared too: "" then "a" still
    // gets its separator.
    if (!joined.empty() || form != *forms.begin()) joined += '\0';
    joined += form;
  }
  return joined;
}

const std::string RussianHeader =
    "Content-Type: text/plain; charset=UTF-8\n"
    "Plural-Forms: nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 "
    ": 2);\n";

TEST(MessageCatalogue, FindsTextsContextsAndPluralForms) {
  for (bool bigEndian : {false, true}) {
    MessageCatalogue c;
    std::string error;
    ASSERT_TRUE(
        ReadCatalogue(Compiled({{"", RussianHeader},
                                {"Back", "Назад"},
                                {"menu\4Back", "Обратно"},
                                {"Untranslated", ""},
                                {Forms({"{} level", "{} levels"}), Forms({"{} уровень", "{} уровня", "{} уровней"})}},
                               bigEndian),
                      c, error))
        << error;
    EXPECT_STREQ(FindTranslation(c, "Back"), "Назад");
    // The escape ends at \4 because B is not an octal digit. The context is part of the key, so
    // this entry and the plain "Back" stay apart.
    EXPECT_STREQ(FindTranslation(c, "menu\4Back"), "Обратно");
    EXPECT_EQ(FindTranslation(c, "Untranslated"), nullptr);
    EXPECT_EQ(FindTranslation(c, "Missing"), nullptr);
    EXPECT_EQ(FindTranslation(c, ""), nullptr);
    EXPECT_STREQ(FindPluralTranslation(c, "{} level", "{} levels", 1), "{} уровень");
    EXPECT_STREQ(FindPluralTranslation(c, "{} level", "{} levels", 4), "{} уровня");
    // 12 ends in 2, but 12%100 is neither below 10 nor at least 20, so it falls through to form 2.
    EXPECT_STREQ(FindPluralTranslation(c, "{} level", "{} levels", 12), "{} уровней");
    EXPECT_EQ(FindPluralTranslation(c, "{} tomb", "{} tombs", 2), nullptr);
  }
}

// A damaged file is refused with a reason, never read past its end.
TEST(MessageCatalogue, RefusesDamagedFiles) {
  const std::string good = Compiled({{"", "Plural-Forms: nplurals=2; plural=(n != 1);\n"}, {"a", "b"}});
  // Each call spoils one byte of a fresh copy. The words are little-endian: byte 8 is the low byte
  // of the count, 13 belongs to the originals' table offset, and 28 + 8 starts the second
  // original's entry, whose length goes from 1 to 240 in a file of 109 bytes.
  auto damaged = [&](size_t at, uint8_t byte) {
    std::string bytes = good;
    bytes[at] = char(byte);
    return bytes;
  };
  // Compiled sorts its entries, so the disorder has to be made afterwards. The two offsets, 60 and
  // 62, differ only in their low bytes, and swapping those makes the table read "b" and then "a".
  std::string unsorted = Compiled({{"a", "x"}, {"b", "y"}});
  // The first original's offset pointed at the second's string: "b" before "b".
  std::swap(unsorted[28 + 4], unsorted[28 + 12]);
  std::string noNul = good;
  noNul.back() = 'x';
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"header cut", good.substr(0, 20)},
      {"not a catalogue", damaged(0, 0)},
      {"a later revision", damaged(6, 1)},
      {"more strings than the tables hold", damaged(8, 200)},
      {"a table outside the file", damaged(13, 0x7f)},
      {"a string outside the file", damaged(28 + 8 + 5, 0x7f)},
      {"a string's length past the end", damaged(28 + 8, 0xf0)},
      {"no NUL after the last string", noNul},
      {"texts out of order", unsorted},
      {"a broken plural rule", Compiled({{"", "Plural-Forms: nplurals=2; plural=(n != ;\n"}})},
  };
  for (const auto& c : cases) {
    MessageCatalogue catalogue;
    std::string error;
    EXPECT_FALSE(ReadCatalogue(c.bytes, catalogue, error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

TEST(PluralRule, GivesEachLanguagesForms) {
  const char* russian =
      "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);";
  const char* polish = "nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);";
  const char* arabic =
      "nplurals=6; plural=(n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : n%100>=11 ? 4 : 5);";
  // Polish keeps form 0 for 1 alone, so 21 gives 2 where Russian gives 0. For 7-n-3 with n=3,
  // going left to right gives 1; grouped from the right it would be 7, past nplurals, and so 0.
  const struct {
    const char* rule;
    std::vector<std::pair<uint64_t, uint32_t>> forms;
  } cases[] = {
      {russian,
       {{0, 2}, {1, 0}, {2, 1}, {4, 1}, {5, 2}, {11, 2}, {12, 2}, {14, 2}, {21, 0}, {22, 1}, {111, 2}, {1001, 0}}},
      {"nplurals=2; plural=(n != 1);", {{0, 1}, {1, 0}, {2, 1}, {100, 1}}},
      {"nplurals=2; plural=n>1;", {{0, 0}, {1, 0}, {2, 1}}},
      {"nplurals=1; plural=0;", {{0, 0}, {1, 0}, {7, 0}}},
      {polish, {{1, 0}, {3, 1}, {5, 2}, {12, 2}, {22, 1}, {21, 2}}},
      {arabic, {{0, 0}, {1, 1}, {2, 2}, {5, 3}, {11, 4}, {100, 5}, {102, 5}, {103, 3}}},
      // Operators of one kind go left to right; ! binds closest.
      {"nplurals=3; plural=7-n-3;", {{2, 2}, {3, 1}}},
      {"nplurals=2; plural=!(n/2*2==n);", {{3, 1}, {4, 0}}},
      // A division by zero or a form past nplurals gives the first form.
      {"nplurals=2; plural=n/0 + n%0;", {{5, 0}}},
      {"nplurals=2; plural=n;", {{1, 1}, {2, 0}, {9, 0}}},
  };
  for (const auto& c : cases) {
    PluralRule rule;
    std::string error;
    ASSERT_TRUE(ParsePluralRule(c.rule, rule, error)) << c.rule << ": " << error;
    for (const auto& [n, form] : c.forms) EXPECT_EQ(PluralForm(rule, n), form) << c.rule << " n=" << n;
  }
}

TEST(PluralRule, RefusesWhatIsNotARule) {
  // Both this and longRule are well-formed and are refused for their size: a hundred nested
  // brackets here, 301 operands there. Among the counts, 7 is refused while the Arabic rule's 6 is
  // accepted.
  const std::string deep = "nplurals=2; plural=" + std::string(100, '(') + "n" + std::string(100, ')') + ";";
  std::string longRule = "nplurals=2; plural=n";
  for (int i = 0; i < 300; ++i) longRule += "+n";
  const std::string cases[] = {
      "",
      "plural=n;",
      "nplurals=0; plural=0;",
      "nplurals=7; plural=0;",
      "nplurals=12; plural=0;",
      "nplurals=2;",
      "nplurals=2; plural=(n;",
      "nplurals=2; plural=n ? 1;",
      "nplurals=2; plural=x;",
      "nplurals=2; plural=n; extra",
      "nplurals=2; plural=99999999999;",
      deep,
      longRule,
  };
  for (const std::string& text : cases) {
    PluralRule rule;
    std::string error;
    EXPECT_FALSE(ParsePluralRule(text, rule, error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

}  // namespace
