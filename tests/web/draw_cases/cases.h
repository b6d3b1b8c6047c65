#pragma once
#include <cstdint>
#include <vector>

// Pictures that either drawing backend draws through the game's own drawing
// calls, so that the browser's WebGL pictures can be held against the OpenGL
// 1.1 ones: texture times colour, the alpha test, blending, both graphics
// modes, mirrored and flipped sprites, sprites cut to their content, lines of text, and whole
// play frames of the training. Each case fills the current context's 800x600
// picture.

int DrawCaseCount();
const char* DrawCaseName(int index);

// Draws the case and reads the picture back as RGBA rows from the bottom. The
// known pictures are written to scratchFolder first. False when the case
// cannot be drawn (the text and the play frames need Data/ in the working
// folder).
bool DrawCase(int index, const char* scratchFolder, std::vector<uint8_t>& rgba);
