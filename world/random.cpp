#include "world/random.h"

#include <cstdlib>

int RandomUpTo(int n) {
  if (n < 0) return 0;
  int r = std::rand() % (n + 2) - 1;
  if (r < 0) r = 0;
  if (r > n) r = n;
  return r;
}
