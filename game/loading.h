#pragma once

// The first frame's loading: every picture of the catalogue, then the first
// level, then the main menu is asked for. Does nothing once loading is over.
void LoadAssets();
