// Prints the pictures in the order the game loads them, one path a line
// (forward slashes, relative to the working folder): the browser build packs
// its data in this order, so that the loading finds each picture arrived.
#include <algorithm>
#include <cstdio>
#include <string>

#include "gfx/catalogue.h"

int main() {
  for (const CatalogueEntry& entry : Catalogue()) {
    for (std::string path : {entry.colour, entry.alpha}) {
      if (path.empty()) continue;
      std::replace(path.begin(), path.end(), '\\', '/');
      std::printf("%s\n", path.c_str());
    }
  }
  // The background cache, then the font, follow the catalogue.
  for (std::string path : {std::string(BackgroundCacheFile), std::string(FontAtlasFile)}) {
    std::replace(path.begin(), path.end(), '\\', '/');
    std::printf("%s\n", path.c_str());
  }
  return 0;
}
