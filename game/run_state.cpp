/*
 * Holds this layer's run state in the one object GameRun and gives many of its members names of
 * their own as references. A reset assigns a fresh record and then drops what is kept outside it;
 * ResetRunState does this for all layers, this one last.
 */
#include "game/run_state.h"

#include "core/run_state.h"
#include "game/ghost_run.h"
#include "game/level_sets.h"
#include "gfx/run_state.h"
#include "save/run_state.h"
#include "sound/run_state.h"
#include "world/run_state.h"

// Constant-initialised, as in core/run_state.cpp.
constinit GameRunState GameRun;

// constinit binds these before any code runs, so other files' initialisers can use them. A reset
// overwrites the members in place, which keeps every reference valid.
constinit uint32_t& LevelNumber = GameRun.LevelNumber;
constinit const LevelSet*& PlayingLevelSet = GameRun.PlayingLevelSet;
constinit bool& LevelStartPending = GameRun.LevelStartPending;
constinit uint32_t& LevelLoads = GameRun.LevelLoads;
constinit float& StartDelay = GameRun.StartDelay;
constinit int32_t& CarriedCourage = GameRun.CarriedCourage;
constinit int32_t& CarriedCharges = GameRun.CarriedCharges;
constinit LevelOutcome& FadingOutcome = GameRun.FadingOutcome;
constinit float& LoadingPhase = GameRun.LoadingPhase;
constinit float (&SpookTimer)[SpookCount] = GameRun.SpookTimer;
constinit int32_t (&SpookX)[SpookCount] = GameRun.SpookX;
constinit float& ChatterTimer = GameRun.ChatterTimer;
constinit HoverRect& HoverBox = GameRun.HoverBox;
constinit uint32_t& BackgroundLevel = GameRun.BackgroundLevel;
constinit const LevelSet*& BackgroundSet = GameRun.BackgroundSet;
constinit OptionsPage& ShownOptionsPage = GameRun.ShownOptionsPage;
constinit int& AwaitedAction = GameRun.AwaitedAction;
constinit bool& SliderDrag = GameRun.SliderDrag;
constinit int& CaptionSlot = GameRun.CaptionSlot;
constinit float& CaptionTime = GameRun.CaptionTime;

void ResetGameRunState() {
  // Comes first, so that PlayingLevelSet and BackgroundSet are already null when ForgetBuiltinSet
  // runs.
  GameRun = {};
  ForgetMenuGhost();
  ForgetGhostRuns();
  ForgetBuiltinSet();
}

void ResetRunState() {
  ResetCoreRunState();
  ResetGfxRunState();
  ResetSoundRunState();
  ResetSaveRunState();
  ResetWorldRunState();
  ResetGameRunState();
}
