/*
 * Turns the text of a metrics file into glyphs sorted by code, and finds a glyph among them by
 * binary search. Each line is split into words, and its place among the non-blank lines decides
 * how it is read: header, atlas size, line size, then glyphs. Glyph rectangles are checked against
 * the atlas size read before them. A fault on any line leaves the metrics empty.
 */
#include "gfx/font_metrics.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace {

constexpr int64_t MaxSide = 8192;
constexpr size_t MaxGlyphs = 4096;
constexpr size_t MaxWords = 9;

// The words of one line, split at spaces (a trailing carriage return is dropped).
struct Line {
  std::string_view words[MaxWords];
  size_t count = 0;
  bool tooLong = false;
};

Line Split(std::string_view text) {
  if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
  Line line;
  size_t pos = 0;
  while (pos < text.size()) {
    if (text[pos] == ' ') {
      ++pos;
      continue;
    }
    size_t end = text.find(' ', pos);
    if (end == std::string_view::npos) end = text.size();
    // A tenth word flags the line instead of being dropped, so that Parse refuses it.
    if (line.count == MaxWords) {
      line.tooLong = true;
      break;
    }
    line.words[line.count++] = text.substr(pos, end - pos);
    pos = end;
  }
  return line;
}

// A whole decimal word within [low, high].
bool Number(std::string_view word, int64_t low, int64_t high, int32_t& out) {
  int64_t value = 0;
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // Stopping short of the word's end fails, so "12x" is refused. The callers' ranges all fit 32
  // bits, so the cast below loses nothing.
  if (error != std::errc{} || end != word.data() + word.size() || value < low || value > high) return false;
  out = static_cast<int32_t>(value);
  return true;
}

bool ReadGlyph(const Line& line, const FontMetrics& metrics, FontGlyph& glyph) {
  if (line.count != 9 || line.words[0] != "glyph") return false;
  int32_t code;
  if (!Number(line.words[1], 0, 0x10FFFF, code)) return false;
  glyph.code = static_cast<char32_t>(code);
  // The order matters: x is stored before it bounds the width. On an atlas 256 wide, a glyph at x
  // 250 may be at most 6 wide.
  return Number(line.words[2], 0, metrics.atlasWidth, glyph.x) &&
         Number(line.words[3], 0, metrics.atlasHeight, glyph.y) &&
         Number(line.words[4], 0, metrics.atlasWidth - glyph.x, glyph.width) &&
         Number(line.words[5], 0, metrics.atlasHeight - glyph.y, glyph.height) &&
         Number(line.words[6], -MaxSide, MaxSide, glyph.left) && Number(line.words[7], -MaxSide, MaxSide, glyph.rise) &&
         Number(line.words[8], 0, 64 * MaxSide, glyph.advance64);
}

bool Parse(std::string_view text, FontMetrics& metrics) {
  int lineNumber = 0;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view raw = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    const Line line = Split(raw);
    if (line.tooLong) return false;
    if (line.count == 0) continue;
    // Blank lines never reach this count, so they may stand anywhere, even before the header.
    switch (lineNumber++) {
      case 0:
        if (line.count != 2 || line.words[0] != "zezad-font" || line.words[1] != "1") return false;
        break;
      case 1:
        if (line.count != 3 || line.words[0] != "atlas" || !Number(line.words[1], 1, MaxSide, metrics.atlasWidth) ||
            !Number(line.words[2], 1, MaxSide, metrics.atlasHeight))
          return false;
        break;
      case 2:
        if (line.count != 3 || line.words[0] != "line" || !Number(line.words[1], 1, MaxSide, metrics.lineHeight) ||
            !Number(line.words[2], 0, metrics.lineHeight, metrics.ascent))
          return false;
        break;
      default: {
        FontGlyph glyph;
        if (metrics.glyphs.size() == MaxGlyphs || !ReadGlyph(line, metrics, glyph)) return false;
        metrics.glyphs.push_back(glyph);
      }
    }
  }
  // A font without glyphs passes, but not one lacking a size line.
  if (lineNumber < 3) return false;
  auto byCode = [](const FontGlyph& a, const FontGlyph& b) { return a.code < b.code; };
  // FindGlyph needs this order, and it puts equal codes side by side for the duplicate check.
  std::sort(metrics.glyphs.begin(), metrics.glyphs.end(), byCode);
  auto same = [](const FontGlyph& a, const FontGlyph& b) { return a.code == b.code; };
  return std::adjacent_find(metrics.glyphs.begin(), metrics.glyphs.end(), same) == metrics.glyphs.end();
}

}  // namespace

bool ParseFontMetrics(std::string_view text, FontMetrics& metrics) {
  metrics = FontMetrics{};
  if (Parse(text, metrics)) return true;
  metrics = FontMetrics{};
  return false;
}

// The search may land on a later glyph: with codes 65 and 67, asking for 66 reaches 67, hence the
// equality test. The pointer is into the vector, so changing glyphs can invalidate it.
const FontGlyph* FindGlyph(const FontMetrics& metrics, char32_t code) {
  auto it = std::lower_bound(metrics.glyphs.begin(), metrics.glyphs.end(), code,
                             [](const FontGlyph& g, char32_t c) { return g.code < c; });
  return it != metrics.glyphs.end() && it->code == code ? &*it : nullptr;
}
