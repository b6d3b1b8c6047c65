/*
 * Steps two separate states with one shared generator; StartPlayRandom rewrites only the play
 * state, so earlier draws leave no trace in a level.
 */
#include "world/random.h"

namespace {
constexpr uint32_t DefaultSeed = 0x2f6b1d35u;
constexpr uint32_t DecorSeed = 0x51ed270bu;

// A zero state would stay zero for ever.
uint32_t NonZero(uint32_t state) { return state != 0 ? state : 1; }

int Below(RandomStream& stream, int range) { return range < 1 ? 0 : stream.Next() % range; }
}  // namespace

uint32_t PlaySeed = DefaultSeed;
RandomStream PlayRandom{DefaultSeed};
RandomStream DecorRandom{DecorSeed};

int RandomStream::Next() {
  uint32_t x = NonZero(state);
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  state = x;
  // Keeps the top 15 of 32 bits, so the result is never negative.
  return static_cast<int>(x >> 17);
}

void StartPlayRandom(uint32_t levelNumber) {
  // Spreads neighbouring level numbers over unrelated starting states.
  uint32_t mixed = PlaySeed ^ (levelNumber + 1) * 0x9e3779b9u;
  mixed ^= mixed >> 16;
  mixed *= 0x85ebca6bu;
  mixed ^= mixed >> 13;
  PlayRandom.state = NonZero(mixed);
}

int PlayRandomBelow(int range) { return Below(PlayRandom, range); }

int DecorRandomBelow(int range) { return Below(DecorRandom, range); }

int RandomUpTo(int n) {
  if (n < 0) return 0;
  // For n = 3 the remainder is 0..4, and one less gives -1..3; both -1 and 0 end as 0.
  int r = DecorRandom.Next() % (n + 2) - 1;
  if (r < 0) r = 0;
  if (r > n) r = n;
  return r;
}
