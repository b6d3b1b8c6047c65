#pragma once

// The size of the text play writes at run time (captions, counters, hints):
// with the "large text" option each is written this much taller.
float RunTextScale();
constexpr float LargeRunTextScale = 1.35f;
// The captions' own size option: large captions are this much taller; with
// large text as well, the larger of the two counts.
constexpr float LargeCaptionScale = 1.5f;
float CaptionScale();
