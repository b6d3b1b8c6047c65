/*
 * Checks a compiled catalogue once, then answers lookups directly from its bytes. ReadCatalogue
 * must succeed first: it proves that both string tables, their strings and the NUL after each lie
 * within the data and that the originals are sorted, and the unchecked readers and the binary
 * search rely on this. A plural rule is parsed by recursive descent into a flat list of nodes,
 * operands before the node that uses them, and PluralForm evaluates it from the last node. The
 * pointers the Find functions return point into the catalogue's own bytes, so they last no longer
 * than those bytes stay in place.
 */
#include "platform/message_catalogue.h"

#include <cstring>
#include <iterator>

namespace {

// Deep enough for any language's rule; a longer one is not a rule but a
// damaged header, and the tree stays shallow for the evaluator.
constexpr int MaxDepth = 40;
// A chain such as n+1+1+1 is read in a loop and adds no parser depth, yet its tree grows one level
// with each operator; this limit bounds that growth.
constexpr size_t MaxNodes = 200;

// The binary operators, loosest first, each with the node it makes; a longer
// token before its own start ("<=" before "<").
struct Operator {
  std::string_view token;
  char op;
};
// One row for each level of precedence. Rows with fewer than four operators are filled up with
// empty tokens, which the parser has to pass over.
constexpr Operator Levels[][4] = {
    {{"||", '|'}},
    {{"&&", '&'}},
    {{"==", '='}, {"!=", '~'}},
    {{"<=", 'l'}, {">=", 'g'}, {"<", '<'}, {">", '>'}},
    {{"+", '+'}, {"-", '-'}},
    {{"*", '*'}, {"/", '/'}, {"%", '%'}},
};

// Each parsing method returns the index of the node it made, or -1 with the reason in error. A -1
// stops the callers from adding nodes or reading on, so the first reason is the one reported.
struct Parser {
  std::string_view text;
  size_t at = 0;
  int depth = 0;
  PluralRule& rule;
  std::string error;

  void Skip() {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n')) ++at;
  }
  // Moves past the token only when it matches; on a mismatch just the blanks before it are
  // consumed, so another token can be tried at the same place.
  bool Take(std::string_view token) {
    Skip();
    if (text.substr(at, token.size()) != token) return false;
    at += token.size();
    return true;
  }
  // Operands are added before their operator, so a node's operand indexes are smaller than its own
  // and the root ends up last.
  int32_t Add(PluralRule::Node node) {
    if (rule.nodes.size() >= MaxNodes) {
      error = "the plural rule is too long";
      return -1;
    }
    rule.nodes.push_back(node);
    return int32_t(rule.nodes.size() - 1);
  }
  int32_t Binary(char op, int32_t a, int32_t b) {
    if (a < 0 || b < 0) return -1;
    return Add({op, 0, a, b, -1});
  }

  int32_t Primary() {
    Skip();
    if (at < text.size() && text[at] == 'n') {
      ++at;
      return Add({'n'});
    }
    if (at < text.size() && text[at] >= '0' && text[at] <= '9') {
      uint64_t value = 0;
      while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        // Tested before each further digit, so the largest number that passes is 10000000009, far
        // from overflowing 64 bits.
        if (value > 1000000000) {
          error = "a number in the plural rule is too large";
          return -1;
        }
        value = value * 10 + uint64_t(text[at++] - '0');
      }
      return Add({'#', value});
    }
    if (Take("(")) {
      const int32_t inner = Ternary();
      if (inner < 0) return -1;
      if (!Take(")")) {
        error = "a ')' is missing in the plural rule";
        return -1;
      }
      return inner;
    }
    error = "the plural rule has something other than n, a number or '(' at " + std::to_string(at);
    return -1;
  }
  int32_t Unary() {
    // The count is shared with Ternary, so each pair of parentheses uses two levels. The early
    // return leaves it raised, which does not matter because the whole parse then fails.
    if (++depth > MaxDepth) {
      error = "the plural rule is nested too deeply";
      return -1;
    }
    int32_t node = -1;
    if (Take("!")) {
      const int32_t a = Unary();
      node = a < 0 ? -1 : Add({'!', 0, a});
    } else {
      node = Primary();
    }
    --depth;
    return node;
  }
  // Operands joined by the binary operators of a level of Levels and the
  // ones above it, left to right.
  int32_t Binary(size_t level) {
    if (level == std::size(Levels)) return Unary();
    // Operands come from the next level, which binds tighter: in n%10==1 the level of == receives
    // n%10 as one finished node. Looping rather than recursing on the right groups n-1-1 as
    // (n-1)-1.
    int32_t a = Binary(level + 1);
    while (a >= 0) {
      const Operator* taken = nullptr;
      for (const Operator& o : Levels[level]) {
        // An empty filler token would match anywhere without moving on, so it is skipped before
        // Take.
        if (!o.token.empty() && Take(o.token)) {
          taken = &o;
          break;
        }
      }
      if (taken == nullptr) break;
      a = Binary(taken->op, a, Binary(level + 1));
    }
    return a;
  }
  // The condition is a binary expression, while both branches may be conditionals themselves, so
  // "a ? 0 : b ? 1 : 2" groups as a ? 0 : (b ? 1 : 2).
  int32_t Ternary() {
    if (++depth > MaxDepth) {
      error = "the plural rule is nested too deeply";
      return -1;
    }
    int32_t node = Binary(size_t(0));
    if (node >= 0 && Take("?")) {
      const int32_t yes = Ternary();
      if (yes >= 0 && !Take(":")) {
        error = "a ':' is missing in the plural rule";
        node = -1;
      } else {
        const int32_t no = yes < 0 ? -1 : Ternary();
        node = no < 0 ? -1 : Add({'?', 0, node, yes, no});
      }
    }
    --depth;
    return node;
  }
};

// Arithmetic is unsigned and wraps, so 0 - 1 gives the largest 64-bit value; PluralForm turns such
// a result into form 0. The logical and conditional operators are handled before the common
// operands are read, so they evaluate only the operands they need.
uint64_t Evaluate(const std::vector<PluralRule::Node>& nodes, int32_t i, uint64_t n) {
  const PluralRule::Node& node = nodes[size_t(i)];
  switch (node.op) {
    case 'n': return n;
    case '#': return node.value;
    case '!': return Evaluate(nodes, node.a, n) == 0 ? 1 : 0;
    case '?': return Evaluate(nodes, node.a, n) != 0 ? Evaluate(nodes, node.b, n) : Evaluate(nodes, node.c, n);
    case '&': return Evaluate(nodes, node.a, n) != 0 && Evaluate(nodes, node.b, n) != 0 ? 1 : 0;
    case '|': return Evaluate(nodes, node.a, n) != 0 || Evaluate(nodes, node.b, n) != 0 ? 1 : 0;
    default: break;
  }
  const uint64_t a = Evaluate(nodes, node.a, n);
  const uint64_t b = Evaluate(nodes, node.b, n);
  switch (node.op) {
    case '+': return a + b;
    case '-': return a - b;
    case '*': return a * b;
    case '/': return b == 0 ? 0 : a / b;
    case '%': return b == 0 ? 0 : a % b;
    case '<': return a < b ? 1 : 0;
    case '>': return a > b ? 1 : 0;
    case 'l': return a <= b ? 1 : 0;
    case 'g': return a >= b ? 1 : 0;
    case '=': return a == b ? 1 : 0;
    default: return a != b ? 1 : 0;
  }
}

// Builds the number byte by byte, so neither alignment nor the machine's own byte order matters.
// The caller must know that four bytes stand at this place.
uint32_t Word(const MessageCatalogue& c, size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(c.bytes.data() + at);
  if (c.bigEndian) return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
  return uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | uint32_t(p[0]);
}

// String i of the table at `table`; checked by ReadCatalogue.
std::string_view TableString(const MessageCatalogue& c, uint32_t table, uint32_t i) {
  // An entry is eight bytes: the string's length, then its offset from the start of the file.
  const size_t entry = size_t(table) + size_t(i) * 8;
  return {c.bytes.data() + Word(c, entry + 4), Word(c, entry)};
}

// The index of the original equal to key, or count.
uint32_t FindOriginal(const MessageCatalogue& c, std::string_view key) {
  // Binary search over the half-open range from low to high. It needs the strict order
  // ReadCatalogue has checked, and compares bytes as unsigned, as that check does.
  uint32_t low = 0, high = c.count;
  while (low < high) {
    const uint32_t middle = low + (high - low) / 2;
    const int order = TableString(c, c.originals, middle).compare(key);
    if (order == 0) return middle;
    if (order < 0)
      low = middle + 1;
    else
      high = middle;
  }
  return c.count;
}

bool CheckTable(const MessageCatalogue& c, uint32_t table, std::string& error) {
  // The table's start is compared with the size first, so the subtraction cannot wrap; dividing
  // the remainder by eight avoids a product of count that might overflow.
  if (table % 4 != 0 || table > c.bytes.size() || (c.bytes.size() - table) / 8 < c.count) {
    error = "a string table lies outside the file";
    return false;
  }
  for (uint32_t i = 0; i < c.count; ++i) {
    const size_t entry = size_t(table) + size_t(i) * 8;
    // Held in 64 bits so that the sum of two 32-bit values cannot wrap past the check.
    const uint64_t length = Word(c, entry), offset = Word(c, entry + 4);
    // Each string is followed by a NUL, which is not counted.
    if (offset + length >= c.bytes.size() || c.bytes[size_t(offset + length)] != '\0') {
      error = "string " + std::to_string(i) + " lies outside the file";
      return false;
    }
  }
  return true;
}

}  // namespace

PluralRule EnglishPluralRule() {
  PluralRule rule;
  std::string error;
  // The error is dropped because this fixed text is one the parser accepts.
  ParsePluralRule("nplurals=2; plural=(n != 1);", rule, error);
  return rule;
}

bool ParsePluralRule(std::string_view forms, PluralRule& rule, std::string& error) {
  // The parser appends to the caller's rule, so old nodes must go first. Every failure leaves the
  // node list empty, and PluralForm then uses its simple fallback.
  rule = PluralRule{};
  Parser parser{forms, 0, 0, rule, {}};
  if (!parser.Take("nplurals") || !parser.Take("=")) {
    error = "the plural rule does not begin with nplurals=";
    return false;
  }
  parser.Skip();
  const size_t digit = parser.at;
  // Exactly one digit is taken; without the look at the next character, "12" would be read as 1
  // with a stray 2.
  if (digit >= forms.size() || forms[digit] < '1' || forms[digit] > '6' ||
      (digit + 1 < forms.size() && forms[digit + 1] >= '0' && forms[digit + 1] <= '9')) {
    error = "nplurals is not a number from 1 to 6";
    return false;
  }
  rule.forms = uint32_t(forms[digit] - '0');
  parser.at = digit + 1;
  if (!parser.Take(";") || !parser.Take("plural") || !parser.Take("=")) {
    error = "the plural rule has no plural= after nplurals";
    return false;
  }
  if (parser.Ternary() < 0) {
    error = parser.error;
    rule = PluralRule{};
    return false;
  }
  // The closing semicolon is optional, but anything except blanks after it is refused.
  parser.Take(";");
  parser.Skip();
  if (parser.at != forms.size()) {
    error = "the plural rule has more after its expression";
    rule = PluralRule{};
    return false;
  }
  return true;
}

uint32_t PluralForm(const PluralRule& rule, uint64_t n) {
  // Without nodes, 1 takes form 0 and other numbers form 1, or form 0 when there is just one form.
  if (rule.nodes.empty()) return n == 1 ? 0 : (rule.forms > 1 ? 1 : 0);
  // For "n != 1" the nodes are n, 1 and the comparison, which is the root: n = 5 gives form 1 and
  // n = 1 gives form 0.
  const uint64_t form = Evaluate(rule.nodes, int32_t(rule.nodes.size() - 1), n);
  return form < rule.forms ? uint32_t(form) : 0;
}

bool ReadCatalogue(std::string bytes, MessageCatalogue& catalogue, std::string& error) {
  // Everything is built in a local catalogue and moved out at the end, so a failure leaves the
  // caller's catalogue as it was.
  MessageCatalogue c;
  c.bytes = std::move(bytes);
  if (c.bytes.size() < 28) {
    error = "the catalogue is shorter than its header";
    return false;
  }
  // Read as little-endian first; a big-endian file then shows the same number with its bytes
  // reversed.
  const uint32_t magic = Word(c, 0);
  if (magic == 0xde120495u) {
    c.bigEndian = true;
  } else if (magic != 0x950412deu) {
    error = "the file is not a compiled catalogue";
    return false;
  }
  // The upper half is the major revision; any minor revision in the lower half is accepted.
  if (Word(c, 4) >> 16 != 0) {
    error = "the catalogue's format revision is not one the game reads";
    return false;
  }
  c.count = Word(c, 8);
  c.originals = Word(c, 12);
  c.translations = Word(c, 16);
  if (!CheckTable(c, c.originals, error) || !CheckTable(c, c.translations, error)) return false;
  for (uint32_t i = 1; i < c.count; ++i) {
    // Strictly less, so two equal originals are refused too.
    if (!(TableString(c, c.originals, i - 1) < TableString(c, c.originals, i))) {
      error = "the catalogue's texts are not in order";
      return false;
    }
  }
  c.plural = EnglishPluralRule();
  // The header is the translation of the empty original, which sorts before any other text. Should
  // several lines carry a plural rule, the last one holds.
  if (c.count > 0 && TableString(c, c.originals, 0).empty()) {
    const std::string_view header = TableString(c, c.translations, 0);
    constexpr std::string_view Key = "Plural-Forms:";
    for (size_t line = 0; line < header.size();) {
      size_t end = header.find('\n', line);
      if (end == std::string_view::npos) end = header.size();
      const std::string_view text = header.substr(line, end - line);
      if (text.substr(0, Key.size()) == Key && !ParsePluralRule(text.substr(Key.size()), c.plural, error)) return false;
      line = end + 1;
    }
  }
  catalogue = std::move(c);
  return true;
}

std::string_view OriginalAt(const MessageCatalogue& catalogue, uint32_t i) {
  return i < catalogue.count ? TableString(catalogue, catalogue.originals, i) : std::string_view();
}

std::string_view TranslationAt(const MessageCatalogue& catalogue, uint32_t i) {
  return i < catalogue.count ? TableString(catalogue, catalogue.translations, i) : std::string_view();
}

const char* FindTranslation(const MessageCatalogue& catalogue, std::string_view key) {
  // The empty key would find the catalogue's header, which is not a text to show.
  if (key.empty()) return nullptr;
  const uint32_t i = FindOriginal(catalogue, key);
  if (i == catalogue.count) return nullptr;
  const std::string_view text = TableString(catalogue, catalogue.translations, i);
  return text.empty() ? nullptr : text.data();
}

const char* FindPluralTranslation(const MessageCatalogue& catalogue, std::string_view singular, std::string_view plural,
                                  uint64_t n) {
  // A plural entry's original is the singular, a NUL and the plural, so both must match, and a
  // lookup of the singular alone does not find it.
  std::string key(singular);
  key += '\0';
  key += plural;
  const uint32_t i = FindOriginal(catalogue, key);
  if (i == catalogue.count) return nullptr;
  std::string_view forms = TableString(catalogue, catalogue.translations, i);
  // Drops one form and its NUL for each step: form 2 of "a\0b\0c" leaves "c". An entry with too
  // few forms gives null.
  for (uint32_t form = PluralForm(catalogue.plural, n); form > 0; --form) {
    const size_t end = forms.find('\0');
    if (end == std::string_view::npos) return nullptr;
    forms.remove_prefix(end + 1);
  }
  const std::string_view text = forms.substr(0, forms.find('\0'));
  return text.empty() ? nullptr : text.data();
}
