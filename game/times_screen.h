#pragma once
#include <string>

// The times screen: a set's levels a page at a time (a chapter, or ten of
// its levels), each with the player's best time, its day and the team's time
// to beat, and "watch" where its best run was kept; a click on the set's
// line goes to the next set (the game's own, then the packs). Under them,
// the switch of the best run's ghost and the name the recordings note, both
// kept in zezad.ini.

// Reads the sets and their times afresh and opens on the game's own set.
void OpenTimesScreen();

void DrawTimesPanel();
void ClickTimes(float px, float py);
// The game menu's way to the times, offered with the level's clock on.
bool GameTimesShown();
void DrawGameTimesItem();

// Row r of the page shown has a kept best run to watch; the set's line and
// the page's lead anywhere.
bool TimesWatchShown(int row);
bool TimesSetsShown();
bool TimesPagesShown();

// While the name is written, the keys write it: true for a key taken so;
// its release is then swallowed too.
bool TakeNameKey(int virtualKey);
bool SwallowNameKeyRelease(int virtualKey);

// The name as a key adds a character to it: the character, with the name's
// words capitalised; false for a key that writes none (or a name that would
// be longer than a recording keeps).
bool AddNameCharacter(std::string& name, int virtualKey, const std::string& caption);
// The name without its last character (a whole UTF-8 sequence).
void RemoveNameCharacter(std::string& name);
