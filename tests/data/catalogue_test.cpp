/*
 * Pins down the numbering of the picture catalogue, which ties one number to a place in a texture
 * array, a colour file, an alpha file and a share of the loading bar. CatalogueEntryAt goes from
 * number to entry and CatalogueNumber goes back from array and index, so the tests check them
 * against each other, against a table of known rows and against the named constants other code
 * relies on. Later tests walk the whole catalogue for duplicates and bar units, then check the
 * background cache order and the array names. Inserting a picture in the middle would shift the
 * numbers after it and break many of these checks.
 */
#include <gtest/gtest.h>

#include <set>

#include "gfx/catalogue.h"
#include "world/picture_numbers.h"

namespace {

using A = TextureArray;

struct Row {
  int number;
  A array;
  // Array order need not follow number order: number 0 is menu index 5, while numbers 1 to 5 are
  // menu indices 0 to 4.
  int index;
  const char* colour;
  // Empty when the picture has no alpha file; equal to the colour path when one file serves as
  // both, as with the digits.
  const char* alpha;
};

// The first picture of every group of the load table, and a few last ones.
const Row Rows[] = {
    {0, A::MenuTextures, 5, "Data\\Menu\\Loading.bmp", ""},
    {1, A::MenuTextures, 0, "Data\\Menu\\main1.bmp", ""},
    {4, A::MenuTextures, 3, "Data\\Menu\\main4.bmp", ""},
    {5, A::MenuTextures, 4, "Data\\Menu\\GhostTitle_col.bmp", "Data\\Menu\\GhostTitle_alp.bmp"},
    {6, A::BackgroundTextures, 0, "Data\\Background\\graveyard0.bmp", ""},
    {9, A::BackgroundTextures, 3, "Data\\Background\\graveyard3.bmp", ""},
    {10, A::PlayerFrames, 0, "Data\\StMother\\Left\\col0000.bmp", "Data\\StMother\\Left\\alp0000.bmp"},
    {13, A::PlayerFrames, 123, "Data\\StMother\\Up\\col0000.bmp", "Data\\StMother\\Up\\alp0000.bmp"},
    {173, A::PlayerFrames, 163, "Data\\StMother\\Up\\col0040.bmp", "Data\\StMother\\Up\\alp0040.bmp"},
    {174, A::SoulFrames, 0, "Data\\Soul\\Left\\col0000.bmp", "Data\\Soul\\Left\\alp0000.bmp"},
    {230, A::GhostFrames, 3, "Data\\Ghost\\Left\\col0003.bmp", "Data\\Ghost\\Left\\alp0003.bmp"},
    {273, A::GhostFrames, 55, "Data\\Ghost\\Up\\col0013.bmp", "Data\\Ghost\\Up\\alp0013.bmp"},
    {274, A::HorrorFrames, 3, "Data\\Horror\\Left\\col0003.bmp", "Data\\Horror\\Left\\alp0003.bmp"},
    {318, A::DogFrames, 0, "Data\\Dog\\Left\\col0000.bmp", "Data\\Dog\\Left\\alp0000.bmp"},
    {441, A::DogFrames, 123, "Data\\Dog\\Up\\col0030.bmp", "Data\\Dog\\Up\\alp0030.bmp"},
    {442, A::PhantomFrames, 0, "Data\\Phantom\\col0000.bmp", "Data\\Phantom\\alp0000.bmp"},
    {487, A::PhantomFrames, 45, "Data\\Phantom\\col0045.bmp", "Data\\Phantom\\alp0045.bmp"},
    {488, A::GraveTextures, 0, "Data\\Graves\\col00.bmp", "Data\\Graves\\alp00.bmp"},
    {522, A::GraveTextures, 34, "Data\\Graves\\col34.bmp", "Data\\Graves\\alp34.bmp"},
    {523, A::TreeTextures, 0, "Data\\Decor\\tree0col.bmp", "Data\\Decor\\tree0alp.bmp"},
    {530, A::RoadTextures, 0, "Data\\Decor\\road0col.bmp", "Data\\Decor\\road0alp.bmp"},
    {536, A::PlantTextures, 0, "Data\\Decor\\flowers0col.bmp", "Data\\Decor\\flowers0alp.bmp"},
    {540, A::PlantTextures, 4, "Data\\Decor\\grass2col.bmp", "Data\\Decor\\grass2alp.bmp"},
    {541, A::StoneTextures, 0, "Data\\Decor\\stone0col.bmp", "Data\\Decor\\stone0alp.bmp"},
    {544, A::BenchTextures, 0, "Data\\Decor\\lavka0col.bmp", "Data\\Decor\\lavka0alp.bmp"},
    {547, A::FenceTextures, 0, "Data\\Decor\\zabor0col.bmp", "Data\\Decor\\zabor0alp.bmp"},
    {549, A::FenceTextures, 2, "Data\\Decor\\vorota_col.bmp", "Data\\Decor\\vorota_alp.bmp"},
    {550, A::DecorTombTexture, 0, "Data\\Decor\\tomb_col.bmp", "Data\\Decor\\tomb_alp.bmp"},
    {551, A::PointTexture, 0, "Data\\Menu\\Point.bmp", "Data\\Menu\\Point.bmp"},
    {552, A::GhostTombFrames, 0, "Data\\Ghost\\Tomb\\tomb0000.bmp", "Data\\Ghost\\Tomb\\alp\\tomb0000.bmp"},
    {553, A::SoulTombFrames, 0, "Data\\Soul\\Tomb\\tomb0000.bmp", "Data\\Soul\\Tomb\\alp\\tomb0000.bmp"},
    {554, A::HorrorTombFrames, 0, "Data\\Horror\\Tomb\\tomb0000.bmp", "Data\\Horror\\Tomb\\alp\\tomb0000.bmp"},
    {555, A::PhantomTombFrames, 0, "Data\\Phantom\\tomb0000.bmp", "Data\\Phantom\\alp\\tomb0000.bmp"},
    {675, A::PhantomTombFrames, 30, "Data\\Phantom\\tomb0030.bmp", "Data\\Phantom\\alp\\tomb0030.bmp"},
    {676, A::WaterFrames, 0, "Data\\Water\\col0000.bmp", "Data\\Water\\alp0000.bmp"},
    {696, A::DigitTextures, 0, "Data\\Menu\\Text\\Num0.bmp", "Data\\Menu\\Text\\Num0.bmp"},
    {705, A::DigitTextures, 9, "Data\\Menu\\Text\\Num9.bmp", "Data\\Menu\\Text\\Num9.bmp"},
    {706, A::BlurTexture, 0, "Data\\Gfx\\blur.bmp", "Data\\Gfx\\blur.bmp"},
    {707, A::BlankTexture, 0, "Data\\Menu\\blank.bmp", ""},
    {708, A::MenuTextures, 6, "Data\\Menu\\fearscreen.bmp", ""},
    {709, A::MenuTextures, 7, "Data\\Menu\\InfoL_col.bmp", "Data\\Menu\\InfoL_alp.bmp"},
    {711, A::MenuTextures, 9, "Data\\Menu\\training1.bmp", ""},
    {715, A::MenuTextures, 13, "Data\\Menu\\main1col.bmp", "Data\\Menu\\main1alp.bmp"},
    {716, A::MenuTextures, 14, "Data\\Menu\\Menu.bmp", ""},
    {719, A::MenuTextures, 17, "Data\\Menu\\menuGame.bmp", "Data\\Menu\\menuGame.bmp"},
    {725, A::MenuTextures, 23, "Data\\Menu\\InfoR2_col.bmp", "Data\\Menu\\InfoR_alp.bmp"},
    {729, A::MenuTextures, 27, "Data\\Menu\\Medal1.bmp", "Data\\Menu\\MedalAlp.bmp"},
    {732, A::MenuTextures, 30, "Data\\Menu\\training5.bmp", ""},
    // The options' pages and the training's panels without key names, after
    // every number levels and replays use.
    {733, A::OptionTextures, 0, "Data\\Menu\\menuSettings.bmp", "Data\\Menu\\menuSettings.bmp"},
    {737, A::OptionTextures, 4, "Data\\Menu\\training3keys.bmp", ""},
    {739, A::OptionTextures, 6, "Data\\Menu\\training3touch.bmp", ""},
};

TEST(Catalogue, GroupsStartAtTheirNumbers) {
  // Numbers run from 0 to 739 without gaps, so the size is also the first number out of range,
  // which is looked up below.
  ASSERT_EQ(Catalogue().size(), 740u);
  for (const Row& row : Rows) {
    SCOPED_TRACE(row.number);
    const CatalogueEntry* e = CatalogueEntryAt(row.number);
    // An assertion that stops the test, since the checks below read through the pointer.
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->array, row.array);
    EXPECT_EQ(e->index, row.index);
    EXPECT_EQ(e->colour, row.colour);
    EXPECT_EQ(e->alpha, row.alpha);
    EXPECT_EQ(CatalogueNumber(row.array, row.index), row.number);
  }
  EXPECT_EQ(CatalogueEntryAt(740), nullptr);
  EXPECT_EQ(CatalogueEntryAt(-1), nullptr);
}

// Numbers go through the four directions of one frame before the next frame, while the array keeps
// each direction's frames together. Player frame 40 in direction 3 has index 41 x 3 + 40 = 163 and
// number 10 + 160 + 3 = 173.
TEST(Catalogue, DirectionalNumbering) {
  // base + 4 x (frame - first) + direction, at index frames x direction + frame.
  for (int f = 0; f <= 40; ++f)
    for (int d = 0; d < 4; ++d) EXPECT_EQ(CatalogueNumber(A::PlayerFrames, 41 * d + f), 10 + 4 * f + d);
  // Ghost and horror strips take 14 places each, but only frames 3 to 13 have numbers. That makes
  // 11 x 4 = 44 numbers per creature, so ghosts fill 230 to 273 and horrors begin at 274.
  for (int f = 3; f <= 13; ++f)
    for (int d = 0; d < 4; ++d) {
      EXPECT_EQ(CatalogueNumber(A::GhostFrames, 14 * d + f), 230 + 4 * (f - 3) + d);
      EXPECT_EQ(CatalogueNumber(A::HorrorFrames, 14 * d + f), 274 + 4 * (f - 3) + d);
    }
  for (int f = 0; f <= 30; ++f)
    for (int d = 0; d < 4; ++d) EXPECT_EQ(CatalogueNumber(A::DogFrames, 31 * d + f), 318 + 4 * f + d);
  // The four kinds of tomb take turns within each frame, and the horror's is third, hence the + 2.
  // Its frame 30 is 552 + 120 + 2 = 674, just before the phantom's 675.
  for (int f = 0; f <= 30; ++f) EXPECT_EQ(CatalogueNumber(A::HorrorTombFrames, f), 552 + 4 * f + 2);
}

// The level recognises its creatures, tombs and waypoints by these numbers, so
// they must stay the catalogue places of those pictures.
TEST(Catalogue, NamedNumbers) {
  // The walkers' indices are the first numbered frame of strip 2: 82 is 41 x 2 for the player, 62
  // is 31 x 2 for the dog, and 31 is 14 x 2 + 3 for ghost and horror, whose strips start at frame
  // 3.
  const struct {
    A array;
    int index;
    PictureNumber number;
  } cases[] = {
      {A::PlayerFrames, 82, PlayerNumber},
      {A::SoulFrames, 28, SoulNumber},
      {A::GhostFrames, 31, GhostNumber},
      {A::HorrorFrames, 31, HorrorNumber},
      {A::DogFrames, 62, DogNumber},
      {A::PhantomFrames, 0, PhantomNumber},
      {A::PointTexture, 0, WaypointNumber},
      {A::GhostTombFrames, 0, GhostTombNumber},
      {A::SoulTombFrames, 0, SoulTombNumber},
      {A::HorrorTombFrames, 0, HorrorTombNumber},
      {A::PhantomTombFrames, 0, PhantomTombNumber},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CatalogueNumber(c.array, c.index), static_cast<int>(c.number)) << TextureArrayName(c.array);
  }
  // Graves are numbered in a row from 488, so index 12 gives 488 + 12.
  EXPECT_EQ(CatalogueNumber(A::GraveTextures, 12), 500);
}

// The level compiler writes walkers' strips and scenery by these numbers: each
// strip's first picture, and every picture of a scenery kind from its first on.
TEST(Catalogue, NumbersTheLevelCompilerWrites) {
  const struct {
    A array;
    int framesPerStrip;
    // Must be 3 for ghost and horror: their frames 0 to 2 have no number, and the lookup would
    // give -1 for them.
    int firstFrame;
    StripNumbers strips;
  } walkers[] = {
      {A::PlayerFrames, PlayerStripFrames, 0, PlayerStrips}, {A::SoulFrames, CreatureStripFrames, 0, SoulStrips},
      {A::GhostFrames, CreatureStripFrames, 3, GhostStrips}, {A::HorrorFrames, CreatureStripFrames, 3, HorrorStrips},
      {A::DogFrames, DogStripFrames, 0, DogStrips},
  };
  for (const auto& w : walkers) {
    SCOPED_TRACE(TextureArrayName(w.array));
    // Gives the number of a strip's first loaded picture. For the horror it looks up frame 3 of
    // the strip, which is 274 plus the strip's place among the directions.
    auto first = [&](int strip) { return CatalogueNumber(w.array, w.framesPerStrip * strip + w.firstFrame); };
    EXPECT_EQ(first(StripLeft), static_cast<int>(w.strips.left));
    EXPECT_EQ(first(StripRight), static_cast<int>(w.strips.right));
    EXPECT_EQ(first(StripDown), static_cast<int>(w.strips.down));
    EXPECT_EQ(first(StripUp), static_cast<int>(w.strips.up));
  }
  const struct {
    A array;
    PictureNumber first;
  } scenery[] = {
      {A::GraveTextures, FirstGraveNumber}, {A::TreeTextures, FirstTreeNumber},    {A::RoadTextures, FirstRoadNumber},
      {A::PlantTextures, FirstPlantNumber}, {A::StoneTextures, FirstStoneNumber},  {A::BenchTextures, FirstBenchNumber},
      {A::FenceTextures, FirstFenceNumber}, {A::DecorTombTexture, MonumentNumber},
  };
  for (const auto& k : scenery) {
    // Runs to the array's full capacity, so a scenery array with an unloaded place fails here: the
    // lookup would give -1 instead of the next number. Growing such an array therefore means
    // adding its pictures to the catalogue too.
    for (int index = 0; index < TextureArrayCapacity(k.array); ++index)
      EXPECT_EQ(CatalogueNumber(k.array, index), static_cast<int>(k.first) + index) << TextureArrayName(k.array);
  }
}

TEST(Catalogue, NeverLoadedElementsHaveNoNumber) {
  for (int d = 0; d < 4; ++d)
    for (int f = 0; f < 3; ++f) {
      EXPECT_EQ(CatalogueNumber(A::GhostFrames, 14 * d + f), -1);
      EXPECT_EQ(CatalogueNumber(A::HorrorFrames, 14 * d + f), -1);
    }
  // The last menu picture is index 30, number 732, so 31 is the first menu index without a number.
  EXPECT_EQ(CatalogueNumber(A::MenuTextures, 31), -1);
  // The background cache is a texture array, but its tiles are not catalogue pictures.
  EXPECT_EQ(CatalogueNumber(A::BackgroundCache, 0), -1);
  EXPECT_EQ(CatalogueNumber(A::GraveTextures, 35), -1);
  EXPECT_EQ(CatalogueNumber(A::GraveTextures, -1), -1);
}

TEST(Catalogue, EveryElementLoadedOnceInsideItsArray) {
  // Holds each array and index pair met so far. Inserting a pair a second time reports false,
  // which catches two entries that would load into the same place and leave the way back from
  // index to number ambiguous.
  std::set<std::pair<int, int>> seen;
  for (const CatalogueEntry& e : Catalogue()) {
    EXPECT_GE(e.index, 0);
    EXPECT_LT(e.index, TextureArrayCapacity(e.array)) << e.colour;
    EXPECT_TRUE(seen.insert({static_cast<int>(e.array), e.index}).second) << e.colour;
  }
}

TEST(Catalogue, LoadingBarUnits) {
  // The bar starts with some units already filled, so the pictures' shares must add up to the
  // total less this start. Changing one picture's units means changing the total as well, or the
  // bar would stop short or overrun.
  int units = LoadingStartUnits;
  for (const CatalogueEntry& e : Catalogue()) units += e.barUnits;
  EXPECT_EQ(units, LoadingTotalUnits);
  EXPECT_EQ(LoadingTotalUnits, 661);
  EXPECT_EQ(CatalogueEntryAt(0)->barUnits, 0);
  EXPECT_EQ(CatalogueEntryAt(5)->barUnits, 4);
  // The units of a group of four fall on its last picture: the frame's first three directions,
  // numbers 10 to 12, add nothing and number 13 adds all 4.
  EXPECT_EQ(CatalogueEntryAt(13)->barUnits, 4);  // after the Up picture of frame 0
  EXPECT_EQ(CatalogueEntryAt(12)->barUnits, 0);
  EXPECT_EQ(CatalogueEntryAt(555)->barUnits, 2);  // after the fourth tomb of a frame
  EXPECT_EQ(CatalogueEntryAt(730)->barUnits, 4);
  EXPECT_EQ(CatalogueEntryAt(732)->barUnits, 0);
}

// The first argument counts tiles down each column, and the result counts them along each row.
// With 3 across and 2 down, tile 1 is column 0, row 1, giving 1 x 3 + 0 = 3; tile 2 is column 1,
// row 0, giving 1.
TEST(Catalogue, BackgroundCacheGoesColumnByColumn) {
  // 2 x 2 tiles: (c0 r0), (c0 r1), (c1 r0), (c1 r1).
  EXPECT_EQ(BackgroundCacheIndex(0, 2, 2), 0);
  EXPECT_EQ(BackgroundCacheIndex(1, 2, 2), 2);
  EXPECT_EQ(BackgroundCacheIndex(2, 2, 2), 1);
  EXPECT_EQ(BackgroundCacheIndex(3, 2, 2), 3);
  // 3 across, 2 down.
  EXPECT_EQ(BackgroundCacheIndex(1, 3, 2), 3);
  EXPECT_EQ(BackgroundCacheIndex(2, 3, 2), 1);
  EXPECT_EQ(BackgroundCacheIndex(5, 3, 2), 5);
  // Six tiles are numbered 0 to 5, so 6 is past the end; a grid with no columns has no tile at
  // all. Both give -1.
  EXPECT_EQ(BackgroundCacheIndex(6, 3, 2), -1);
  EXPECT_EQ(BackgroundCacheIndex(0, 0, 2), -1);
}

TEST(Catalogue, ArrayNames) {
  for (int a = 0; a < TextureArrayKinds; ++a) {
    TextureArray found;
    // Stops the test on a failed lookup, because found starts without a value and is compared
    // next. Going from kind to name and back also shows that no two kinds share a name.
    ASSERT_TRUE(TextureArrayByName(TextureArrayName(static_cast<TextureArray>(a)), found));
    EXPECT_EQ(static_cast<int>(found), a);
  }
  TextureArray found;
  EXPECT_FALSE(TextureArrayByName("Nothing", found));
  // Four strips of 31 frames, which matches the dog's last index of 123.
  EXPECT_EQ(TextureArrayCapacity(A::DogFrames), 124);
  EXPECT_EQ(TextureArrayCapacity(A::BackgroundCache), 32);
}

}  // namespace
