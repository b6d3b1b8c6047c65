/*
 * Builds the ordered table of pictures once and answers lookups on it both ways, from number to
 * entry and from array element to number. Build appends entries through Builder, and an entry's
 * position in the list is its number. Catalogue keeps that list for the rest of the run, and
 * Numbers derives the reverse index from it, so a change made in Build reaches both lookups. An
 * entry inserted before others shifts all their numbers, and the length has to match
 * FirstCacheNumber: the list holds 740 entries, numbered 0 to 739.
 */
#include "gfx/catalogue.h"

#include <array>
#include <cstdio>

namespace {

// One row of Arrays, found by casting a TextureArray value to an index. A row left out would still
// compile, but it would shift the rows after it and leave the last with a null name and capacity
// 0.
struct ArrayInfo {
  const char* name;
  int capacity;
};

// Indexed by TextureArray.
// clang-format off
constexpr std::array<ArrayInfo, TextureArrayKinds> Arrays = {{
    {"PlayerFrames", 164},
    {"SoulFrames", 56},
    {"GhostFrames", 56},
    {"HorrorFrames", 56},
    {"DogFrames", 124},
    {"PhantomFrames", 46},
    {"MenuTextures", 32},
    {"DigitTextures", 10},
    {"BackgroundTextures", 4},
    {"GraveTextures", 35},
    {"TreeTextures", 7},
    {"RoadTextures", 6},
    {"PlantTextures", 5},
    {"StoneTextures", 3},
    {"BenchTextures", 3},
    {"FenceTextures", 3},
    {"DecorTombTexture", 1},
    {"PointTexture", 1},
    {"GhostTombFrames", 31},
    {"SoulTombFrames", 31},
    {"HorrorTombFrames", 31},
    {"PhantomTombFrames", 31},
    {"WaterFrames", 20},
    {"BlurTexture", 1},
    {"BlankTexture", 1},
    {"BackgroundCache", 32},
    {"OptionTextures", 8},
}};
// clang-format on

// Sentinel for the alpha column: the colour file is its own alpha file.
const std::string Same = "\x01same";

// Fills with leading zeros up to the given digits and never cuts a longer number: Padded(7, 2)
// gives 07 and Padded(12, 3) gives 012.
std::string Padded(int value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*d", digits, value);
  return text;
}

// Collects entries in the order of the calls, so the sequence of statements in Build is the
// numbering.
class Builder {
 public:
  std::vector<CatalogueEntry> entries;

  void add(TextureArray array, int index, std::string colour, std::string alpha, int units = 0) {
    // Must come before colour is moved into the entry below, as its path may be gone afterwards.
    if (alpha == Same) alpha = colour;
    entries.push_back({array, index, std::move(colour), std::move(alpha), units});
  }
  // Adds units to the picture loaded last.
  void bar(int units) { entries.back().barUnits += units; }

  // Frames first..last of a four-direction creature, Left, Right, Down, Up
  // within each frame, four bar units after each frame's Up picture.
  void directional(TextureArray array, const char* folder, int first, int last, int perDirection) {
    static const char* const Directions[4] = {"Left", "Right", "Down", "Up"};
    for (int f = first; f <= last; ++f) {
      // The directions vary fastest in the numbering, although the array keeps all frames of one
      // direction together.
      for (int d = 0; d < 4; ++d) {
        std::string prefix = std::string("Data\\") + folder + "\\" + Directions[d];
        // Each direction has a strip of perDirection slots: dog frame 5 facing Down goes to slot
        // 31 * 2 + 5 = 67 and its colour comes from col0005.bmp in the Down folder.
        add(array, perDirection * d + f, prefix + "\\col0" + Padded(f, 3) + ".bmp",
            prefix + "\\alp0" + Padded(f, 3) + ".bmp");
      }
      bar(4);
    }
  }
};

std::vector<CatalogueEntry> Build() {
  using A = TextureArray;
  Builder b;
  // Number 0, although its slot is 5. LoadPictureCatalogue begins with the entry after it, so bar
  // units given here would never be counted.
  b.add(A::MenuTextures, 5, "Data\\Menu\\Loading.bmp", "");
  // Slots count from 0 and the files from 1: slot 0 holds main1.bmp.
  for (int i = 0; i < 4; ++i) b.add(A::MenuTextures, i, "Data\\Menu\\main" + std::to_string(i + 1) + ".bmp", "");
  b.add(A::MenuTextures, 4, "Data\\Menu\\GhostTitle_col.bmp", "Data\\Menu\\GhostTitle_alp.bmp", 4);
  for (int i = 0; i < 4; ++i)
    b.add(A::BackgroundTextures, i, "Data\\Background\\graveyard" + std::to_string(i) + ".bmp", "");
  // Falls on the fourth background alone, so the bar moves once for the whole group.
  b.bar(4);

  // Takes the numbers 10 to 173: 41 frames in 4 directions fill the array's 164 slots.
  b.directional(A::PlayerFrames, "StMother", 0, 40, PlayerStripFrames);
  b.directional(A::SoulFrames, "Soul", 0, 13, CreatureStripFrames);
  // Starting at frame 3 leaves the first three slots of each 14-frame strip without a number: 0 to
  // 2, 14 to 16, 28 to 30 and 42 to 44. The horror frames below do the same.
  b.directional(A::GhostFrames, "Ghost", 3, 13, CreatureStripFrames);
  b.directional(A::HorrorFrames, "Horror", 3, 13, CreatureStripFrames);
  b.directional(A::DogFrames, "Dog", 0, 30, DogStripFrames);

  for (int f = 0; f < PhantomStripFrames; ++f)
    b.add(A::PhantomFrames, f, "Data\\Phantom\\col0" + Padded(f, 3) + ".bmp",
          "Data\\Phantom\\alp0" + Padded(f, 3) + ".bmp", 1);
  for (int g = 0; g < 35; ++g)
    b.add(A::GraveTextures, g, "Data\\Graves\\col" + Padded(g, 2) + ".bmp", "Data\\Graves\\alp" + Padded(g, 2) + ".bmp",
          1);
  for (int t = 0; t < 7; ++t)
    b.add(A::TreeTextures, t, "Data\\Decor\\tree" + std::to_string(t) + "col.bmp",
          "Data\\Decor\\tree" + std::to_string(t) + "alp.bmp", 1);
  for (int r = 0; r < 6; ++r)
    b.add(A::RoadTextures, r, "Data\\Decor\\road" + std::to_string(r) + "col.bmp",
          "Data\\Decor\\road" + std::to_string(r) + "alp.bmp", 1);

  b.add(A::PlantTextures, 0, "Data\\Decor\\flowers0col.bmp", "Data\\Decor\\flowers0alp.bmp");
  b.add(A::PlantTextures, 1, "Data\\Decor\\flowers1col.bmp", "Data\\Decor\\flowers1alp.bmp");
  b.add(A::PlantTextures, 2, "Data\\Decor\\grass0col.bmp", "Data\\Decor\\grass0alp.bmp");
  b.add(A::PlantTextures, 3, "Data\\Decor\\grass1col.bmp", "Data\\Decor\\grass1alp.bmp", 4);
  b.add(A::PlantTextures, 4, "Data\\Decor\\grass2col.bmp", "Data\\Decor\\grass2alp.bmp");
  for (int s = 0; s < 3; ++s)
    b.add(A::StoneTextures, s, "Data\\Decor\\stone" + std::to_string(s) + "col.bmp",
          "Data\\Decor\\stone" + std::to_string(s) + "alp.bmp");
  b.bar(4);
  for (int s = 0; s < 3; ++s)
    b.add(A::BenchTextures, s, "Data\\Decor\\lavka" + std::to_string(s) + "col.bmp",
          "Data\\Decor\\lavka" + std::to_string(s) + "alp.bmp");
  b.add(A::FenceTextures, 0, "Data\\Decor\\zabor0col.bmp", "Data\\Decor\\zabor0alp.bmp", 4);
  b.add(A::FenceTextures, 1, "Data\\Decor\\zabor1col.bmp", "Data\\Decor\\zabor1alp.bmp");
  b.add(A::FenceTextures, 2, "Data\\Decor\\vorota_col.bmp", "Data\\Decor\\vorota_alp.bmp");
  b.add(A::DecorTombTexture, 0, "Data\\Decor\\tomb_col.bmp", "Data\\Decor\\tomb_alp.bmp");
  b.add(A::PointTexture, 0, "Data\\Menu\\Point.bmp", Same, 4);

  // The four kinds of tomb take turns frame by frame.
  struct TombKind {
    A array;
    const char* colour;
    const char* alpha;
  };
  const TombKind Tombs[4] = {
      {A::GhostTombFrames, "Data\\Ghost\\Tomb\\tomb0", "Data\\Ghost\\Tomb\\alp\\tomb0"},
      {A::SoulTombFrames, "Data\\Soul\\Tomb\\tomb0", "Data\\Soul\\Tomb\\alp\\tomb0"},
      {A::HorrorTombFrames, "Data\\Horror\\Tomb\\tomb0", "Data\\Horror\\Tomb\\alp\\tomb0"},
      {A::PhantomTombFrames, "Data\\Phantom\\tomb0", "Data\\Phantom\\alp\\tomb0"},
  };
  // Frame f of kind k (0 to 3 in Tombs) gets the number 552 + 4 * f + k, so frame 2 of the horror
  // tomb is 552 + 8 + 2 = 562. Looping over the kinds outside the frames would renumber nearly all
  // of them.
  for (int f = 0; f < TombStripFrames; ++f) {
    for (const TombKind& k : Tombs)
      b.add(k.array, f, k.colour + Padded(f, 3) + ".bmp", k.alpha + Padded(f, 3) + ".bmp");
    b.bar(2);
  }
  for (int f = 0; f < WaterStripFrames; ++f)
    b.add(A::WaterFrames, f, "Data\\Water\\col0" + Padded(f, 3) + ".bmp", "Data\\Water\\alp0" + Padded(f, 3) + ".bmp",
          1);
  for (int n = 0; n < 10; ++n) b.add(A::DigitTextures, n, "Data\\Menu\\Text\\Num" + std::to_string(n) + ".bmp", Same);
  b.bar(4);

  b.add(A::BlurTexture, 0, BlurFile, Same);
  b.add(A::BlankTexture, 0, "Data\\Menu\\blank.bmp", "");
  b.add(A::MenuTextures, 6, "Data\\Menu\\fearscreen.bmp", "");
  b.add(A::MenuTextures, 7, "Data\\Menu\\InfoL_col.bmp", "Data\\Menu\\InfoL_alp.bmp");
  b.add(A::MenuTextures, 8, "Data\\Menu\\InfoR_col.bmp", "Data\\Menu\\InfoR_alp.bmp", 4);
  for (int i = 0; i < 4; ++i)
    b.add(A::MenuTextures, 9 + i, "Data\\Menu\\training" + std::to_string(i + 1) + ".bmp", "");
  b.bar(4);
  b.add(A::MenuTextures, 13, "Data\\Menu\\main1col.bmp", "Data\\Menu\\main1alp.bmp");
  b.add(A::MenuTextures, 14, "Data\\Menu\\Menu.bmp", "");
  b.add(A::MenuTextures, 15, "Data\\Menu\\menuContinue.bmp", Same);
  b.add(A::MenuTextures, 16, "Data\\Menu\\menuExit.bmp", Same, 4);
  b.add(A::MenuTextures, 17, "Data\\Menu\\menuGame.bmp", Same);
  b.add(A::MenuTextures, 18, "Data\\Menu\\menuOptions.bmp", Same);
  b.add(A::MenuTextures, 19, "Data\\Menu\\MenuPause.bmp", Same);
  b.add(A::MenuTextures, 20, "Data\\Menu\\record1.bmp", Same, 4);
  b.add(A::MenuTextures, 21, "Data\\Menu\\status1.bmp", Same);
  b.add(A::MenuTextures, 22, "Data\\Menu\\status2.bmp", Same);
  // Shares its alpha file with slot 8, so a change to that file alters the outline of both
  // pictures.
  b.add(A::MenuTextures, 23, "Data\\Menu\\InfoR2_col.bmp", "Data\\Menu\\InfoR_alp.bmp");
  b.add(A::MenuTextures, 24, "Data\\Menu\\Pass1.bmp", Same, 4);
  b.add(A::MenuTextures, 25, "Data\\Menu\\Pass2.bmp", Same);
  b.add(A::MenuTextures, 26, "Data\\Menu\\Pass3.bmp", Same);
  b.add(A::MenuTextures, 27, "Data\\Menu\\Medal1.bmp", "Data\\Menu\\MedalAlp.bmp");
  b.add(A::MenuTextures, 28, "Data\\Menu\\Medal2.bmp", "Data\\Menu\\MedalAlp.bmp", 4);
  b.add(A::MenuTextures, 29, "Data\\Menu\\Medal3.bmp", "Data\\Menu\\MedalAlp.bmp");
  // Slot 30 rather than 13, which is taken: the first four training pictures fill slots 9 to 12.
  b.add(A::MenuTextures, 30, "Data\\Menu\\training5.bmp", "");
  // Added after the pictures levels and replays number.
  b.add(A::OptionTextures, 0, "Data\\Menu\\menuSettings.bmp", Same);
  b.add(A::OptionTextures, 1, "Data\\Menu\\menuKeys.bmp", Same);
  b.add(A::OptionTextures, 2, "Data\\Menu\\optionsMore.bmp", Same);
  b.add(A::OptionTextures, 3, "Data\\Menu\\training1keys.bmp", "");
  b.add(A::OptionTextures, 4, "Data\\Menu\\training3keys.bmp", "");
  b.add(A::OptionTextures, 5, "Data\\Menu\\training2touch.bmp", "");
  b.add(A::OptionTextures, 6, "Data\\Menu\\training3touch.bmp", "");
  // A member of a local object is not moved out on return by itself; without std::move the whole
  // list would be copied.
  return std::move(b.entries);
}

// numbers[array][index] = registry number or -1.
struct NumberIndex {
  std::array<std::vector<int>, TextureArrayKinds> numbers;
  // Each entry's index must lie below its array's capacity, because the writes here are not
  // range-checked. If two entries named the same element, the later number would replace the
  // earlier.
  explicit NumberIndex(const std::vector<CatalogueEntry>& entries) {
    // The -1 remains wherever no entry lands, as in all of BackgroundCache.
    for (int a = 0; a < TextureArrayKinds; ++a) numbers[a].assign(Arrays[a].capacity, -1);
    for (size_t n = 0; n < entries.size(); ++n)
      numbers[static_cast<int>(entries[n].array)][entries[n].index] = static_cast<int>(n);
  }
};

// Built at the first lookup, which also builds the catalogue if nothing has asked for it yet.
const NumberIndex& Numbers() {
  static const NumberIndex index(Catalogue());
  return index;
}

}  // namespace

// A cast integer can lie outside the enum, so the range is checked before indexing; such a value
// has capacity 0.
int TextureArrayCapacity(TextureArray array) {
  int a = static_cast<int>(array);
  return a >= 0 && a < TextureArrayKinds ? Arrays[a].capacity : 0;
}

const char* TextureArrayName(TextureArray array) {
  int a = static_cast<int>(array);
  return a >= 0 && a < TextureArrayKinds ? Arrays[a].name : "";
}

// Writes array only on a match, so the caller's value survives a false result. The comparison is
// exact, upper and lower case included.
bool TextureArrayByName(const std::string& name, TextureArray& array) {
  for (int a = 0; a < TextureArrayKinds; ++a) {
    if (name == Arrays[a].name) {
      array = static_cast<TextureArray>(a);
      return true;
    }
  }
  return false;
}

// The list is const and lives until the program exits, so references and pointers into it, such as
// c_str() of a path, can be kept.
const std::vector<CatalogueEntry>& Catalogue() {
  static const std::vector<CatalogueEntry> entries = Build();
  return entries;
}

// Turns a count that runs down the columns into a row-by-row index. With 4 by 3 tiles, n = 7 is
// column 7 / 3 = 2 and row 7 % 3 = 1, which gives 1 * 4 + 2 = 6.
int BackgroundCacheIndex(int n, int tilesX, int tilesY) {
  if (n < 0 || tilesX <= 0 || tilesY <= 0 || n >= tilesX * tilesY) return -1;
  int column = n / tilesY;
  int row = n % tilesY;
  return row * tilesX + column;
}

// MenuTextures 5 gives 0, MenuTextures 0 gives 1 and BackgroundTextures 0 gives 6. An index
// outside the array gives -1, like an element without a picture.
int CatalogueNumber(TextureArray array, int index) {
  int a = static_cast<int>(array);
  if (a < 0 || a >= TextureArrayKinds || index < 0 || index >= Arrays[a].capacity) return -1;
  return Numbers().numbers[a][index];
}

const CatalogueEntry* CatalogueEntryAt(int number) {
  const std::vector<CatalogueEntry>& entries = Catalogue();
  if (number < 0 || number >= static_cast<int>(entries.size())) return nullptr;
  return &entries[number];
}
