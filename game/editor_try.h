#pragma once
#include <cstdint>
#include <string>
#include <string_view>

struct EditLevel;

// Playing the editor's level in one step: it is written as the only level of
// a set of its own, apart from the player's packs, and started as a chapter
// starts; Escape, or the end of that chapter, goes back to the editor.

// Writes the level and starts it with the charges given. False, with the
// reason in error, when it cannot be written.
bool TryEditorLevel(const EditLevel& level, std::string_view sharedLegend, int32_t charges, std::string& error);
// The level in play is the editor's.
bool TryingEditorLevel();
// The last try was won, and not in practice.
bool EditorTryWon();
// The practice switch for a try: catches take no courage. A try in practice
// is marked on the screen; like every try, it counts for nothing.
void ChooseEditorPractice(bool practice);
bool EditorPracticeChosen();
// The mark of a practice try, drawn over the play field.
void DrawPracticeMark();
// Where the chapter result leads: back to the editor after its level, to the
// main menu after any other.
uint32_t AfterChapterResult();
