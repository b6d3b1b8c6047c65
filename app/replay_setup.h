#pragma once
#include <string>

#include "platform/replay_file.h"
#include "platform/replay_platform.h"

// Takes the settings a replay was recorded with in place of the player's
// own (the window's aspect, the keys, the clock, the play's seed and the
// progress the run began with), and leaves the player's files out of use;
// false, with the reason, for a header out of range. Natively for --replay,
// and in the browser for a run opened from a link.
bool TakeReplaySettings(const Replay& replay, std::string& error);

// The replay's level starts, as the menus would start them, from the set it
// names; what went another way (a set not here, a level that does not
// exist) is written to `problem`, which must outlive the replay.
void HookLevelStarts(ReplayHooks& hooks, const Replay& replay, std::string& problem);

// A kept best run plays from the game's start: what comes before the last
// level it cleared goes by unseen and unheard, and that level shows from its
// first attempt. A run that cleared none plays whole.
void HurryToLastLevel(ReplayHooks& hooks, const Replay& replay);
