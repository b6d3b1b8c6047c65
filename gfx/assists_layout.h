#pragma once
#include "gfx/menu_layout.h"

// The options' page of assists and clarity, in the overlay's units: a row
// for each setting, its label at the left and its words in columns from
// AssistWordsLeft, as on the second page; a line under them says what the
// assists cost.
constexpr int AssistRowCount = 7;
constexpr MenuPlace AssistRows[AssistRowCount] = {
    {30, 60, 380, 98, false},  {30, 98, 380, 136, true},  {30, 136, 380, 174, true}, {30, 174, 380, 212, true},
    {30, 212, 380, 250, true}, {30, 250, 380, 288, true}, {30, 288, 380, 326, true}};
constexpr float AssistLabelHeight = 16;
constexpr float AssistWordHeight = 14;
constexpr float AssistWordsLeft = 170;
constexpr float AssistWordsRight = 380;
constexpr float AssistHintTop = 334;
