#pragma once
#include <string>

// Starts this same program again, on its own, as `zezad --replay <path>
// --last-level`: the replay's last level shows in a window of its own at the
// recorded pace, with the mark "replay", while the game that started it goes
// on. False when the
// program could not be started.
bool StartReplayWatcher(const std::string& path);
