/*
 * Holds the program's static picture records and maps a catalogue's array name to its storage.
 * Each definition fixes one array's size; the switch hands it out as a TextureSpan, whose at()
 * then checks indexes against that size. Single textures travel as spans of capacity 1, so callers
 * treat both alike. Of the glow pictures only BlurTexture can be reached by name here; the others
 * are used directly through their extern declarations.
 */
#include "gfx/texture_arrays.h"

// Each size must equal the one in the extern declaration, or the file no longer compiles.
Texture PlayerFrames[164];
Texture SoulFrames[56];
Texture GhostFrames[56];
Texture HorrorFrames[56];
Texture DogFrames[124];
Texture PhantomFrames[46];
Texture MenuTextures[32];
Texture DigitTextures[10];
Texture BackgroundTextures[4];
Texture GraveTextures[35];
Texture TreeTextures[7];
Texture RoadTextures[6];
Texture PlantTextures[5];
Texture StoneTextures[3];
Texture BenchTextures[3];
Texture FenceTextures[3];
Texture DecorTombTexture;
Texture PointTexture;
Texture GhostTombFrames[31];
Texture SoulTombFrames[31];
Texture HorrorTombFrames[31];
Texture PhantomTombFrames[31];
Texture WaterFrames[20];
Texture BlurTexture;
Texture GlowTexture;
Texture FilteredGlowTexture;
Texture TripleGlowTexture;
Texture MenuGlowTextures[MenuGlowCount];
Texture BlankTexture;
Texture BackgroundCache[32];
Texture OptionTextures[8];

namespace {

// N is deduced from the array itself, so a resized array changes its span without a second number
// to keep in step: Span(WaterFrames) has capacity 20.
template <int N>
TextureSpan Span(Texture (&array)[N]) {
  return {array, N};
}

TextureSpan Span(Texture& single) { return {&single, 1}; }

}  // namespace

// The span points into static storage, so it stays valid while the program runs and its textures
// can be changed through it.
TextureSpan TextureArrayOf(TextureArray array) {
  switch (array) {
    case TextureArray::PlayerFrames: return Span(PlayerFrames);
    case TextureArray::SoulFrames: return Span(SoulFrames);
    case TextureArray::GhostFrames: return Span(GhostFrames);
    case TextureArray::HorrorFrames: return Span(HorrorFrames);
    case TextureArray::DogFrames: return Span(DogFrames);
    case TextureArray::PhantomFrames: return Span(PhantomFrames);
    case TextureArray::MenuTextures: return Span(MenuTextures);
    case TextureArray::DigitTextures: return Span(DigitTextures);
    case TextureArray::BackgroundTextures: return Span(BackgroundTextures);
    case TextureArray::GraveTextures: return Span(GraveTextures);
    case TextureArray::TreeTextures: return Span(TreeTextures);
    case TextureArray::RoadTextures: return Span(RoadTextures);
    case TextureArray::PlantTextures: return Span(PlantTextures);
    case TextureArray::StoneTextures: return Span(StoneTextures);
    case TextureArray::BenchTextures: return Span(BenchTextures);
    case TextureArray::FenceTextures: return Span(FenceTextures);
    case TextureArray::DecorTombTexture: return Span(DecorTombTexture);
    case TextureArray::PointTexture: return Span(PointTexture);
    case TextureArray::GhostTombFrames: return Span(GhostTombFrames);
    case TextureArray::SoulTombFrames: return Span(SoulTombFrames);
    case TextureArray::HorrorTombFrames: return Span(HorrorTombFrames);
    case TextureArray::PhantomTombFrames: return Span(PhantomTombFrames);
    case TextureArray::WaterFrames: return Span(WaterFrames);
    case TextureArray::BlurTexture: return Span(BlurTexture);
    case TextureArray::BlankTexture: return Span(BlankTexture);
    case TextureArray::BackgroundCache: return Span(BackgroundCache);
    case TextureArray::OptionTextures: return Span(OptionTextures);
  }
  // A value without a case gets capacity 0, so at() returns nullptr for any index.
  return {nullptr, 0};
}
