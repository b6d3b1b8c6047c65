/*
 * Draws the framed panel of whichever menu screen is current. The screen's panel kind picks a
 * words picture to lay over the common frame, and live state such as volumes, graphics mode and
 * best medals is then drawn on top, so the order of the calls is the stacking order. The options
 * kind branches once more by page. The helpers share the current drawing colour and the texturing
 * switch, so each one depends on what the call before it left set.
 */
#include "core/screen_info.h"
#include "core/settings.h"
#include "game/assists_page.h"
#include "game/dialog_lines.h"
#include "game/frame.h"
#include "game/options_pages.h"
#include "game/packs_screen.h"
#include "game/screens.h"
#include "game/times_screen.h"
#include "gfx/draw.h"
#include "gfx/menu_layout.h"
#include "gfx/texture.h"
#include "gfx/texture_arrays.h"
#include "save/progress.h"
#include "sound/sound.h"

namespace {

void DrawOverlay(Texture& overlay) { DrawWordsPicture(overlay, OverlayLeft, OverlayTop, OverlaySize, OverlaySize); }

// The slider knobs sit 215 units apart from silent to full.
void DrawKnobs() {
  // The volume runs from 0 to 1, so the knob's x runs from 350 to 565; at 0.4 it is 350 + 86 =
  // 436.
  DrawTexture(DigitTextures[0], 350 + 215 * EffectsVolume, 195, 10, 40);
  DrawTexture(DigitTextures[0], 350 + 215 * MusicVolume, 250, 10, 40);
}

// The chosen graphics mode: a filled diamond in the round button of its row.
void DrawGraphicsMark() {
  // The diamond is plain colour, so texturing goes off for it and must come back on for the
  // pictures that follow.
  const float x = 270;
  const float y = Settings.smoothGraphics ? 375 : 425;
  SetTexturing(false);
  FillQuad(x, y - 5, x + 5, y, x, y + 5, x - 5, y);
  SetTexturing(true);
}

void DrawBestMedals() {
  SetWhite();
  for (int c = 0; c < ChapterCount; ++c) {
    // A value outside 1 to 3 draws nothing, which also keeps it from choosing a picture. Rows are
    // 50 apart: the third chapter's medal lies at 350.
    const int32_t medal = ChapterProgress[c].bestMedal;
    if (medal >= 1 && medal <= 3) DrawTexture(MenuTextures[MedalPicture(medal)], 500, 250 + 50.0f * c, 45, 45);
  }
}

void DrawOptions() {
  switch (CurrentOptionsPage()) {
    case OptionsPage::Sound: {
      DrawOverlay(MenuTextures[OptionsOverlay]);
      DrawKnobs();
      DrawGraphicsMark();
      // The place is held relative to the overlay; OnScreen moves it to screen units, and the
      // picture wants a width and height instead of right and bottom edges.
      const MenuPlace more = OnScreen(MoreOptionsPlace);
      DrawWordsPicture(OptionTextures[MoreOptionsPicture], more.left, more.top, more.right - more.left,
                       more.bottom - more.top);
      break;
    }
    case OptionsPage::Settings:
      DrawOverlay(OptionTextures[SettingsOverlay]);
      DrawOptionsPage();
      break;
    case OptionsPage::Keys:
      DrawOverlay(OptionTextures[KeysOverlay]);
      DrawOptionsPage();
      break;
    case OptionsPage::Assists: DrawAssistsPage(); break;
  }
}

// Over the main menu the main menu's own items take no click while another
// panel is open: they are shown dimmed, in both graphics modes.
void DimMainMenuItems() {
  // Elsewhere there are no main menu items behind the panel to dim.
  if (!ShowsMenuBackground(GameState)) return;
  SetTexturing(false);
  SetAlphaTest(false);
  SetBlending(true);
  SetColour(0, 0, 0, InactiveItemsShade);
  FillRect(MainPlaque.left, MainPlaque.top, MainPlaque.right, MainPlaque.bottom);
  SetTexturing(true);
}

}  // namespace

void DrawMenuPanel() {
  DimMainMenuItems();
  // The dimming leaves its dark shade as the current colour, which would tint the panel.
  SetWhite();
  DrawTexture(MenuTextures[MenuPanel], 200, 100, 400, 400);
  // The gold stays current for the words pictures, knobs and marks below; a helper that needs
  // another colour sets it itself.
  SetColour(1, 0.9f, 0.1f, 1);
  switch (ScreenInfoOf(GameState).panel) {
    case PanelKind::Options: DrawOptions(); break;
    case PanelKind::Continue:
      DrawOverlay(MenuTextures[ContinueOverlay]);
      DrawContinueNotes();
      break;
    case PanelKind::GameMenu:
      DrawOverlay(MenuTextures[GameMenuOverlay]);
      DrawBestMedals();
      DrawGameTimesItem();
      break;
    case PanelKind::Pause: DrawOverlay(MenuTextures[PauseOverlay]); break;
    case PanelKind::LeaveLevel:
      DrawOverlay(MenuTextures[ExitOverlay]);
      DrawLeaveLine();
      break;
    case PanelKind::Packs: DrawPacksPanel(); break;
    case PanelKind::DeletePack: DrawDeletePackPanel(); break;
    case PanelKind::Times: DrawTimesPanel(); break;
    case PanelKind::None: break;
  }
  SetWhite();
}
