#include "app/focus.h"

#include "game/frame.h"
#include "sound/sound.h"

namespace {
bool Inactive = false;
}  // namespace

void FocusChanged(bool active) {
  if (active == !Inactive) return;
  Inactive = !active;
  PauseSound(Inactive);
  // Coming back shows the pause menu, so play never resumes behind the
  // player's back.
  if (Inactive && GameState == StatePlaying) GameState = StatePauseMenu;
}
