#pragma once
#include "world/ghost.h"

// A horror is a ghost that sees across the whole field and moves slowly.
class Horror : public Ghost {
 public:
  Horror();

  void reset() override;
};
