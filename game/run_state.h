#pragma once
#include "game/captions.h"
#include "game/level_flow.h"
#include "game/menu_nav.h"
#include "game/menu_note.h"
#include "game/mouse.h"
#include "game/options_pages.h"
#include "game/playfield.h"
#include "game/screens.h"

// The run state of this layer, back to its start-of-run values with
// ResetGameRunState.
//   level_flow.h: LevelNumber, StartDelay, CarriedCourage, CarriedCharges
//   screens.h:    LoadingPhase, SpookTimer, SpookX, ChatterTimer, HoverBox and
//                 the menu ghost
//   menu_nav.h:   the keyboard and pad selection of the menus
//   mouse.h:      SliderDrag
//   options_pages.h: the options' page and the key an action waits for
//   captions.h:   the caption shown;  menu_note.h: whether the note was shown
//   playfield.h:  BackgroundLevel
// KeyBindings come from the settings file at start-up and stay.
void ResetGameRunState();

// Every layer's run state back to its start-of-run values: the real start-up,
// the simulation and every test fixture begin here.
void ResetRunState();
