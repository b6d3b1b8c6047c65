/*
 * Draws one frame of the loading screen: a pulsing picture above a bar that lengthens with
 * LoadProgress.
 */
#include <cmath>

#include "game/screens.h"
#include "gfx/assets.h"
#include "gfx/draw.h"
#include "gfx/texture.h"
#include "gfx/texture_arrays.h"

void DrawLoadingScreen() {
  // The pulse steps per frame, whatever the frame's length.
  LoadingPhase += 0.3f;
  // Brightness swings between 0.725 and 0.975.
  const float b = 0.85f + 0.125f * std::sin(LoadingPhase);
  ClearScreen();
  SetColour(b, b, b, 1);
  DrawWordsPicture(MenuTextures[LoadingPicture], 250, 100, 300, 400);

  // A progress of 100 ends the bar at 200.
  const float right = 50 + 1.5f * LoadProgress;
  SetTexturing(false);
  SetColour(0, 0.4f, 0.2f, 1);
  FillQuad(50, 550, right, 550, right, 575, 50, 575);
  SetTexturing(true);
  SetWhite();
}
