// The glyph atlas of the text the game draws at run time: every glyph of the
// set once, white on black, packed in rows, and a metrics file that says where
// each lies and how it stands on the line.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/catalogue.h"
#include "platform/language.h"
#include "platform/message_catalogue.h"
#include "platform/shipped_catalogues.h"
#include "tools/pictures/canvas.h"
#include "tools/pictures/pictures.h"

namespace {

constexpr int AtlasSide = 512;
// Pixels per em: a line of text up to about 40 play-field units stays sharp.
constexpr double FontPixels = 40;
// Empty texels between glyphs: small text is drawn several texels to the
// screen pixel, and the drawing's cut reaches a pixel past each glyph.
constexpr int Gap = 10;
// A language's own atlas holds more glyphs in the same square: a little less
// room between them, still more than the cut reaches.
constexpr int LanguageGap = 7;
// Clear texels kept round the ink inside each glyph's own rectangle.
constexpr int Border = 1;

// The glyphs every language draws, Russian's and English's; a language with
// letters of its own has an atlas of its own beside its other data
// (Data/uk/Gfx/font.bmp), the shared glyphs and its letters, which fill the
// same square: one atlas of every language's letters would not.
std::vector<char32_t> GlyphSet(GameLanguage language) {
  std::vector<char32_t> set;
  for (char32_t c = 0x20; c <= 0x7E; ++c) set.push_back(c);
  for (char32_t c = 0x410; c <= 0x44F; ++c) set.push_back(c);  // А..я
  for (char32_t c : {U'Ё', U'ё', U'«', U'»', U'—', U'–', U'…', U'×', U'№', U'°', U'·'}) set.push_back(c);
  if (language == GameLanguage::Ukrainian)
    for (char32_t c : {U'І', U'і', U'Ї', U'ї', U'Є', U'є', U'Ґ', U'ґ', U'’'}) set.push_back(c);
  if (language == GameLanguage::German)
    for (char32_t c : {U'Ä', U'ä', U'Ö', U'ö', U'Ü', U'ü', U'ß'}) set.push_back(c);
  std::sort(set.begin(), set.end());
  return set;
}

// Characters the catalogues hold that only the pictures draw, never the
// game at run time: no atlas needs them.
constexpr char32_t PictureOnly[] = {U'→'};

// The characters of a UTF-8 text; a broken sequence gives U+FFFD, which no
// atlas holds.
std::vector<char32_t> Characters(std::string_view utf8) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    if (length == 0 || i + size_t(length) > utf8.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(utf8[i + size_t(k)]) & 0x3F);
    out.push_back(c);
    i += size_t(length);
  }
  return out;
}

// Every text of a language's catalogue, and the English it translates, is
// drawn at run time with the language's atlas: the build stops on a
// character the atlas lacks, naming the language and the text.
void CheckCatalogueIsCovered(const ShippedLanguage& language, const std::vector<char32_t>& set) {
  // English has no catalogue of its own: it draws the Russian one's originals.
  const std::string_view bytes = ShippedCatalogue(language.language == GameLanguage::English ? "ru" : language.code);
  if (bytes.empty()) return;
  MessageCatalogue catalogue;
  std::string error;
  if (!ReadCatalogue(std::string(bytes), catalogue, error))
    throw std::runtime_error(std::string("the ") + language.code + " catalogue: " + error);
  const bool english = language.language == GameLanguage::English;
  for (uint32_t i = 0; i < catalogue.count; ++i) {
    // The header (of no original) is no text the game draws.
    if (OriginalAt(catalogue, i).empty()) continue;
    const std::string_view text = english ? OriginalAt(catalogue, i) : TranslationAt(catalogue, i);
    for (char32_t c : Characters(text)) {
      if (c == 0 || c == '\n' || std::binary_search(set.begin(), set.end(), c) ||
          std::find(std::begin(PictureOnly), std::end(PictureOnly), c) != std::end(PictureOnly))
        continue;
      throw std::runtime_error("the " + std::string(language.code) + " font atlas has no character " +
                               std::to_string(uint32_t(c)) + " for the text \"" + std::string(text) + "\"");
    }
  }
}

std::string Utf8(char32_t c) {
  std::string s;
  if (c < 0x80) {
    s += char(c);
  } else if (c < 0x800) {
    s += char(0xC0 | (c >> 6));
    s += char(0x80 | (c & 0x3F));
  } else {
    s += char(0xE0 | (c >> 12));
    s += char(0x80 | ((c >> 6) & 0x3F));
    s += char(0x80 | (c & 0x3F));
  }
  return s;
}

struct Glyph {
  char32_t code;
  std::string utf8;
  int left, top, width, height;  // the rectangle round the ink, from the pen, y down
  double advance;
  int x = 0, y = 0;  // where the rectangle lies on the atlas
};

void SelectFont(cairo_t* cr) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, FontPixels);
  // Unhinted outlines and exact advances, so that scaled text keeps its shape.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

// Rows of glyphs, tallest first, left to right.
void Pack(std::vector<Glyph>& glyphs, int gap) {
  std::vector<Glyph*> order;
  for (Glyph& g : glyphs) order.push_back(&g);
  std::stable_sort(order.begin(), order.end(), [](const Glyph* a, const Glyph* b) { return a->height > b->height; });
  int x = 0, y = 0, rowHeight = 0;
  for (Glyph* g : order) {
    if (g->width == 0) continue;
    if (x + g->width > AtlasSide) {
      x = 0;
      y += rowHeight + gap;
      rowHeight = 0;
    }
    if (y + g->height > AtlasSide) throw std::runtime_error("the glyphs do not fit on the font atlas");
    g->x = x;
    g->y = y;
    x += g->width + gap;
    rowHeight = std::max(rowHeight, g->height);
  }
}

void WriteFontAtlas(const std::string& dataDir, GameLanguage language) {
  Canvas canvas(AtlasSide, AtlasSide, AtlasSide, AtlasSide);
  cairo_t* cr = canvas.cr();
  SelectFont(cr);
  std::vector<Glyph> glyphs;
  for (char32_t code : GlyphSet(language)) {
    Glyph g{code, Utf8(code), 0, 0, 0, 0, 0};
    cairo_text_extents_t ext;
    cairo_text_extents(cr, g.utf8.c_str(), &ext);
    g.advance = ext.x_advance;
    if (ext.width > 0 && ext.height > 0) {
      g.left = int(std::floor(ext.x_bearing)) - Border;
      g.top = int(std::floor(ext.y_bearing)) - Border;
      g.width = int(std::ceil(ext.x_bearing + ext.width)) + Border - g.left;
      g.height = int(std::ceil(ext.y_bearing + ext.height)) + Border - g.top;
    }
    glyphs.push_back(g);
  }
  Pack(glyphs, language == GameLanguage::Russian || language == GameLanguage::English ? Gap : LanguageGap);

  cairo_set_source_rgb(cr, 1, 1, 1);
  for (const Glyph& g : glyphs) {
    if (g.width == 0) continue;
    cairo_move_to(cr, g.x - g.left, g.y - g.top);
    cairo_show_text(cr, g.utf8.c_str());
  }
  // White on black: the colour is its own alpha.
  WritePicture(canvas, dataDir, FontAtlasFile, "");

  cairo_font_extents_t font;
  cairo_font_extents(cr, &font);
  const std::string path = OutputPath(dataDir, FontMetricsFile);
  FILE* f = std::fopen(path.c_str(), "w");
  if (!f) throw std::runtime_error("cannot write " + path);
  // Lengths in atlas texels; advances in 64ths of a texel.
  std::fprintf(f, "zezad-font 1\natlas %d %d\nline %d %d\n", AtlasSide, AtlasSide,
               int(std::ceil(font.ascent + font.descent)), int(std::lround(font.ascent)));
  for (const Glyph& g : glyphs)
    std::fprintf(f, "glyph %u %d %d %d %d %d %d %ld\n", unsigned(g.code), g.x, g.y, g.width, g.height, g.left, -g.top,
                 std::lround(g.advance * 64));
  if (std::fclose(f) != 0) throw std::runtime_error("cannot write " + path);
}

}  // namespace

void WriteFontAtlases(const std::string& dataDir) {
  const std::vector<char32_t> shared = GlyphSet(GameLanguage::Russian);
  for (const ShippedLanguage& language : ShippedLanguages) {
    const std::vector<char32_t> set = GlyphSet(language.language);
    CheckCatalogueIsCovered(language, set);
    if (language.language == GameLanguage::Russian)
      WriteFontAtlas(dataDir, language.language);
    else if (set != shared)
      WriteFontAtlas(dataDir + "/" + language.code, language.language);
  }
}
