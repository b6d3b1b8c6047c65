#include "gfx/assets.h"

#include <cstdio>
#include <iterator>
#include <memory>
#include <vector>

#include "core/settings.h"
#include "gfx/assets_menus.h"
#include "gfx/catalogue.h"
#include "gfx/font.h"
#include "gfx/texture.h"
#include "gfx/texture_arrays.h"
#include "platform/files.h"
#include "platform/language.h"
#include "platform/platform.h"

namespace {
// The counts PicturesGeneration and ContextsLost give.
uint32_t Generation = 0;
uint32_t Lost = 0;
}  // namespace

uint32_t PicturesGeneration() { return Generation; }
uint32_t ContextsLost() { return Lost; }

namespace {

char NameRing[NameRingSlots][NameSlotBytes];
int NextNameSlot = 0;

// A picture numbered in its turn and loaded later.
struct PutOff {
  Texture* texture;
  const char* colour;
  const char* alpha;
};

bool PlayLater = false;
std::vector<PutOff> PutOffPictures;
size_t NextPutOff = 0;
size_t PutOffTotal = 0;
std::unique_ptr<uint8_t[]> PutOffStaging;
// By texture number: the picture waits among the put-off ones.
bool Waiting[MaxTextures] = {};

bool IsWaiting(const Texture& texture) {
  return texture.number >= 0 && texture.number < MaxTextures && Waiting[texture.number];
}

void SetWaiting(const Texture& texture, bool waiting) {
  if (texture.number >= 0 && texture.number < MaxTextures) Waiting[texture.number] = waiting;
}

// The file is still on its way to the browser's file system.
bool StillComing(const char* path) {
  return *path != 0 && GameFileComing != nullptr && GameFileComing(GamePath(path).c_str());
}

// Loaded now, or numbered now and put off.
void LoadPicture(TextureArray array, int index, const char* colour, const char* alpha, bool now = true) {
  Texture* texture = TextureArrayOf(array).at(index);
  if (!texture) return;
  if (now) {
    LoadTexture(colour, *texture, alpha);
    return;
  }
  NumberTexture(*texture);
  SetWaiting(*texture, true);
  PutOffPictures.push_back({texture, colour, alpha});
}

// One opaque copy of the menu picture per background tile, column by column;
// the play field later copies the screen into them.
void LoadBackgroundCache() {
  const int tiles = static_cast<int>(TilesX * TilesY);
  for (int n = 0; n < tiles; ++n)
    LoadPicture(TextureArray::BackgroundCache, BackgroundCacheIndex(n, TilesX, TilesY), BackgroundCacheFile, "",
                !PlayLater);
}

// The picture read again into its texture, under the number it has.
void UploadAgain(Texture& texture, const char* colour, const char* alpha) {
  uint32_t width = 0;
  uint32_t height = 0;
  texture.glName = 0;
  LoadUnnumberedTexture(colour, texture, alpha, width, height);
}

// The file has a copy under another language's folder, Data/<code> (which the
// browser build may still be fetching: GamePath counts a copy on its way).
bool HasLanguageCopy(const char* path) {
  const GameLanguage chosen = Language;
  Language = GameLanguage::Russian;
  const std::string russian = GamePath(path);
  bool copied = false;
  for (const ShippedLanguage& other : ShippedLanguages) {
    Language = other.language;
    copied = copied || GamePath(path) != russian;
  }
  Language = chosen;
  return copied;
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
  // With steps of one unit the repaint comes at the fourth, since 3 is not yet above 3.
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
    LoadPicture(entry.array, entry.index, entry.colour.c_str(), entry.alpha.c_str(),
                !PlayLater || DrawnBeforePlay(entry));
    if (entry.barUnits > 0) AdvanceLoading(static_cast<float>(entry.barUnits));
  }
  LoadBackgroundCache();
  // Last, so that every texture before them keeps its name; they move no bar.
  LoadFont();
  LoadGlowPictures();

  PixelStaging = nullptr;
  staging.reset();
  ReleasePictureBuffers();
  PutOffTotal = PutOffPictures.size();
  Settings.loading = 0;
  ++Generation;
  LoadProgress = 0;
  return true;
}

void PutOffPlayPictures() { PlayLater = true; }

bool PlayPicturesPending() { return NextPutOff < PutOffPictures.size(); }

float PlayPicturesShare() {
  if (PutOffTotal == 0 || !PlayPicturesPending()) return 1;
  return static_cast<float>(NextPutOff) / static_cast<float>(PutOffTotal);
}

bool LoadPlayPictures(uint32_t budgetMs) {
  if (!PlayPicturesPending()) return false;
  if (!PutOffStaging) PutOffStaging = std::make_unique<uint8_t[]>(PixelStagingBytes);
  PixelStaging = PutOffStaging.get();
  const uint32_t start = ThePlatform().Ticks();
  do {
    const PutOff& picture = PutOffPictures[NextPutOff];
    if (StillComing(picture.colour) || StillComing(picture.alpha)) break;
    uint32_t width = 0;
    uint32_t height = 0;
    LoadUnnumberedTexture(picture.colour, *picture.texture, picture.alpha, width, height);
    SetWaiting(*picture.texture, false);
    ++NextPutOff;
  } while (PlayPicturesPending() && ThePlatform().Ticks() - start < budgetMs);
  PixelStaging = nullptr;
  if (PlayPicturesPending()) return true;
  PutOffPictures = {};
  NextPutOff = 0;
  PutOffStaging.reset();
  ReleasePictureBuffers();
  return false;
}

void LoadGlowPictures() {
  const GlowPicture magnified[] = {{&GlowTexture, &CreatureGlowTint},
                                   {&MenuGlowTextures[SpookGlow], &MenuGlowTints[SpookGlow]},
                                   {&MenuGlowTextures[DriftingGhostGlow], &MenuGlowTints[DriftingGhostGlow]},
                                   {&MenuGlowTextures[HighlightGlow], &MenuGlowTints[HighlightGlow]}};
  LoadGlows(BlurFile, GlowMagnification, magnified, std::size(magnified));
  const GlowPicture filtered{&FilteredGlowTexture, nullptr};
  LoadGlows(BlurFile, 1, &filtered, 1);
  const GlowPicture triple{&TripleGlowTexture, &TripleGlowTint};
  LoadGlows(BlurFile, 2, &triple, 1);
}

void UploadPicturesAgain() {
  if (Settings.loading) return;
  auto staging = std::make_unique<uint8_t[]>(PixelStagingBytes);
  PixelStaging = staging.get();
  // A picture loaded while the context was away has no name either: every
  // one whose turn has come is read again (a missing file stays missing).
  for (const CatalogueEntry& entry : Catalogue()) {
    Texture* texture = TextureArrayOf(entry.array).at(entry.index);
    if (texture && !IsWaiting(*texture)) UploadAgain(*texture, entry.colour.c_str(), entry.alpha.c_str());
  }
  for (Texture& tile : BackgroundCache)
    if (tile.number >= FirstCacheNumber && !IsWaiting(tile)) UploadAgain(tile, BackgroundCacheFile, "");
  if (FontAtlas.glName != 0) {
    FontAtlas.glName = 0;
    LoadFont();
  }
  ++Generation;
  ++Lost;
  // The glows' names died with the context; one may have come back for
  // another picture by now.
  for (Texture* glow : {&GlowTexture, &FilteredGlowTexture, &TripleGlowTexture, &MenuGlowTextures[0],
                        &MenuGlowTextures[1], &MenuGlowTextures[2]})
    glow->glName = 0;
  LoadGlowPictures();
  Settings.rebuildBackground = 1;
  PixelStaging = nullptr;
  staging.reset();
  ReleasePictureBuffers();
}

void ReloadLanguagePictures() {
  ++Generation;
  auto staging = std::make_unique<uint8_t[]>(PixelStagingBytes);
  PixelStaging = staging.get();
  for (const CatalogueEntry& entry : Catalogue()) {
    // Only the pictures with words differ between the languages; one still
    // put off is loaded in the language of its turn.
    if (!HasLanguageCopy(entry.colour.c_str())) continue;
    uint32_t width = 0;
    uint32_t height = 0;
    // Under the number the picture already has.
    Texture* texture = TextureArrayOf(entry.array).at(entry.index);
    if (texture && !IsWaiting(*texture))
      LoadUnnumberedTexture(entry.colour.c_str(), *texture, entry.alpha.c_str(), width, height);
  }
  // A language with letters of its own draws its words with its own atlas.
  if (FontAtlas.glName != 0 && HasLanguageCopy(FontAtlasFile)) LoadFont();
  PixelStaging = nullptr;
  staging.reset();
  ReleasePictureBuffers();
}
