#pragma once
#include "game/captions.h"
#include "game/fast_offer.h"
#include "game/key_binding.h"
#include "game/level_flow.h"
#include "game/menu_nav.h"
#include "game/mouse.h"
#include "game/options_pages.h"
#include "game/playfield.h"
#include "game/progress_transfer.h"
#include "game/screens.h"
#include "game/still_picture.h"

// The run state of this layer in one record whose member values are the start
// of a run; the game reads the members by their own names (LevelNumber,
// HoverBox, ...), the files that keep a part to themselves by a name of their
// own, and ResetGameRunState assigns GameRun = {}. Outside the record:
//   the menu ghost, an object on the heap (screens.h), dropped by the reset;
//   the game's own level set (level_sets.h), read at its first use after the
//   reset, and the other sets kept for play, which a reset keeps;
//   KeyBindings, read from the settings file at start-up, and WatchingReplay,
//   set while the program plays a replay: a reset keeps both.
struct GameRunState {
  uint32_t LevelNumber = 0;
  const LevelSet* PlayingLevelSet = nullptr;  // null: the game's own
  bool LevelStartPending = false;
  uint32_t LevelLoads = 0;  // levels loaded in this run, for the recordings' notes
  float StartDelay = 0;
  int32_t CarriedCourage = 3;
  int32_t CarriedCharges = 3;
  LevelOutcome FadingOutcome = LevelOutcome::None;
  int32_t CourageAtRestart = 0;  // level_flow.cpp: hers when the pause menu restarted the level
  bool PlayHeld = true;          // play.cpp: play stood still since its last update
  double LevelTimeMs = 0;        // level_clock.cpp
  double ChapterTimeMs = 0;
  bool ChapterTimeWhole = false;
  uint32_t LevelsCleared = 0;
  uint32_t ClearedLevel = 0;
  uint32_t ClearedMs = 0;
  uint32_t ClearedBestMs = 0;
  uint32_t ClearedChapterBestMs = 0;
  bool ClearedIsBest = false;  // the option was on and the time beat the best
  uint8_t LevelAssists = 0;    // assists.cpp
  uint8_t ChapterAssists = 0;
  uint8_t RunAssists = 0;  // bit n: assist number n was in force in a frame of play

  float LoadingPhase = 0;
  float SpookTimer[SpookCount] = {};
  int32_t SpookX[SpookCount] = {};
  float ChatterTimer = 0;
  HoverRect HoverBox;
  uint32_t BackgroundLevel = NoBackgroundLevel;
  const LevelSet* BackgroundSet = nullptr;

  StillPicture ShownPicture;       // still_picture.cpp: the picture shown last
  bool ShownPictureKnown = false;  // and whether it is known at all
  uint32_t MenuDrawnTick = 0;      // still_picture.cpp: when the last frame was drawn
  float MenuRestedUnits = 0;       // the frame units a standing menu rested since
  MenuSelection Nav;               // menu_nav.cpp
  OptionsPage ShownOptionsPage = OptionsPage::Sound;
  int AwaitedAction = -1;
  int SwallowedKey = -1;   // options_pages.cpp: the key whose release is ignored
  KeysPageState KeysPage;  // key_binding.cpp
  bool SliderDrag = false;
  int CaptionSlot = -1;
  float CaptionTime = 0;
  bool MenuNoteShown = false;                              // menu_note.cpp: the settings file's note was read
  FastOfferState FastOffer;                                // fast_offer.cpp
  ProgressNote ProgressTransferNote = ProgressNote::None;  // progress_transfer.cpp

  bool operator==(const GameRunState&) const = default;
};

extern GameRunState GameRun;

void ResetGameRunState();

// Every layer's run state back to its start-of-run values: the real start-up,
// the simulation and every test fixture begin here.
void ResetRunState();
