#pragma once
#include "gfx/catalogue.h"
#include "gfx/texture.h"

// The named homes of every picture. Elements that are never loaded keep
// glName 0 and draw nothing. Strip layouts: index = frames x direction + frame
// with directions Left 0, Right 1, Down 2, Up 3.
extern Texture PlayerFrames[164];  // 4 x 41
extern Texture SoulFrames[56];     // 4 x 14
extern Texture GhostFrames[56];    // 4 x 14; frames 0 to 2 are never loaded
extern Texture HorrorFrames[56];   // as GhostFrames
extern Texture DogFrames[124];     // 4 x 31
extern Texture PhantomFrames[46];  // one strip
extern Texture MenuTextures[32];   // menu and information pictures; 31 is never loaded
extern Texture DigitTextures[10];
extern Texture BackgroundTextures[4];
extern Texture GraveTextures[35];
extern Texture TreeTextures[7];
extern Texture RoadTextures[6];
extern Texture PlantTextures[5];  // flowers0, flowers1, grass0, grass1, grass2
extern Texture StoneTextures[3];
extern Texture BenchTextures[3];
extern Texture FenceTextures[3];  // fence 0, fence 1, gate
extern Texture DecorTombTexture;
extern Texture PointTexture;  // waypoint marker
extern Texture GhostTombFrames[31];
extern Texture SoulTombFrames[31];
extern Texture HorrorTombFrames[31];
extern Texture PhantomTombFrames[31];
extern Texture WaterFrames[20];
extern Texture BlurTexture;
// The creatures' glow: the blur picture magnified GlowMagnification times,
// finished in CreatureGlowTint and drawn with the nearest texel, which costs
// a software renderer far less per pixel than the filter and differs from the
// filtered blur by a few levels; and the blur itself, drawn filtered and
// tinted as it is drawn (a finished copy of so few texels would round its
// faint tint to whole levels before the filter, up to 10 from the filter's).
extern Texture GlowTexture;
extern Texture FilteredGlowTexture;
constexpr int GlowMagnification = 4;
constexpr GlowTint CreatureGlowTint{0.15f, 0.15f, 0.2f, 0.05f};
// An upright creature's three glows in one, for the glow layer of fast
// graphics: the blur magnified twice (the layer draws a glow at half its
// size) and finished in three times CreatureGlowTint, within a few levels of
// the three drawn one over another.
extern Texture TripleGlowTexture;
constexpr GlowTint TripleGlowTint{0.45f, 0.45f, 0.6f, 0.15f};
// The main menu's glows, finished and magnified as the creatures' are: the
// rising ghosts', the drifting ghost's and the pointed item's.
enum MenuGlow { SpookGlow, DriftingGhostGlow, HighlightGlow, MenuGlowCount };
constexpr GlowTint MenuGlowTints[MenuGlowCount] = {
    {0.2f, 0.2f, 0.3f, 0.1f}, {0.3f, 0.3f, 0.5f, 0.1f}, {0.5f, 0.5f, 0.2f, 0.1f}};
extern Texture MenuGlowTextures[MenuGlowCount];
extern Texture BlankTexture;
extern Texture BackgroundCache[32];  // index = row x TilesX + column
extern Texture OptionTextures[8];    // the options' further pages; OptionPicture

// The places of MenuTextures.
enum MenuPicture : int {
  MenuQuarterTopLeft = 0,  // the menu background in four quarters
  MenuQuarterTopRight = 1,
  MenuQuarterBottomLeft = 2,
  MenuQuarterBottomRight = 3,
  MenuGhostPicture = 4,
  LoadingPicture = 5,
  FrightPicture = 6,
  InfoPanelLeft = 7,  // heads-up panels: a heart and a drop, the foe count
  InfoPanelRight = 8,
  TrainingPanel1 = 9,  // the training's panels, in the order they show
  TrainingPanel2 = 10,
  TrainingPanel3 = 11,
  TrainingPanel4 = 12,
  MenuForeground = 13,  // over the top-left quarter
  MenuPanel = 14,
  ContinueOverlay = 15,
  ExitOverlay = 16,
  GameMenuOverlay = 17,
  OptionsOverlay = 18,
  PauseOverlay = 19,
  RecordPicture = 20,
  StatusPicture1 = 21,
  StatusPicture2 = 22,
  InfoPanelRightAlternate = 23,
  ChapterResultFirst = 24,  // chapters 0 to 2, in order
  MedalPictureFirst = 27,   // medals 1 to 3 at MedalPictureFirst - 1 + medal
  TrainingPanel5 = 30,
};

// The places of OptionTextures.
enum OptionPicture : int {
  SettingsOverlay = 0,      // language, display, aspect, captions, keys
  KeysOverlay = 1,          // the five actions and the default keys
  MoreOptionsPicture = 2,   // the first page's way on to the others
  TrainingKeysPanel1 = 3,   // training panels 1 and 3 with empty key caps, for
  TrainingKeysPanel3 = 4,   // the names of changed keys or a controller's buttons
  TrainingTouchPanel2 = 5,  // training panels 2 and 3 on a touch screen: taps,
  TrainingTouchPanel3 = 6,  // no mouse
};

// The picture of medal 1 to 3, and the result picture of chapter 0 to 2.
constexpr int MedalPicture(int medal) { return MedalPictureFirst - 1 + medal; }
constexpr int ChapterResultPicture(int chapter) { return ChapterResultFirst + chapter; }

// One texture array as a pointer and its capacity.
struct TextureSpan {
  Texture* textures;
  int capacity;
  // The element at index, or nullptr outside the array.
  Texture* at(int index) const { return index >= 0 && index < capacity ? textures + index : nullptr; }
};

// The array a catalogue entry names.
TextureSpan TextureArrayOf(TextureArray array);
