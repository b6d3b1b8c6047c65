#pragma once
#include <cstddef>
#include <string>

#include "core/command_line.h"

class GLview;
class SdlPlatform;

// Runs the game in its window with everything the window is given written
// down, and writes the replay to `path` when the window ends; with an empty
// path only the best runs are kept (app/recording.h).
int RecordRun(SdlPlatform& platform, GLview& view, const std::string& path);
constexpr size_t MaxBestRunItems = 4u * 1024 * 1024;

// The status of a replay that cannot be played for want of the game's data.
constexpr int MissingDataStatus = 4;

// Plays the replay named by the options: on a window at the recorded pace,
// or with verify set unseen and as fast as it goes, ending with 0 when it
// ended as recorded and 1, with the reason, when it did not; 2 for a replay
// refused before it plays, 3 for a verified run whose recorded clock no
// display gives, MissingDataStatus without the game's data.
int PlayReplay(const LaunchOptions& options);
