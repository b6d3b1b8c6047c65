/*
 * Overrides a ghost's sight and speed, again after Ghost::reset overwrites them.
 */
#include "world/horror.h"

Horror::Horror() {
  sightRadius = 1000.0f;
  topSpeed = 1.5f;
}

void Horror::reset() {
  Ghost::reset();
  sightRadius = 1000.0f;
  topSpeed = 1.5f;
}
