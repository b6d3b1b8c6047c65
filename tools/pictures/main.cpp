// Draws every picture of the game's catalogue into the Data folder given as
// the first argument, plus the program icon, and the desktop's icons into the
// folder given second, if any. A picture that holds text is drawn again in
// English into the English folder beside it (Data/en), which the game prefers
// when it speaks English.
// With --browser, draws only the pictures the browser's data hold in place of
// the native ones, in both languages (the main menu's quarter without the
// exit item, the options naming no settings file), into the folder given, and
// the icons into icons/ beside it.
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <exception>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "gfx/catalogue.h"
#include "tools/pictures/canvas.h"
#include "tools/pictures/paint.h"
#include "tools/pictures/pictures.h"

namespace {

Picture Draw(const CatalogueEntry& e) {
  switch (e.array) {
    case TextureArray::PlayerFrames: return PlayerPicture(e.index / PlayerStripFrames, e.index % PlayerStripFrames);
    case TextureArray::SoulFrames: return SoulPicture(e.index / CreatureStripFrames, e.index % CreatureStripFrames);
    case TextureArray::GhostFrames: return GhostPicture(e.index / CreatureStripFrames, e.index % CreatureStripFrames);
    case TextureArray::HorrorFrames: return HorrorPicture(e.index / CreatureStripFrames, e.index % CreatureStripFrames);
    case TextureArray::DogFrames: return DogPicture(e.index / DogStripFrames, e.index % DogStripFrames);
    case TextureArray::PhantomFrames: return PhantomPicture(e.index);
    case TextureArray::GhostTombFrames: return TombPicture(0, e.index);
    case TextureArray::SoulTombFrames: return TombPicture(1, e.index);
    case TextureArray::HorrorTombFrames: return TombPicture(2, e.index);
    case TextureArray::PhantomTombFrames: return TombPicture(3, e.index);
    case TextureArray::WaterFrames: return WaterPicture(e.index);
    case TextureArray::BlurTexture: return BlurPicture();
    case TextureArray::PointTexture: return PointPicture();
    case TextureArray::BlankTexture: return BlankPicture();
    case TextureArray::DigitTextures: return DigitPicture(e.index);
    case TextureArray::GraveTextures: return GravePicture(e.index);
    case TextureArray::TreeTextures: return TreePicture(e.index);
    case TextureArray::RoadTextures: return RoadPicture(e.index);
    case TextureArray::PlantTextures: return PlantPicture(e.index);
    case TextureArray::StoneTextures: return StonePicture(e.index);
    case TextureArray::BenchTextures: return BenchPicture(e.index);
    case TextureArray::FenceTextures: return FencePicture(e.index);
    case TextureArray::DecorTombTexture: return DecorTombPicture();
    case TextureArray::BackgroundTextures: return FieldQuarter(e.index);
    case TextureArray::MenuTextures: return MenuPicture(e.index);
    case TextureArray::OptionTextures: return OptionPicture(e.index);
    default: break;
  }
  return nullptr;
}

// Pictures sharing one alpha bitmap must agree on it, in each language.
void CheckSharedAlpha(std::map<std::string, uint64_t>& alphas, const CatalogueEntry& e, const Canvas& pic) {
  if (e.alpha.empty() || e.alpha == e.colour) return;
  auto [it, fresh] = alphas.emplace(e.alpha, AlphaDigest(pic));
  if (!fresh && it->second != AlphaDigest(pic))
    throw std::runtime_error(e.colour + " does not match the shared " + e.alpha);
}

void DrawBrowserPictures(const std::string& dataDir) {
  ShowMenuExit(false);
  NameSettingsFile(false);
  for (const CatalogueEntry& e : Catalogue()) {
    const bool mainMenu = e.array == TextureArray::MenuTextures && e.index == 3;
    const bool settings = e.array == TextureArray::OptionTextures && e.index == 0;
    if (!mainMenu && !settings) continue;
    for (const ShippedLanguage& language : ShippedLanguages) {
      SetPictureLanguage(language.language);
      Picture pic = Draw(e);
      const bool russian = language.language == GameLanguage::Russian;
      WritePicture(*pic, russian ? dataDir : dataDir + "/" + language.code, e.colour, e.alpha);
    }
  }
  SetPictureLanguage(GameLanguage::Russian);
  ShowMenuExit(true);
  NameSettingsFile(true);
  // The page's icons, for the browser's tab and an installed game.
  WriteDesktopIcons(dataDir + "/../icons");
}

void DrawAllPictures(const std::string& dataDir, const std::string& iconDir) {
  std::set<std::string> written;
  std::map<std::string, std::map<std::string, uint64_t>> alphas;
  for (const CatalogueEntry& e : Catalogue()) {
    if (!written.insert(e.colour).second) continue;
    SetPictureLanguage(GameLanguage::Russian);
    TakeTextDrawn();
    Picture pic = Draw(e);
    if (!pic) throw std::runtime_error("no drawing for " + e.colour);
    CheckSharedAlpha(alphas["ru"], e, *pic);
    WritePicture(*pic, dataDir, e.colour, e.alpha);
    if (!TakeTextDrawn()) continue;
    const uint64_t russian = PixelDigest(*pic);
    uint64_t english = russian;
    for (const ShippedLanguage& language : ShippedLanguages) {
      if (language.language == GameLanguage::Russian) continue;
      SetPictureLanguage(language.language);
      Picture copy = Draw(e);
      SetPictureLanguage(GameLanguage::Russian);
      // Digits and other texts that read the same need no copy; a language
      // without a copy of its own shows the English one, or else the Russian.
      const uint64_t digest = PixelDigest(*copy);
      const bool isEnglish = language.language == GameLanguage::English;
      if (digest == (isEnglish ? russian : english)) continue;
      if (isEnglish) english = digest;
      CheckSharedAlpha(alphas[language.code], e, *copy);
      WritePicture(*copy, dataDir + "/" + language.code, e.colour, e.alpha);
    }
  }
  WriteFontAtlases(dataDir);
  Picture icon = Icon();
  WritePicture(*icon, dataDir, "Data\\icon.bmp", "");
  if (!iconDir.empty()) WriteDesktopIcons(iconDir);
}

}  // namespace

int main(int argc, char** argv) {
  const bool browser = argc == 3 && std::string(argv[1]) == "--browser";
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: %s DATA_DIR [ICON_DIR] | --browser DATA_DIR\n", argv[0]);
    return 2;
  }
  const std::string dataDir = browser ? argv[2] : argv[1];
  try {
    if (browser)
      DrawBrowserPictures(dataDir);
    else
      DrawAllPictures(dataDir, argc == 3 ? argv[2] : "");
  } catch (const std::exception& ex) {
    std::fprintf(stderr, "pictures: %s\n", ex.what());
    return 1;
  }
  // Let go of the fonts cairo keeps, so that leak checkers see a clean exit.
  cairo_debug_reset_static_data();
  FcFini();
  return 0;
}
