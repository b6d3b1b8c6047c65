// Draws every picture of the game's catalogue into the Data folder given as
// the only argument, plus the program icon.
#include <cstdio>
#include <exception>
#include <set>
#include <string>

#include "gfx/catalogue.h"
#include "tools/pictures/canvas.h"
#include "tools/pictures/pictures.h"

namespace {

Picture Draw(const CatalogueEntry& e) {
  switch (e.array) {
    case TextureArray::PlayerFrames:
      return PlayerPicture(e.index / PlayerStripFrames, e.index % PlayerStripFrames);
    case TextureArray::MenuTextures:
      if (e.index == 5) return LoadingPicture();
      break;
    default:
      break;
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DATA_DIR\n", argv[0]);
    return 2;
  }
  const std::string dataDir = argv[1];
  try {
    std::set<std::string> written;
    for (const CatalogueEntry& e : Catalogue()) {
      if (!written.insert(e.colour).second) continue;
      Picture pic = Draw(e);
      if (!pic) continue;
      WritePicture(*pic, dataDir, e.colour, e.alpha);
    }
    Picture icon = Icon();
    WritePicture(*icon, dataDir, "Data\\icon.bmp", "");
    WritePng(*icon, OutputPath(dataDir, "Data\\icon.png"));
  } catch (const std::exception& ex) {
    std::fprintf(stderr, "pictures: %s\n", ex.what());
    return 1;
  }
  return 0;
}
