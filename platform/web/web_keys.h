#pragma once

// The virtual-key code of a browser key event: `code` names the physical key
// ("ArrowLeft", "KeyA"), `key` the character it types under the layout.
// Letters follow the layout where it types a Latin letter and the key's place
// otherwise; -1 for keys the game has no code for.
int VirtualKeyFromDom(const char* code, const char* key);

// Keys whose browser default (scrolling, focus moves, page back) must not
// happen while the game has them: arrows, Space, Enter, Backspace.
bool KeyScrollsPage(int virtualKey);
