#pragma once
#include <cstddef>
#include <cstdint>

// Loads every picture of the catalogue in its fixed order on the first frame,
// moving the loading bar as it goes; or, where the play's pictures are put
// off, those of the loading screen and the menus, the rest afterwards.

// The loading bar: 1 at program start, 0.7 more per unit of loading, 0 once
// loading is over. This and PaintDebt are members of GfxRun (gfx/run_state.h).
extern float& LoadProgress;
// Units counted since the last forced repaint of the loading screen.
extern float& PaintDebt;

constexpr int NameRingSlots = 32;
constexpr size_t NameSlotBytes = 1024;

// a, b and c joined into the next of 32 ring slots; the text stays valid until
// 32 further calls. A joined text longer than a slot is cut short.
const char* JoinNames(const char* a, const char* b, const char* c);

// Adds units to the bar; once more than 3 units have gathered since the last
// repaint, the loading screen is redrawn at once.
void AdvanceLoading(float units);

// Does nothing and returns false unless Settings.loading is set; clears it
// when done.
bool LoadPictureCatalogue();

// From here on the loading loads only the pictures the loading screen and the
// menus draw (gfx/assets_menus.h); every other picture, the background tiles
// included, gets its number in the same order and waits for
// LoadPlayPictures (the browser, whose menu takes clicks sooner so).
void PutOffPlayPictures();
// Pictures numbered but not loaded yet.
bool PlayPicturesPending();
// The share of the put-off pictures loaded, from 0 to 1 (1 when none were).
float PlayPicturesShare();
// Loads the put-off pictures in their order for about budgetMs (at least
// one), each under its number, and stops early at one whose file is still on
// its way; false once none is left.
bool LoadPlayPictures(uint32_t budgetMs);

// Counts the times the loaded pictures were loaded or uploaded again (the
// catalogue's loading, a lost context, a change of language): a picture
// made from them at run time is made again when it changes.
uint32_t PicturesGeneration();
// Counts the drawing contexts lost: a texture made before is gone, and its
// name may be another picture's by now.
uint32_t ContextsLost();

// The glows of gfx/texture_arrays.h, made from the blur picture; the last
// textures the loading makes, so that every texture before them keeps its
// name.
void LoadGlowPictures();

// The drawing context was lost and given back with none of its textures:
// every picture loaded is read and uploaded again under its own number (the
// font's atlas too), and the background tiles are drawn anew; pictures still
// put off are loaded later as usual. Nothing while the loading runs.
void UploadPicturesAgain();

// After the language changed: every picture that has an English copy is
// loaded again, so the menus show the new language at once.
void ReloadLanguagePictures();
