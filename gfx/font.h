#pragma once
#include "gfx/font_metrics.h"
#include "gfx/texture.h"

// The font of the text drawn at run time: its atlas (outside the picture
// numbering) and its metrics. Until loaded, and when either file is missing or
// bad, both stay empty and text draws nothing.
extern Texture FontAtlas;
extern FontMetrics Font;

// Loads the atlas and its metrics (FontAtlasFile, FontMetricsFile); the
// loading pass calls it after the background cache. False, leaving the font
// empty, when the metrics are bad or do not fit the atlas.
bool LoadFont();
