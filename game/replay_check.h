#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/replay_file.h"

// Where a replayed run parted from its recording, from the sums it reached at
// each checkpoint's frame and at its end: empty when it ended as recorded and
// agreed at every checkpoint. The text follows the file's name in a message,
// and names the first checkpoint whose state differs and the one before it.
// A recording without checkpoints is judged by its end alone.
std::string WhereRunParted(const Replay& recorded, const std::vector<uint64_t>& reached, uint64_t sum);
