#include "gfx/assets_menus.h"

#include "gfx/texture_arrays.h"

bool DrawnBeforePlay(const CatalogueEntry& entry) {
  const int i = entry.index;
  switch (entry.array) {
    case TextureArray::MenuTextures:
      // The menu background in quarters, its ghost, the loading picture, the
      // foreground, the panel with the main menu's, the continue choice's,
      // the game menu's and the options' overlays, and the game menu's
      // medals; the heads-up panels, the training's panels, the pause menu
      // and the chapter results come with play.
      return (i >= MenuQuarterTopLeft && i <= LoadingPicture) || (i >= MenuForeground && i <= OptionsOverlay) ||
             (i >= MedalPicture(1) && i <= MedalPicture(3));
    case TextureArray::OptionTextures: return i == SettingsOverlay || i == KeysOverlay || i == MoreOptionsPicture;
    // The volume sliders' knob.
    case TextureArray::DigitTextures: return i == 0;
    // The hover highlight and the glow of the menu's ghosts.
    case TextureArray::BlurTexture: return true;
    // The ghosts that rise over the menu background, one frame each.
    case TextureArray::HorrorFrames: return i == 32;
    case TextureArray::SoulFrames: return i == 35;
    case TextureArray::GhostFrames: return i == 32;
    case TextureArray::PhantomFrames: return i == 7;
    default: return false;
  }
}
