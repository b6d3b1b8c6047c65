#pragma once
#include <cstdint>

// One picture as an OpenGL texture. Records are static objects for the whole
// run, held in the named texture arrays; glName stays 0 when loading failed,
// and such a texture draws nothing.
struct Texture {
  uint32_t glName = 0;
  int32_t number = 0;
  bool hasAlpha = false;
  ~Texture();
};
