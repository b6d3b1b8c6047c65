#pragma once
#include "gfx/menu_layout.h"

// The options' page of assists and clarity, in the overlay's units: a row
// for each setting, its label at the left and its words in columns from
// AssistWordsLeft, as on the second page; a line under them says what the
// assists cost.
constexpr int AssistRowCount = 8;
constexpr MenuPlace AssistRows[AssistRowCount] = {
    {30, 60, 380, 94, false},  {30, 94, 380, 128, true},  {30, 128, 380, 162, true}, {30, 162, 380, 196, true},
    {30, 196, 380, 230, true}, {30, 230, 380, 264, true}, {30, 264, 380, 298, true}, {30, 298, 380, 332, true}};
constexpr float AssistLabelHeight = 16;
constexpr float AssistWordHeight = 14;
constexpr float AssistWordsLeft = 170;
constexpr float AssistWordsRight = 380;
constexpr float AssistHintTop = 338;
