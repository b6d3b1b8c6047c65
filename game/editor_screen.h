#pragma once
#include <string>
#include <string_view>

// The level editor's screen (StateEditor): the field drawn as play shows it,
// with its grid, the tool in hand, the links from each creature to its tomb
// and waypoint, and the first rule the level breaks marked on its cell.
// A left click (or a tap) uses the tool, a right click erases, a second
// finger on a touch screen undoes (the first finger's tap with the step
// before it); the bar along the top chooses the tool and holds a button for
// every command, each with its key: the tools (Tab, Q), undo (U), redo (Y),
// mirror the field (M), a rectangle fill (F), save into the player's pack
// (S), play (T), the practice switch for that play (P) and the level's
// `#level=` link (K). The controller's d-pad moves a cursor over the field
// and the bar, A acts where it stands, X erases there, and the shoulders
// step through the tools. The level stays as it was when the screen is left
// and opened again.

// Opens the editor on the level it holds (a new one the first time).
void OpenEditor();
// Starts over on an empty level.
void NewEditorLevel();
// Takes a level source (a link's, a file's) as the editor's level, one step
// of its history, and plays it at once; Escape or its end leads to the
// editor. False, with the reason in error, for a source that cannot be
// read or played.
bool PlayLevelSource(std::string_view text, std::string& error);
// Where the bot's program lies: beside the game's own program, unless a test
// names the build's.
void SetLevelBotProgram(const std::string& path);
// The line along the foot as it shows now: what was done, or what is wrong.
std::string EditorFootLine();

void DrawEditorScreen();
void ClickEditor(float px, float py);
void EraseInEditor(float px, float py);
void EditorKeyUp(int virtualKey);
