#include <map>
#include <set>

#include "game/options_pages.h"
#include "gfx/assets_menus.h"
#include "tests/menus/screen_fixture.h"

namespace {

// The browser loads only the pictures DrawnBeforePlay names before its menu
// shows: every picture the loading screen and the menus draw must be one of
// them, or it is missing there until the play's pictures are in.
class MenuPicturesTest : public ScreenTest {
 protected:
  // What each texture name stands for, after NameAllTextures.
  std::map<uint32_t, std::string> late_;
  std::set<std::string> drawnLate_;

  void SetUp() override {
    ScreenTest::SetUp();
    NameAllTextures();
    for (int kind = 0; kind < TextureArrayKinds; ++kind) {
      const auto array = static_cast<TextureArray>(kind);
      TextureSpan span = TextureArrayOf(array);
      for (int i = 0; i < span.capacity; ++i) {
        const CatalogueEntry* entry = CatalogueEntryAt(CatalogueNumber(array, i));
        if (entry == nullptr || !DrawnBeforePlay(*entry))
          late_[span.textures[i].glName] = std::string(TextureArrayName(array)) + "[" + std::to_string(i) + "]";
      }
    }
  }

  // Frames with the pointer on a grid over the whole screen, so that every
  // item's highlight shows, noting each put-off picture drawn.
  void Look(int frames = 1) {
    for (float y = 0; y <= 600; y += 25) {
      for (float x = 0; x <= 800; x += 25) {
        PointAt(x, y);
        for (int f = 0; f < frames; ++f) {
          Frame();
          Note();
        }
      }
    }
  }
  void Note() {
    for (const auto& call : recorder->Of(DrawRecorder::Op::TexturedQuad)) {
      auto found = late_.find(call.state.boundTexture);
      if (found != late_.end()) drawnLate_.insert(found->second);
    }
    recorder->calls.clear();
  }
};

TEST_F(MenuPicturesTest, TheLoadingScreenAndTheMenusDrawOnlyThePicturesLoadedFirst) {
  GameState = StateLoading;
  Look();
  for (int medal = 1; medal <= 3; ++medal) ChapterProgress[medal - 1].bestMedal = medal;
  for (uint32_t screen = StateMainMenu; screen < StateChapterResult; ++screen) {
    GameState = screen;
    Look();
  }
  for (OptionsPage page : {OptionsPage::Sound, OptionsPage::Settings, OptionsPage::Keys}) {
    GameState = StateOptions;
    ShownOptionsPage = page;
    Look();
  }
  // The ghosts that rise over the menu background now and then, each in
  // its turn: about 2000 frame units apart at most.
  GameState = StateMainMenu;
  for (int i = 0; i < 3000; ++i) {
    Frame(66);
    Note();
  }
  EXPECT_TRUE(drawnLate_.empty()) << "drawn before play but loaded after the menu: "
                                  << ::testing::PrintToString(drawnLate_);
}

}  // namespace
