#pragma once
#include <cstdint>

#include "platform/replay_file.h"

// A new replay holding what this run plays with: the play stream's seed, the
// window's size, the aspect rule and every bound key.
Replay NewReplay(uint16_t width, uint16_t height);
