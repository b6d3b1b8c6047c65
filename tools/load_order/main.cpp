// Prints the pictures in the order the browser's loading reads them, one path
// a line (forward slashes, relative to the working folder): first those the
// loading screen and the menus draw, with the font, then an empty line, then
// the play's pictures (the background tiles copy a menu picture). The
// browser build packs its data in this order, so that the loading finds each
// picture arrived.
#include <algorithm>
#include <cstdio>
#include <string>

#include "gfx/assets_menus.h"
#include "gfx/catalogue.h"

namespace {

void Print(std::string path) {
  if (path.empty()) return;
  std::replace(path.begin(), path.end(), '\\', '/');
  std::printf("%s\n", path.c_str());
}

void PrintEntries(bool beforePlay) {
  for (const CatalogueEntry& entry : Catalogue()) {
    if (DrawnBeforePlay(entry) != beforePlay) continue;
    Print(entry.colour);
    Print(entry.alpha);
  }
}

}  // namespace

int main() {
  PrintEntries(true);
  // The font and the glow follow the catalogue.
  Print(FontAtlasFile);
  Print(FontMetricsFile);
  Print(BlurFile);
  std::printf("\n");
  PrintEntries(false);
  return 0;
}
