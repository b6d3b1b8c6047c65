/*
 * Turns the two text size options into scale factors, never below 1.
 */
#include "game/run_text.h"

#include <algorithm>

#include "core/config.h"

float RunTextScale() { return Config.largeText ? LargeRunTextScale : 1.0f; }

float CaptionScale() { return std::max(Config.largeCaptions ? LargeCaptionScale : 1.0f, RunTextScale()); }
