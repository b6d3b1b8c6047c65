/*
 * Draws the play field into a call recorder and checks which quads come out, in what order and
 * with what state. The tests place creatures in the current level through Upright, call
 * DrawPlayField or DrawActor, and then search the recorded quads by texture name and colour. Order
 * matters because later quads cover earlier ones: an upright creature shows in passes 0 and 1 and
 * again in the pass of its own 15-unit band of y. Recorded calls pile up, so tests that draw
 * several cases clear them in between. The last two tests use simulations of their own with larger
 * screens to check how the background is captured into tiles and drawn back.
 */
#include <algorithm>

#include "core/settings.h"
#include "game/frame.h"
#include "game/hud.h"
#include "game/level_flow.h"
#include "game/play.h"
#include "game/playfield.h"
#include "gfx/texture_arrays.h"
#include "play_fixture.h"
#include "world/level.h"
#include "world/splash.h"

namespace {

using Call = DrawRecorder::Call;

// A shadow uses the same texture as its sprite, so only the colour tells them apart: black at half
// alpha here, opaque white below.
bool IsShadow(const Call& call) { return call.state.colour[0] == 0 && call.state.colour[3] == 0.5f; }
bool IsWhite(const Call& call) {
  return call.state.colour[0] == 1 && call.state.colour[1] == 1 && call.state.colour[2] == 1 &&
         call.state.colour[3] == 1;
}

class PlayFieldTest : public PlayFixture {
 protected:
  void SetUp() override {
    // The base SetUp has to run first: it resets the globals that are then set here and fills the
    // registry that Upright looks pictures up in.
    PlayFixture::SetUp();
    FreshLevel();
    LevelNumber = 3;
    GameState = StatePlaying;
    Fade = -0.01f;
  }

  // An upright creature of the ghost table, drawn with the given picture.
  Actor& Upright(int index, float y, Texture& picture, uint32_t name) {
    // Calling this again with the same index moves that creature instead of adding one, which lets
    // a test loop over several positions.
    Level& level = *CurrentLevel;
    Ghost& ghost = level.ghosts[index];
    ghost.x = 400;
    ghost.y = y;
    ghost.layer = 2;
    ghost.facing = 0;
    ghost.frame = 0;
    // GhostFrames[31] is found under 232, where the fixture put it; a texture the registry lacks
    // gets a number from 3000 up.
    ghost.pictures[0] = Registered(Named(picture, name));
    // The count never shrinks, so index 1 may be filled before index 0: the count becomes 2 and
    // stays 2.
    level.ghostCount = std::max(level.ghostCount, index + 1);
    return ghost;
  }

  // The indexes, among all quads, of the white sprite quads of a picture.
  std::vector<size_t> SpriteIndexes(const Texture& picture) const {
    // Positions count textured quads only, not all recorded calls, so they can be compared with
    // those from ShadowIndex.
    std::vector<size_t> result;
    const std::vector<Call> quads = Quads();
    for (size_t i = 0; i < quads.size(); ++i) {
      if (quads[i].state.boundTexture == picture.glName && IsWhite(quads[i])) result.push_back(i);
    }
    return result;
  }

  size_t ShadowIndex(const Texture& picture) const {
    const std::vector<Call> quads = Quads();
    for (size_t i = 0; i < quads.size(); ++i) {
      if (quads[i].state.boundTexture == picture.glName && IsShadow(quads[i])) return i;
    }
    // Without a shadow the result is the number of quads, which is past every valid index.
    return quads.size();
  }
};

TEST_F(PlayFieldTest, UprightActorAt14_9IsDrawnInPass2AndAt15InPass3) {
  // The shadow of a second actor marks pass 2: sprites of pass 2 come before
  // it (table order), sprites of pass 3 after it.
  Upright(1, 100, GhostFrames[32], 102);
  for (const float y : {14.9f, 15.0f}) {
    SCOPED_TRACE(y);
    recorder->calls.clear();
    Upright(0, y, GhostFrames[31], 101);
    DrawPlayField();
    const std::vector<size_t> sprites = SpriteIndexes(GhostFrames[31]);
    ASSERT_EQ(sprites.size(), 3u);  // passes 0 and 1, then its own band
    // The second creature stands at y 100, so its own sprite waits for pass 8, but its shadow is
    // drawn in pass 2 with all the others.
    const size_t passTwoMark = ShadowIndex(GhostFrames[32]);
    if (y < 15) {
      EXPECT_LT(sprites[2], passTwoMark);
    } else {
      EXPECT_GT(sprites[2], passTwoMark);
    }
  }
}

// Both stand in the band from 90 to 105. The one at 104 is drawn first because it has index 0, so
// y does not sort creatures within a band.
TEST_F(PlayFieldTest, ActorsInOneBandAreDrawnInTableOrder) {
  Upright(0, 104, GhostFrames[31], 101);
  Upright(1, 100, GhostFrames[32], 102);
  DrawPlayField();
  EXPECT_LT(SpriteIndexes(GhostFrames[31]).back(), SpriteIndexes(GhostFrames[32]).back());
}

TEST_F(PlayFieldTest, UprightActorsOutsideTheBandsShowOnlyInTheFirstPassesOrNotAtAll) {
  struct Case {
    float y;
    size_t sprites;
  };
  // The first two passes take y from 0 up to 1000, exclusive, and the bands end at 870. So 869.9
  // gives two sprites plus one for its band, 870 and 999.9 give two, and -0.1 and 1000 lie outside
  // both ranges.
  for (const Case c : {Case{-0.1f, 0}, Case{869.9f, 3}, Case{870, 2}, Case{999.9f, 2}, Case{1000, 0}}) {
    SCOPED_TRACE(c.y);
    recorder->calls.clear();
    Upright(0, c.y, GhostFrames[31], 101);
    DrawPlayField();
    const std::vector<size_t> sprites = SpriteIndexes(GhostFrames[31]);
    ASSERT_EQ(sprites.size(), c.sprites);
    // Passes 0 and 1 come before the shadows of pass 2.
    if (c.sprites == 2) {
      EXPECT_LT(sprites[1], ShadowIndex(GhostFrames[31]));
    }
  }
}

TEST_F(PlayFieldTest, DrawActorPlacesShadowSpriteAndGlow) {
  Actor& actor = Upright(0, 300, GhostFrames[31], 101);
  Named(GlowTexture, 150);
  GlowTexture.finished = true;
  actor.scale = 2;
  actor.mirror = -1;
  actor.yOffset = 5;
  DrawActor(&actor, 2, 285, 300, true);  // shadow only: y is not in the band
  // Pass 22 covers 300 to 315, as 15 * 20 = 300, and the lower edge belongs to the band, so this
  // call draws the sprite and then its glow.
  DrawActor(&actor, 22, 300, 315, true);
  const std::vector<Call> quads = Quads();
  ASSERT_EQ(quads.size(), 3u);
  EXPECT_TRUE(IsShadow(quads[0]));
  EXPECT_EQ(Rect(quads[0]), (std::vector<float>{500, 375, -200, -100}));
  EXPECT_TRUE(IsWhite(quads[1]));
  // A mirrored quad starts at its right edge and has a negative width: 200 wide around x 400 runs
  // from 500 back to 300.
  EXPECT_EQ(Rect(quads[1]), (std::vector<float>{500, 165, -200, 200}));
  EXPECT_EQ(quads[2].state.boundTexture, 150u);
  // The glow is a finished picture: drawn as it is (no colour multiplied
  // in), blended, without the alpha test.
  EXPECT_FALSE(quads[2].state.alphaTest);
  EXPECT_FALSE(quads[2].state.smooth);
  EXPECT_TRUE(quads[2].state.blending);
  // Twice the sprite's size and still centred on x 400, from 600 back to 200.
  EXPECT_EQ(Rect(quads[2]), (std::vector<float>{600, 67, -400, 400}));
  // DrawActor has to put back the alpha test and full alpha after the glow, or the sprites drawn
  // next would inherit its state.
  EXPECT_TRUE(recorder->state.alphaTest);
  EXPECT_EQ(recorder->state.colour[3], 1.0f);
  // TearDown takes back only the texture's name, so this flag is cleared by hand.
  GlowTexture.finished = false;

  recorder->calls.clear();
  Settings.smoothGraphics = 0;
  DrawActor(&actor, 2, 285, 300, true);
  DrawActor(&actor, 22, 300, 315, true);
  ASSERT_EQ(Quads().size(), 1u);  // neither shadow nor glow without smooth graphics
  EXPECT_TRUE(IsWhite(Quads()[0]));
}

// Without smooth graphics the glows go into the glow layer, after every
// sprite, and the layer over the frame once; a driver without the layer
// draws no glow, as before there was one; smooth graphics never use it.
TEST_F(PlayFieldTest, FastGlowsGoIntoTheGlowLayerWhereTheDriverHasOne) {
  Upright(0, 100, GhostFrames[31], 101);
  Upright(1, 200, GhostFrames[32], 102);
  Named(GlowTexture, 150);
  Named(FilteredGlowTexture, 151);
  GlowTexture.finished = true;
  Settings.rebuildBackground = 0;
  struct Case {
    bool smooth, layer;
    size_t layerGlows, layersDrawn, glowsOutside;
  };
  // Each upright creature shows in passes 0 and 1 and in its band: three
  // sprites, three glows.
  for (const Case c : {Case{false, true, 6, 1, 0}, {false, false, 0, 0, 0}, {true, true, 0, 0, 6}}) {
    // Two creatures with three glows each make the six expected, either in the layer or among the
    // ordinary quads.
    SCOPED_TRACE(testing::Message() << c.smooth << c.layer);
    Settings.smoothGraphics = c.smooth;
    recorder->offersGlowLayer = c.layer;
    recorder->calls.clear();
    DrawPlayField();
    // firstInLayer starts past the last call so that the first glow found lowers it; the positions
    // here count all calls, not just quads.
    size_t inLayer = 0, outside = 0, layers = 0, lastSprite = 0, firstInLayer = recorder->calls.size();
    for (size_t i = 0; i < recorder->calls.size(); ++i) {
      const Call& call = recorder->calls[i];
      layers += call.op == DrawRecorder::Op::GlowLayer;
      if (call.op != DrawRecorder::Op::TexturedQuad) continue;
      const bool glow = call.state.boundTexture == 150 || call.state.boundTexture == 151;
      // Checked for each quad, so a sprite that slipped into the layer fails as well as a glow in
      // the wrong place.
      EXPECT_EQ(call.state.inGlowLayer, glow && !c.smooth);
      if (glow && call.state.inGlowLayer) firstInLayer = std::min(firstInLayer, i), ++inLayer;
      if (glow && !call.state.inGlowLayer) ++outside;
      if (call.state.boundTexture == 101 || call.state.boundTexture == 102) lastSprite = i;
    }
    EXPECT_EQ(inLayer, c.layerGlows);
    EXPECT_EQ(layers, c.layersDrawn);
    EXPECT_EQ(outside, c.glowsOutside);
    // With no glow in the layer firstInLayer still holds its start value, and comparing it would
    // prove nothing.
    if (inLayer > 0) {
      EXPECT_GT(firstInLayer, lastSprite);
    }
  }

  // With the triple glow loaded, each upright creature's three glows are one
  // draw of it; a ground creature's single glow stays a single glow.
  Named(TripleGlowTexture, 152);
  TripleGlowTexture.finished = true;
  // On layer 1 the second creature is drawn in the ground pass alone, so it has one glow, which
  // must not be replaced by the triple picture.
  CurrentLevel->ghosts[1].layer = 1;
  Settings.smoothGraphics = 0;
  recorder->offersGlowLayer = true;
  recorder->calls.clear();
  DrawPlayField();
  std::vector<uint32_t> layerGlows;
  for (const Call& call : Quads())
    if (call.state.inGlowLayer) layerGlows.push_back(call.state.boundTexture);
  EXPECT_EQ(layerGlows, (std::vector<uint32_t>{152, 150}));
  // Clears the name and the finished flag together, so later draws go back to single glows.
  TripleGlowTexture = Texture{};
  GlowTexture.finished = false;
}

TEST_F(PlayFieldTest, GroundActorsAreDrawnInPass1AndRemovedOrNullActorsNever) {
  Actor& actor = Upright(0, 300, GhostFrames[31], 101);
  actor.layer = 1;
  // The range 0 to 1000 would let y 300 through in each pass, so the single quad shows that the
  // layer picks the pass.
  for (int pass = 0; pass < PassCount; ++pass) DrawActor(&actor, pass, 0, 1000, false);
  EXPECT_EQ(Quads().size(), 1u);
  actor.layer = 2;
  actor.removed = true;
  DrawActor(&actor, 2, 0, 1000, false);
  DrawActor(nullptr, 2, 0, 1000, false);
  actor.removed = false;
  actor.facing = 5;  // no such strip
  DrawActor(&actor, 22, 300, 315, false);
  // The recorder was not cleared, so the count of 1 is still the ground actor's quad and the three
  // calls above added none.
  EXPECT_EQ(Quads().size(), 1u);
}

// A level file may name any number; only those the loading gave draw.
TEST_F(PlayFieldTest, PictureNumbersThatNameNoTextureDrawNothing) {
  // Shows that the lookup works for a registered number before the ones that must fail.
  EXPECT_EQ(PictureTexture(GhostNumber), &GhostFrames[31]);
  // The last number is the largest 32-bit value; a level file could hold it, so the lookup has to
  // answer null instead of indexing with it.
  for (PictureNumber number : {NoPicture, PictureNumber(3999), PictureNumber(4000), PictureNumber(4294967295u)}) {
    EXPECT_EQ(PictureTexture(number), nullptr) << number;
  }
  // Upright has already given the texture a name, so it could draw; only the number 3999 keeps it
  // from the screen.
  Upright(0, 300, GhostFrames[31], 101).pictures[0] = 3999;
  DrawPlayField();
  EXPECT_TRUE(QuadsOf(GhostFrames[31]).empty());
}

TEST_F(PlayFieldTest, StripFramesStayInsideTheirStrip) {
  // Pictures that were loaded carry their number.
  PlayerFrames[122].number = 172;
  GhostFrames[41].number = 273;
  GraveTextures[34].number = 522;
  // The second argument counts from the given picture: 82 + 40 = 122, the last of the strip.
  EXPECT_EQ(StripPicture(&PlayerFrames[82], 40), &PlayerFrames[122]);
  // 82 + 45 would be 127, beyond the strip, so the result is held at 122.
  EXPECT_EQ(StripPicture(&PlayerFrames[82], 45), &PlayerFrames[122]);
  EXPECT_EQ(StripPicture(&GhostFrames[31], 10), &GhostFrames[41]);
  EXPECT_EQ(StripPicture(&GhostFrames[31], 11), &GhostFrames[41]);  // Up frame 0 is never loaded
  EXPECT_EQ(StripPicture(&GraveTextures[5], 0), &GraveTextures[5]);
  // 5 + 100 is held at 34, the last grave picture given a number above.
  EXPECT_EQ(StripPicture(&GraveTextures[5], 100), &GraveTextures[34]);
  MenuTextures[TrainingPanel5].number = 700;
  EXPECT_EQ(StripPicture(&MenuTextures[MedalPicture(3)], 5), &MenuTextures[TrainingPanel5]);  // 31 is never loaded
  // The fixture does not reset these numbers, and a picture with one counts as loaded in later
  // tests.
  PlayerFrames[122].number = 0;
  GhostFrames[41].number = 0;
  GraveTextures[34].number = 0;
  MenuTextures[TrainingPanel5].number = 0;
  // Only frames past the end are held to the strip. A negative frame, a null picture and a texture
  // outside the picture arrays give null.
  EXPECT_EQ(StripPicture(&GraveTextures[5], -1), nullptr);
  EXPECT_EQ(StripPicture(nullptr, 0), nullptr);
  Texture stray;
  EXPECT_EQ(StripPicture(&stray, 0), nullptr);
}

TEST_F(PlayFieldTest, SplashIsDrawnForFrames0To19Only) {
  // Names follow the frame numbers, so frame 19 is texture 619 and the name tells which picture
  // was drawn.
  for (int i = 0; i < 20; ++i) Named(WaterFrames[i], 600 + i);
  Splash.x = 300;
  Splash.y = 100;
  struct Case {
    float frame;
    int picture;  // -1: not drawn
  };
  // 19.5 and -0.5 would become 19 and 0 if cut to whole numbers, so the range must be checked on
  // the fraction itself.
  for (const Case c : {Case{0, 0}, Case{19, 19}, Case{19.5f, -1}, Case{-0.5f, -1}}) {
    SCOPED_TRACE(c.frame);
    recorder->calls.clear();
    Splash.frame = c.frame;
    DrawPlayField();
    std::vector<Call> water;
    for (const Call& call : Quads()) {
      if (call.state.boundTexture >= 600 && call.state.boundTexture < 620) water.push_back(call);
    }
    if (c.picture < 0) {
      EXPECT_TRUE(water.empty());
      continue;
    }
    ASSERT_EQ(water.size(), 1u);
    EXPECT_EQ(water[0].state.boundTexture, 600u + c.picture);
    // The quad is 100 by 100, centred on the splash's x (300 - 50 = 250) and ending at its y (100
    // - 100 = 0).
    EXPECT_EQ(Rect(water[0]), (std::vector<float>{250, 0, 100, 100}));
    EXPECT_EQ(water[0].state.colour[3], 0.1f);
  }
}

TEST_F(PlayFieldTest, CaptureFrameCopiesBackgroundAndSceneryWithoutCreatures) {
  // This simulation has its own recorder, so the drawing is read from rec and not from the
  // fixture's recorder. At 1024 x 768 tiles of 512 pixels make 1024 / 512 = 2 columns and 768 /
  // 512 = 1.5, rounded up to 2 rows.
  Simulation big({33, 1024, 768, SimulationDrawing::Recorder});
  DrawRecorder& rec = *big.Recorder();
  ASSERT_EQ(TilesX, 2u);
  ASSERT_EQ(TilesY, 2u);
  for (int i = 0; i < 4; ++i) Named(BackgroundTextures[i], 201 + i);
  for (int i = 0; i < 4; ++i) Named(BackgroundCache[i], 401 + i);
  Actor& tree = *CurrentLevel->loaded[0];
  tree.layer = 2;
  tree.x = 200;
  tree.y = 200;
  tree.pictures[0] = Registered(Named(TreeTextures[0], 301));
  CurrentLevel->loadedCount = 1;
  Upright(0, 300, GhostFrames[31], 101);
  Settings.smoothGraphics = 0;
  Settings.rebuildBackground = 1;

  DrawPlayField();
  const std::vector<Call> copies = rec.Of(DrawRecorder::Op::CopyScreen);
  ASSERT_EQ(copies.size(), 4u);
  // Copies go column by column, while the cache is numbered row by row, hence 401, 403, 402, 404.
  // Their y counts from the bottom of the screen: the top row starts at 768 - 512 = 256, and the
  // lower row at 0 overlaps it by 256 pixels.
  const std::vector<std::pair<uint32_t, std::vector<float>>> expected = {
      {401, {0, 256, 512, 512}}, {403, {0, 0, 512, 512}}, {402, {512, 256, 512, 512}}, {404, {512, 0, 512, 512}}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(copies[i].state.boundTexture, expected[i].first);
    EXPECT_EQ(copies[i].xy, expected[i].second);
    EXPECT_TRUE(copies[i].state.texturing);
  }
  // Before the copies: the quarters, the tree in passes 0 and 1 and its shadow.
  size_t firstCopy = 0;
  while (rec.calls[firstCopy].op != DrawRecorder::Op::CopyScreen) ++firstCopy;
  std::vector<uint32_t> before;
  for (size_t i = 0; i < firstCopy; ++i) {
    if (rec.calls[i].op == DrawRecorder::Op::TexturedQuad) before.push_back(rec.calls[i].state.boundTexture);
  }
  // Quads 0 to 3 are the quarters, 4 and 5 the tree's sprites and 6 its shadow. The ghost, 101,
  // must be absent, or it would be baked into the background.
  EXPECT_EQ(before, (std::vector<uint32_t>{201, 202, 203, 204, 301, 301, 301}));
  EXPECT_TRUE(IsShadow(rec.Of(DrawRecorder::Op::TexturedQuad)[6]));  // shadows even without smooth graphics
  // The request is used up by one capture, and the shadows forced on for it must not change the
  // player's setting.
  EXPECT_FALSE(Settings.rebuildBackground);
  EXPECT_EQ(Settings.smoothGraphics, 0);
  // The creature comes after the capture, once, without a shadow.
  size_t ghostQuads = 0;
  for (size_t i = firstCopy; i < rec.calls.size(); ++i) {
    if (rec.calls[i].op == DrawRecorder::Op::TexturedQuad && rec.calls[i].state.boundTexture == 101) ++ghostQuads;
  }
  // An ordinary frame shows an upright creature three times; here only the sprite of its own band
  // is left.
  EXPECT_EQ(ghostQuads, 1u);

  // The second frame has no capture request, so the background must come from the four cached
  // tiles.
  rec.calls.clear();
  DrawPlayField();
  std::vector<Call> tiles;
  for (const Call& call : rec.Of(DrawRecorder::Op::TexturedQuad)) {
    if (call.state.boundTexture >= 401 && call.state.boundTexture <= 404) tiles.push_back(call);
  }
  ASSERT_EQ(tiles.size(), 4u);
  EXPECT_EQ(tiles[0].xy, (std::vector<float>{0, 0, 400, 400}));
  // One unit of the 800 x 600 field is 1.28 pixels, so a tile is 512 / 1.28 = 400 units. The
  // second row starts at 600 - 400 = 200, repeating the overlap of the copies.
  EXPECT_EQ(tiles[1].xy, (std::vector<float>{0, 200, 400, 400}));
  EXPECT_EQ(tiles[2].xy, (std::vector<float>{400, 0, 400, 400}));
  EXPECT_EQ(tiles[3].xy, (std::vector<float>{400, 200, 400, 400}));
  EXPECT_EQ(tiles[1].state.boundTexture, 403u);
  EXPECT_TRUE(rec.Of(DrawRecorder::Op::CopyScreen).empty());
}

TEST_F(PlayFieldTest, ScreensBeyond32TilesUseLargerTiles) {
  Simulation huge({33, 3840, 2160, SimulationDrawing::Recorder});
  DrawRecorder& rec = *huge.Recorder();
  // 8 x 5 is 40 tiles, over the limit of 32. With 1024 pixels, 3840 / 1024 = 3.75 gives 4 columns
  // and 2160 / 1024 = 2.1 gives 3 rows.
  ASSERT_EQ(TileSize, 1024u);  // 512-pixel tiles would need 8 x 5
  ASSERT_EQ(TilesX * TilesY, 12u);
  for (int i = 0; i < 12; ++i) Named(BackgroundCache[i], 401 + i);
  Settings.rebuildBackground = 1;
  DrawPlayField();
  const std::vector<Call> copies = rec.Of(DrawRecorder::Op::CopyScreen);
  ASSERT_EQ(copies.size(), 12u);
  // Measured from the bottom again: 2160 - 1024 = 1136 for the top row.
  EXPECT_EQ(copies[0].xy, (std::vector<float>{0, 1136, 1024, 1024}));
  EXPECT_EQ(copies[2].xy, (std::vector<float>{0, 0, 1024, 1024}));  // last row from y 1136
  // The last column is pulled back to end at the screen's edge, 3840 - 1024 = 2816, rather than
  // start at 3072.
  EXPECT_EQ(copies[11].xy, (std::vector<float>{2816, 0, 1024, 1024}));
  // Column 3 of row 2 is cache entry 2 * 4 + 3 = 11, named 401 + 11.
  EXPECT_EQ(copies[11].state.boundTexture, 412u);

  rec.calls.clear();
  DrawPlayField();
  const std::vector<Call> tiles = rec.Of(DrawRecorder::Op::TexturedQuad);
  ASSERT_EQ(tiles.size(), 12u);
  // The scale differs by axis: 3840 / 800 = 4.8 across and 2160 / 600 = 3.6 down, so square tiles
  // are drawn about 213 by 284 units.
  EXPECT_FLOAT_EQ(tiles[0].xy[2], 1024 / 4.8f);
  EXPECT_FLOAT_EQ(tiles[0].xy[3], 1024 / 3.6f);
  // The last tile ends exactly at the field's right and lower edges, 800 and 600, matching where
  // it was copied from.
  EXPECT_FLOAT_EQ(tiles[11].xy[0], 800 - 1024 / 4.8f);
  EXPECT_FLOAT_EQ(tiles[11].xy[1], 600 - 1024 / 3.6f);
}

}  // namespace
