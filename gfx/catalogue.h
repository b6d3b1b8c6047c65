#pragma once
#include <string>
#include <vector>

// The picture catalogue: every picture of the game in the fixed order in which
// it is loaded. The order is the texture numbering itself (level files name
// sprites by number), so the game's asset loading, the picture generator and
// the level compiler all read this one table. Pure data: no GL, no SDL.

// The named texture arrays a picture can land in.
enum class TextureArray {
  PlayerFrames,
  SoulFrames,
  GhostFrames,
  HorrorFrames,
  DogFrames,
  PhantomFrames,
  MenuTextures,
  DigitTextures,
  BackgroundTextures,
  GraveTextures,
  TreeTextures,
  RoadTextures,
  PlantTextures,
  StoneTextures,
  BenchTextures,
  FenceTextures,
  DecorTombTexture,
  PointTexture,
  GhostTombFrames,
  SoulTombFrames,
  HorrorTombFrames,
  PhantomTombFrames,
  WaterFrames,
  BlurTexture,
  BlankTexture,
  BackgroundCache,
  OptionTextures,
};
constexpr int TextureArrayKinds = static_cast<int>(TextureArray::OptionTextures) + 1;

// The blur picture, which is also its own alpha: the glow of creatures and
// highlights.
constexpr const char* BlurFile = "Data\\Gfx\\blur.bmp";

// Capacity of each array (the single textures count as arrays of one).
int TextureArrayCapacity(TextureArray array);
// The array's name as written in the code ("PlayerFrames", "DecorTombTexture").
const char* TextureArrayName(TextureArray array);
// The array with that name; false when there is none.
bool TextureArrayByName(const std::string& name, TextureArray& array);

// One picture. Paths are relative to the working folder with backslashes, as
// the game addresses files; an empty alpha path means the picture is opaque.
struct CatalogueEntry {
  TextureArray array;
  int index;           // element of the array
  std::string colour;  // colour bitmap
  std::string alpha;   // alpha bitmap; may equal colour (alpha from its red)
  int barUnits;        // loading-bar units applied after this picture
};

// Every picture in load order; element n has registry number n. Element 0 is
// the loading picture, which start-up loads before the rest of the catalogue.
const std::vector<CatalogueEntry>& Catalogue();

constexpr int LoadingPictureNumber = 0;
// Units the loading bar advances before the first catalogue picture.
constexpr int LoadingStartUnits = 1;
// The whole loading bar in units (start units plus every entry's units).
constexpr int LoadingTotalUnits = 661;

// The background cache follows the catalogue: for each column c from 0 to
// TilesX - 1, and inside it for each row r from 0 to TilesY - 1, one opaque
// copy of BackgroundCacheFile goes to BackgroundCache[r * TilesX + c], taking
// the numbers from FirstCacheNumber on.
constexpr int FirstCacheNumber = 740;
constexpr const char* BackgroundCacheFile = "Data\\Menu\\main1.bmp";
// BackgroundCache index of the n-th cache load (n from 0), -1 outside the grid.
int BackgroundCacheIndex(int n, int tilesX, int tilesY);

// The glyphs of the text drawn at run time, loaded after the cache and outside
// the numbering: white on black (alpha from its red), and the file that says
// where each glyph lies on it (docs/pictures.md).
constexpr const char* FontAtlasFile = "Data\\Gfx\\font.bmp";
constexpr const char* FontMetricsFile = "Data\\Gfx\\font.txt";

// Registry number of an array element, or -1 when that element is never
// loaded (ghost and horror frames 0 to 2, MenuTextures[31], the cache).
int CatalogueNumber(TextureArray array, int index);
// The entry with that registry number, or nullptr outside the catalogue.
const CatalogueEntry* CatalogueEntryAt(int number);

// Directions of the picture strips: Left 0, Right 1, Down 2, Up 3.
constexpr int StripLeft = 0;
constexpr int StripRight = 1;
constexpr int StripDown = 2;
constexpr int StripUp = 3;
constexpr int PlayerStripFrames = 41;
constexpr int CreatureStripFrames = 14;  // soul, ghost, horror
constexpr int DogStripFrames = 31;
constexpr int PhantomStripFrames = 46;
constexpr int TombStripFrames = 31;
constexpr int WaterStripFrames = 20;
