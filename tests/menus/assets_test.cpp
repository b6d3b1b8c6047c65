/*
 * Checks how the game loads its pictures at start-up: the number each texture gets, what becomes
 * of missing files, how the loading screen repaints meanwhile and when the buffers are given back.
 * AssetsTest puts the game back to the state before loading; its tests load the loading picture
 * first, so that it takes number 0, and then run LoadAssets directly or through Frame. Pictures
 * are found by relative path under Data, so WriteBmp has to run before the load. The last tests
 * cover the ring of slots in which JoinNames builds its strings.
 */
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "game/loading.h"
#include "gfx/assets.h"
#include "tests/menus/screen_fixture.h"
#include "world/splash.h"

namespace {

// A plain 24-bit BMP of one colour.
void WriteBmp(const std::filesystem::path& path, int side) {
  std::filesystem::create_directories(path.parent_path());
  // BMP rows are padded to a multiple of 4 bytes: a side of 5 would need 15 bytes, rounded up to
  // 16.
  const uint32_t rowBytes = (3 * side + 3) & ~3u;
  const uint32_t dataBytes = rowBytes * side;
  // 14 bytes of file header and 40 of picture header. Fields not set below stay 0, which in the
  // compression field means uncompressed.
  uint8_t header[54] = {'B', 'M'};
  // Copied with memcpy because offsets such as 2 are not aligned for a uint32_t. The bytes go out
  // in the machine's order, which is BMP's order on a little-endian machine.
  auto put32 = [&](int at, uint32_t v) { std::memcpy(header + at, &v, 4); };
  put32(2, 54 + dataBytes);
  put32(10, 54);
  put32(14, 40);
  put32(18, side);
  put32(22, side);
  header[26] = 1;
  header[28] = 24;
  put32(34, dataBytes);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(header), sizeof header);
  std::vector<char> data(dataBytes, 0x40);
  out.write(data.data(), data.size());
}

class AssetsTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // Dropped so that a level found after loading must have been made by it.
    delete CurrentLevel;
    CurrentLevel = nullptr;
    GameState = StateLoading;
    Fade = 0.5f;
    NextState = 0;
    Settings.loading = 1;
    // Gives the first bar its right edge of 50 + 1.5 * 1 = 51.5.
    LoadProgress = 1.0f;
    PaintDebt = 0;
  }

  // Start-up's share: the loading picture is texture number 0.
  void LoadLoadingPicture() { LoadTexture("Data\\Menu\\Loading.bmp", MenuTextures[LoadingPicture], ""); }

  // The right edge of every loading bar drawn so far.
  std::vector<float> BarEdges() {
    std::vector<float> edges;
    // A bar is a polygon of four corners whose first corner has y 550; xy[2] is the x of the
    // second corner.
    for (const auto& call : recorder->Of(DrawRecorder::Op::Polygon))
      if (call.xy.size() == 8 && call.xy[1] == 550) edges.push_back(call.xy[2]);
    return edges;
  }
};

TEST_F(AssetsTest, NumbersEveryPictureEvenWhenNoFileExists) {
  for (auto [tx, ty] : {std::pair{2u, 2u}, std::pair{3u, 2u}, std::pair{8u, 4u}}) {
    SCOPED_TRACE(testing::Message() << tx << "x" << ty);
    // Numbering starts over and loading is switched on again, so that each tile layout gets a full
    // load of its own.
    ResetTextureRegistry();
    Settings.loading = 1;
    TilesX = tx;
    TilesY = ty;
    LoadLoadingPicture();
    LoadAssets();
    EXPECT_EQ(TextureCount, static_cast<int32_t>(FirstCacheNumber + tx * ty));
    // The catalogue's numbers hold; the cache comes column by column.
    EXPECT_EQ(PlayerFrames[82].number, 12);
    EXPECT_EQ(GhostFrames[31].number, 232);
    EXPECT_EQ(PointTexture.number, 551);
    EXPECT_EQ(MenuTextures[TrainingPanel5].number, 732);
    EXPECT_EQ(BackgroundCache[0].number, FirstCacheNumber);
    // The array is laid out row by row but numbered column by column: with 3 x 2 tiles, entry 3
    // gets the second cache number and entry 1 the third.
    EXPECT_EQ(BackgroundCache[tx].number, FirstCacheNumber + 1);  // row 1 of column 0
    EXPECT_EQ(BackgroundCache[1].number, static_cast<int32_t>(FirstCacheNumber + ty));
    EXPECT_EQ(PlayerFrames[82].glName, 0u);
  }
}

TEST_F(AssetsTest, PresentPictureLoadsAndKeepsItsNumber) {
  WriteBmp("Data/Menu/Point.bmp", 4);
  WriteBmp("Data/Menu/Text/Num3.bmp", 4);
  LoadLoadingPicture();
  LoadAssets();
  EXPECT_NE(PointTexture.glName, 0u);
  EXPECT_TRUE(PointTexture.hasAlpha);
  EXPECT_EQ(PointTexture.number, 551);
  EXPECT_NE(DigitTextures[3].glName, 0u);
  EXPECT_EQ(DigitTextures[3].number, 699);
  // The missing neighbour of a picture that did load stays without a GL name.
  EXPECT_EQ(DigitTextures[2].glName, 0u);
  EXPECT_EQ(TextureCount, FirstCacheNumber + 2 * 2);
  // The staging buffer lives only while loading.
  EXPECT_EQ(PixelStaging, nullptr);
}

// The reader's buffers serve the whole loading and are given back at its end:
// a large picture would otherwise keep its file and pixels for the whole run.
TEST_F(AssetsTest, PictureBuffersAreReleasedWhenLoadingEnds) {
  WriteBmp("Data/Menu/Loading.bmp", 1024);
  WriteBmp("Data/Menu/Point.bmp", 512);
  LoadLoadingPicture();
  // 1024 x 1024 pixels of 3 bytes are 3145728 bytes, held once as the file and once as pixels.
  EXPECT_GE(PictureBufferBytes(), 2 * 1024u * 1024 * 3);
  LoadAssets();
  EXPECT_NE(PointTexture.glName, 0u);
  EXPECT_EQ(PictureBufferBytes(), 0u);
}

TEST_F(AssetsTest, FirstFrameLoadsWithNestedRepaintsAndAsksForTheMainMenu) {
  LoadLoadingPicture();
  FirstActivation = true;
  Frame();

  EXPECT_FALSE(FirstActivation);
  EXPECT_EQ(Settings.loading, 0);
  EXPECT_EQ(LoadProgress, 0.0f);
  // 661 units: every 4-unit step repaints, and so does every fourth 1-unit
  // step and every second 2-unit step.
  EXPECT_EQ(platform->repaints, 164);
  const std::vector<float> edges = BarEdges();
  ASSERT_EQ(edges.size(), 1u + 164u);  // the outer frame, then every nested one
  EXPECT_FLOAT_EQ(edges.front(), 51.5f);
  EXPECT_TRUE(std::is_sorted(edges.begin(), edges.end()));
  // All 661 units bring the progress to 1 + 0.7 * 661 = 463.7, so the last bar ends at 745.55.
  EXPECT_NEAR(edges.back(), 50 + 1.5f * (1 + 0.7f * 661), 0.01f);

  ASSERT_NE(CurrentLevel, nullptr);
  EXPECT_FLOAT_EQ(Splash.x, -100);
  EXPECT_FLOAT_EQ(Splash.targetY, -100);
  EXPECT_FLOAT_EQ(Splash.speed, 30);
  EXPECT_EQ(NextState, StateMainMenu);
  EXPECT_EQ(GameState, StateLoading);

  Settle();
  EXPECT_EQ(GameState, StateMainMenu);
}

TEST_F(AssetsTest, SecondCallDoesNothing) {
  LoadLoadingPicture();
  LoadAssets();
  Level* first = CurrentLevel;
  // Cleared so that a request made by the second call would show.
  NextState = 0;
  Fade = -0.01f;
  LoadAssets();
  EXPECT_EQ(TextureCount, FirstCacheNumber + 2 * 2);
  EXPECT_EQ(CurrentLevel, first);
  EXPECT_EQ(LoadProgress, 0.0f);
  EXPECT_EQ(NextState, 0u);
  EXPECT_EQ(platform->repaints, 164);
}

TEST(JoinNames, JoinsIntoARingOf32Slots) {
  const char* first = JoinNames("Data\\Ghost\\Up\\alp0", "013", ".bmp");
  EXPECT_STREQ(first, "Data\\Ghost\\Up\\alp0013.bmp");
  EXPECT_STREQ(JoinNames("a", "", ""), "a");
  // Two slots are used already, so starting at 2 makes 32 calls in all. The first name survives
  // them, and the next call takes over its slot.
  for (int i = 2; i < NameRingSlots; ++i) JoinNames("x", "y", "z");
  EXPECT_STREQ(first, "Data\\Ghost\\Up\\alp0013.bmp");
  EXPECT_EQ(JoinNames("again", "", ""), first);
}

TEST(JoinNames, CutsShortWhatDoesNotFitASlot) {
  const std::string longPart(NameSlotBytes, 'n');
  const char* joined = JoinNames(longPart.c_str(), "tail", "");
  // The last byte is kept for the terminator, so "tail" is lost entirely.
  EXPECT_EQ(std::strlen(joined), NameSlotBytes - 1);
}

}  // namespace
