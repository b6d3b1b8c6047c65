#include "gfx/assets.h"

#include <cstdio>
#include <memory>

#include "core/settings.h"
#include "gfx/catalogue.h"
#include "gfx/font.h"
#include "gfx/texture.h"
#include "gfx/texture_arrays.h"
#include "platform/files.h"
#include "platform/language.h"
#include "platform/platform.h"

namespace {

char NameRing[NameRingSlots][NameSlotBytes];
int NextNameSlot = 0;

void LoadPicture(TextureArray array, int index, const char* colour, const char* alpha) {
  if (Texture* texture = TextureArrayOf(array).at(index)) LoadTexture(colour, *texture, alpha);
}

// One opaque copy of the menu picture per background tile, column by column;
// the play field later copies the screen into them.
void LoadBackgroundCache() {
  const int tiles = static_cast<int>(TilesX * TilesY);
  for (int n = 0; n < tiles; ++n)
    LoadPicture(TextureArray::BackgroundCache, BackgroundCacheIndex(n, TilesX, TilesY), BackgroundCacheFile, "");
}

// The picture read again into its texture, under the number it has.
void UploadAgain(Texture& texture, const char* colour, const char* alpha) {
  uint32_t width = 0;
  uint32_t height = 0;
  texture.glName = 0;
  LoadUnnumberedTexture(colour, texture, alpha, width, height);
}

// The file has a copy under Data/en (which the browser build may still be
// fetching: GamePath counts a copy on its way).
bool HasEnglishCopy(const char* path) {
  const GameLanguage chosen = Language;
  Language = GameLanguage::English;
  const std::string english = GamePath(path);
  Language = GameLanguage::Russian;
  const std::string russian = GamePath(path);
  Language = chosen;
  return english != russian;
}

}  // namespace

const char* JoinNames(const char* a, const char* b, const char* c) {
  char* slot = NameRing[NextNameSlot];
  NextNameSlot = (NextNameSlot + 1) % NameRingSlots;
  std::snprintf(slot, NameSlotBytes, "%s%s%s", a, b, c);
  return slot;
}

void AdvanceLoading(float units) {
  LoadProgress += 0.7f * units;
  PaintDebt += units;
  if (PaintDebt > 3) {
    ThePlatform().RequestRepaint();
    PaintDebt = 0;
  }
}

bool LoadPictureCatalogue() {
  if (!Settings.loading) return false;
  LoadProgress = 1.0f;
  auto staging = std::make_unique<uint8_t[]>(PixelStagingBytes);
  PixelStaging = staging.get();
  AdvanceLoading(LoadingStartUnits);

  // The loading picture (number 0) was loaded at start-up.
  const auto& catalogue = Catalogue();
  for (size_t n = LoadingPictureNumber + 1; n < catalogue.size(); ++n) {
    const CatalogueEntry& entry = catalogue[n];
    LoadPicture(entry.array, entry.index, entry.colour.c_str(), entry.alpha.c_str());
    if (entry.barUnits > 0) AdvanceLoading(static_cast<float>(entry.barUnits));
  }
  LoadBackgroundCache();
  // Last, so that every texture before them keeps its name; they move no bar.
  LoadFont();
  LoadMagnifiedTexture(BlurFile, GlowTexture, GlowMagnification);

  PixelStaging = nullptr;
  staging.reset();
  ReleasePictureBuffers();
  Settings.loading = 0;
  LoadProgress = 0;
  return true;
}

void UploadPicturesAgain() {
  if (Settings.loading) return;
  auto staging = std::make_unique<uint8_t[]>(PixelStagingBytes);
  PixelStaging = staging.get();
  for (const CatalogueEntry& entry : Catalogue()) {
    Texture* texture = TextureArrayOf(entry.array).at(entry.index);
    if (texture && texture->glName != 0) UploadAgain(*texture, entry.colour.c_str(), entry.alpha.c_str());
  }
  for (Texture& tile : BackgroundCache)
    if (tile.glName != 0) UploadAgain(tile, BackgroundCacheFile, "");
  if (FontAtlas.glName != 0) {
    FontAtlas.glName = 0;
    LoadFont();
  }
  Settings.rebuildBackground = 1;
  PixelStaging = nullptr;
  staging.reset();
  ReleasePictureBuffers();
}

void ReloadLanguagePictures() {
  auto staging = std::make_unique<uint8_t[]>(PixelStagingBytes);
  PixelStaging = staging.get();
  for (const CatalogueEntry& entry : Catalogue()) {
    // Only the pictures with words differ between the languages.
    if (!HasEnglishCopy(entry.colour.c_str())) continue;
    uint32_t width = 0;
    uint32_t height = 0;
    // Under the number the picture already has.
    if (Texture* texture = TextureArrayOf(entry.array).at(entry.index))
      LoadUnnumberedTexture(entry.colour.c_str(), *texture, entry.alpha.c_str(), width, height);
  }
  PixelStaging = nullptr;
  staging.reset();
  ReleasePictureBuffers();
}
