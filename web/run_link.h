#pragma once
#include <string>

class WebPlatform;

// A page opened at an address ending "#run=<code>" plays that run back, as
// `zezad --replay` does on the desktop: the code (`--replay FILE --code`)
// holds the whole recording, the run plays with the settings it was
// recorded with, at its recorded pace, with the mark "replay" and the
// level's clock, and the player's own files are neither read nor written.

// "#last-run=<code>" passes what comes before the last level the run
// cleared as `--last-level` does: the times screen's "watch" opens a tab so.

// The code the page's address carries, empty for none.
std::string RunCodeOfPage();

// Waits for the game's data, then plays the run to its end on the page's
// canvas; the page is told the run's end and every level's time
// (Module.runEnded), or why it could not be played.
void PlayRunOfLink(WebPlatform& page, const std::string& code);
