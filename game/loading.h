#pragma once

// The first frame's loading: every picture of the catalogue, then the first
// level, then the main menu is asked for. Does nothing once loading is over.
void LoadAssets();

constexpr const char* LoadingPicturePath = "Data\\Menu\\Loading.bmp";

// The end of the start-up, the same for the window and the simulation: the
// drawing state of pictures, the loading picture as texture number 0 and the
// key bindings. The projection is set before, the first frame runs after.
void FinishStartup();
