#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "gfx/catalogue.h"
#include "gfx/texture.h"
#include "gfx/texture_arrays.h"

// The registry as the asset loading leaves it, without loading pictures, so
// that level records are recognised by their texture numbers.
inline void RegisterCatalogue() {
  const std::vector<CatalogueEntry>& entries = Catalogue();
  for (std::size_t n = 0; n < entries.size() && n < std::size(TextureRegistry); ++n) {
    TextureRegistry[n] = TextureArrayOf(entries[n].array).at(entries[n].index);
  }
  TextureCount = static_cast<int32_t>(entries.size());
}
