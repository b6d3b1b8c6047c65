// The screens in every shipped language, read back from what is drawn: the
// main menu's words are the language's own pictures, and the words the
// options and the play field write at run time, read back glyph by glyph
// from the recorded quads of the language's font atlas, are the language's.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/level_lines.h"
#include "game/options_pages.h"
#include "gfx/font.h"
#include "platform/language.h"
#include "tests/menus/screen_fixture.h"

namespace {

namespace fs = std::filesystem;

const fs::path BuiltData = fs::path(ZEZAD_BINARY_DIR) / "Data";

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A UTF-8 text as characters, less its spaces, which draw no glyph.
std::u32string Glyphs(std::string_view utf8) {
  std::u32string out;
  for (size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length && i + k < utf8.size(); ++k) c = (c << 6) | (utf8[i + k] & 0x3F);
    if (c != U' ') out += c;
    i += length;
  }
  return out;
}

class LanguageScreensTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    if (!fs::exists(BuiltData / "Gfx" / "font.txt")) GTEST_SKIP() << "the game's data are not built";
    fs::create_directory_symlink(BuiltData / "Gfx", "Data/Gfx");
    for (const ShippedLanguage& language : ShippedLanguages) {
      if (fs::exists(BuiltData / language.code / "Gfx")) {
        fs::create_directories(fs::path("Data") / language.code);
        fs::create_directory_symlink(BuiltData / language.code / "Gfx", fs::path("Data") / language.code / "Gfx");
      }
    }
  }
  void TearDown() override {
    Font = FontMetrics{};
    FontAtlas.glName = 0;
    Language = GameLanguage::Russian;
    ScreenTest::TearDown();
  }

  // The characters of the glyphs drawn since the last call, in order: each
  // glyph's quad shows its rectangle of the atlas, found again in the metrics.
  std::u32string DrawnGlyphs() {
    std::u32string drawn;
    for (const auto& call : recorder->Of(DrawRecorder::Op::TexturedQuad)) {
      if (call.state.boundTexture != FontAtlas.glName) continue;
      const int x = int(std::lround(call.part.u0 * float(Font.atlasWidth)));
      const int y = int(std::lround((1 - call.part.v1) * float(Font.atlasHeight)));
      for (const FontGlyph& g : Font.glyphs)
        if (g.width > 0 && g.x == x && g.y == y) drawn += g.code;
    }
    recorder->calls.clear();
    return drawn;
  }
};

TEST_F(LanguageScreensTest, EachLanguageShowsItsOwnWords) {
  const struct {
    GameLanguage language;
    const char* options;  // the language row
    const char* play;     // the line of what is left on an empty field
  } cases[] = {
      {GameLanguage::Russian, "Русский", "Духи: 0  ·  Надгробия: 0"},
      {GameLanguage::English, "English", "Spirits: 0  ·  Gravestones: 0"},
      {GameLanguage::Ukrainian, "Українська", "Духи: 0  ·  Надгробки: 0"},
      {GameLanguage::German, "Deutsch", "Geister: 0  ·  Grabsteine: 0"},
  };
  ASSERT_EQ(std::size(cases), ShippedLanguageCount);
  for (const auto& c : cases) {
    const char* code = LanguageCode(c.language);
    SCOPED_TRACE(code);
    Language = c.language;
    ASSERT_TRUE(LoadFont());
    recorder->calls.clear();

    // The main menu: its pictures with words are the language's own copies
    // (Russian's the shared ones), each unlike every other language's.
    const auto copy = [](GameLanguage language, const char* picture) {
      return language == GameLanguage::Russian ? BuiltData / picture : BuiltData / LanguageCode(language) / picture;
    };
    int own = 0;
    for (const char* picture : {"Menu/main1.bmp", "Menu/main2.bmp", "Menu/main3.bmp", "Menu/main4.bmp"}) {
      if (!fs::exists(copy(c.language, picture))) continue;
      ++own;
      for (const ShippedLanguage& other : ShippedLanguages) {
        if (other.language != c.language && fs::exists(copy(other.language, picture))) {
          EXPECT_NE(Contents(copy(c.language, picture)), Contents(copy(other.language, picture)))
              << picture << " as " << other.code;
        }
      }
    }
    EXPECT_GT(own, 0);

    // The options' second page names the chosen language in its own words.
    GameState = StateOptions;
    OpenSettingsPage();
    DrawOptionsPage();
    EXPECT_NE(DrawnGlyphs().find(Glyphs(c.options)), std::u32string::npos);

    // The play field's line of what is left.
    DrawFoesLeft(*CurrentLevel);
    EXPECT_EQ(DrawnGlyphs(), Glyphs(c.play));
  }
}

}  // namespace
