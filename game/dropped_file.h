#pragma once

// A file given to the game from outside while it runs (dropped onto its
// window, or onto the page): a level pack goes in among the player's packs,
// after the same checks and limits as zezad --import; a level source is
// played as a try of the editor. A message box says what became of it.

// Whether the game takes such a file now: on the menus, never in a level or
// while it loads.
bool TakesFilesNow();
// Takes the file at path; false when nothing came of it (the message box
// says why).
bool TakeDroppedFile(const char* path);
