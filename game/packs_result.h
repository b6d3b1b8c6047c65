#pragma once
#include <cstdint>

// The chapter result of a level set other than the game's own: the result
// picture's title and line name the game's chapters, so they are covered and
// the set's chapter is named instead.
void DrawOtherSetResultTitle(int32_t chapter);
