#pragma once

// The screens where nothing moves by itself: the pause menu, its options and
// the leave dialog over the frozen play field, and the chapter result once it
// has faded in. A frame there draws only when something on it has changed
// (a highlight, a slider, the graphics mode, a heads-up pulse, a caption, the
// screen or its size) or the window asks for its picture again; otherwise the picture
// shown last stays on the display and nothing is drawn or presented.

// True when this frame's picture is the one shown last, so it needs no drawing.
bool PictureUnchanged();
// The frame about to be drawn shows what the screen holds now.
void NotePictureDrawn();
// The window needs the picture again (an expose, a resize).
void RedrawPicture();
// Forgets the last picture (start of a run, tests).
void ResetStillPicture();
