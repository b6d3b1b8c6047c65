#pragma once
#include <cstdint>

// Two streams of random numbers, so that play never depends on how long the
// menus were shown or which sounds were picked:
// - the play stream (creatures' timers and routes) starts afresh at every
//   level start from PlaySeed and the level's number;
// - the decoration stream (menu ghosts, choices among alternative sounds)
//   runs on for the whole run.
// Both are small xorshift generators giving whole numbers 0..32767.

struct RandomStream {
  uint32_t state = 1;
  int Next();  // 0..32767
};

extern uint32_t PlaySeed;  // kept in a replay; the same for every ordinary run
extern RandomStream PlayRandom;
extern RandomStream DecorRandom;

// Starts the play stream for the level about to be built.
void StartPlayRandom(uint32_t levelNumber);
// A whole number 0..range-1 from the play stream (0 when range < 1).
int PlayRandomBelow(int range);
// The same from the decoration stream.
int DecorRandomBelow(int range);

// A random whole number in 0..n from the decoration stream; 0 is twice as
// likely as each other value. Picks one of a group of alternative sound effects.
int RandomUpTo(int n);
