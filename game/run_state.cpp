#include "game/run_state.h"

#include "game/still_picture.h"

#include "core/run_state.h"
#include "gfx/run_state.h"
#include "save/run_state.h"
#include "sound/run_state.h"
#include "world/run_state.h"

void ResetGameRunState() {
  LevelNumber = 0;
  StartDelay = 0;
  CarriedCourage = 3;
  CarriedCharges = 3;
  FadingOutcome = LevelOutcome::None;
  ResetScreens();
  ResetStillPicture();
  ResetMenuNav();
  ResetOptionsPages();
  ResetCaptions();
  ResetMenuNote();
  SliderDrag = false;
  BackgroundLevel = NoBackgroundLevel;
}

void ResetRunState() {
  ResetCoreRunState();
  ResetGfxRunState();
  ResetSoundRunState();
  ResetSaveRunState();
  ResetWorldRunState();
  ResetGameRunState();
}
