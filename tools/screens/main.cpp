// Writes the screens whose hints name the controller's buttons, 800 pixels tall
// as a handheld of 1280 x 800 shows the 4:3 picture, for each kind of controller the hints tell
// apart: pad_hint_shots <folder> <ru|en>, run in the build folder (Data/
// beside it). Each picture is <folder>/<name>.ppm.
#include <cstdio>
#include <string>
#include <vector>

#include "core/input_device.h"
#include "core/screen_info.h"
#include "game/editor_screen.h"
#include "game/key_binding.h"
#include "game/level_flow.h"
#include "game/options_pages.h"
#include "game/still_picture.h"
#include "gfx/draw.h"
#include "platform/language.h"
#include "platform/pad.h"
#include "platform/sdl_platform.h"
#include "save/progress.h"
#include "testkit/fake_platform.h"
#include "testkit/simulation.h"
#include "world/level.h"

namespace {

constexpr int Width = 1066;
constexpr int Height = 800;

bool WritePpm(const std::string& path) {
  std::vector<uint8_t> rgba(size_t(Width) * Height * 4);
  Draw().ReadPixels(0, 0, Width, Height, rgba.data());
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  std::fprintf(file, "P6\n%d %d\n255\n", Width, Height);
  // OpenGL's rows run from the bottom up.
  for (int y = Height - 1; y >= 0; --y)
    for (int x = 0; x < Width; ++x) std::fwrite(&rgba[(size_t(y) * Width + size_t(x)) * 4], 1, 3, file);
  return std::fclose(file) == 0;
}

// Draws the screen as it stands, as the controller's last press left it.
bool Shot(Simulation& sim, const std::string& folder, const std::string& name) {
  LastInputDevice = InputDevice::Pad;
  RedrawPicture();
  sim.Step();
  RedrawPicture();
  sim.Step();
  const bool written = WritePpm(folder + "/" + name + ".ppm");
  if (!written) std::fprintf(stderr, "pad_hint_shots: %s/%s.ppm could not be written\n", folder.c_str(), name.c_str());
  return written;
}

void Show(uint32_t screen) {
  GameState = screen;
  NextState = 0;
  Fade = 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: pad_hint_shots <folder> <ru|en>\n");
    return 2;
  }
  const std::string folder = argv[1];
  SdlPlatform window;
  if (!window.Init() || !window.OpenWindow(Width, Height) || !window.CreateGLContext()) {
    std::fprintf(stderr, "pad_hint_shots: no OpenGL context\n");
    return 1;
  }
  Language = std::string(argv[2]) == "en" ? GameLanguage::English : GameLanguage::Russian;
  Simulation sim(SimulationSetup{33, Width, Height, SimulationDrawing::OpenGl});
  sim.Boot();
  bool written = true;

  // The training's first and third panels, with a PlayStation controller.
  sim.Platform().padKind = pad::Kind::PlayStation;
  sim.StartLevel(0, 9);
  Player* her = sim.PlayingPlayer();
  if (her == nullptr) return 1;
  her->x = 100;
  her->y = 500;
  written = Shot(sim, folder, "pad-training-walk") && written;
  her->y = 100;
  CurrentLevel->foesLeft = 6;
  written = Shot(sim, folder, "pad-training-throw") && written;

  // The keys page from the pause menu, the controller's slot chosen on the
  // throw's row, with an Xbox controller.
  sim.Platform().padKind = pad::Kind::Xbox;
  Show(StatePauseOptions);
  ShownOptionsPage = OptionsPage::Keys;
  KeysPage.slot = PadSlot;
  written = Shot(sim, folder, "pad-keys") && written;

  // The chapter's result and the editor's bar, with a Nintendo controller.
  sim.Platform().padKind = pad::Kind::Nintendo;
  ShownOptionsPage = OptionsPage::Sound;
  ChapterProgress[0].lastMedal = 2;
  ChapterProgress[0].lastCharges = 6;
  ChapterProgress[0].bestCharges = 6;
  LevelNumber = 10;
  Show(StateChapterResult);
  written = Shot(sim, folder, "pad-chapter-result") && written;
  OpenEditor();
  Show(StateEditor);
  written = Shot(sim, folder, "pad-editor") && written;
  return written ? 0 : 1;
}
