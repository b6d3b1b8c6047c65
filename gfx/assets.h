#pragma once

// Loads every picture of the catalogue in its fixed order on the first frame.
void LoadAssets();
