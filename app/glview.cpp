#include "app/glview.h"

#include "app/focus.h"
#include "app/pad_input.h"
#include "app/picture_place.h"
#include "core/config.h"
#include "core/settings.h"
#include "core/shutdown.h"
#include "game/dropped_file.h"
#include "game/fast_offer.h"
#include "game/frame.h"
#include "game/input.h"
#include "game/loading.h"
#include "game/mouse.h"
#include "game/run_state.h"
#include "game/still_picture.h"
#include "game/words.h"
#include "gfx/discard_backend.h"
#include "gfx/draw.h"
#include "gfx/texture.h"
#include "gfx/texture_arrays.h"
#include "platform/keys.h"
#include "save/progress.h"
#include "sound/sound.h"

GLview* MainWindow = nullptr;

namespace {
// The background cache has this many tile textures.
constexpr uint32_t MaxBackgroundTiles = 32;
}  // namespace

void ComputeScreenMetrics() {
  uint32_t width = ScreenWidth ? ScreenWidth : 1;
  uint32_t height = ScreenHeight ? ScreenHeight : 1;
  ScaleX = float(ScreenWidth) / 800.0f;
  ScaleY = float(ScreenHeight) / 600.0f;
  // Screens that would need more tiles than the cache holds get larger tiles.
  TileSize = 512;
  while (((width - 1) / TileSize + 1) * ((height - 1) / TileSize + 1) > MaxBackgroundTiles) TileSize *= 2;
  TilesX = (width - 1) / TileSize + 1;
  TilesY = (height - 1) / TileSize + 1;
}

GLview::~GLview() {
  Shutdown();
  if (MainWindow == this) {
    MainWindow = nullptr;
    ShutdownSequence = nullptr;
  }
}

void GLview::OnInitDialog() { TheWindowShell().SetWindowIcon(IconPath); }

void GLview::OnShowWindow() {
  // Showing activates the window, then paints it: the first frame runs here.
  OnActivate(WindowActive);
  OnPaint();
}

void GLview::OnActivate(int state) {
  if (FirstActivation && state != WindowInactive && !startupRan_) Startup();
  if (startupFinished_ && !ShutdownDone) FocusChanged(state != WindowInactive);
  // A click activation starts frames like any other.
  if (state != WindowInactive && startupFinished_ && !ShutdownDone)
    TheWindowShell().StartFrameTimer();
  else
    TheWindowShell().StopFrameTimer();
}

// No frame runs before start-up has finished or after the shut-down.
// A paint is also the window asking for its picture again (an expose), so
// it is drawn even where nothing has changed.
void GLview::OnPaint() {
  RedrawPicture();
  if (!startupFinished_ || ShutdownDone) return;
  if (!TheWindowShell().RepaintUnseen()) {
    RunFrame();
    return;
  }
  // A repaint that will not be shown runs its frame as every other (the
  // clock, the music's steps) with nothing drawn.
  static DiscardingBackend unseen;
  DrawBackend& drawing = Draw();
  SetDrawBackend(&unseen);
  RunFrame();
  SetDrawBackend(&drawing);
}

void GLview::OnTimer() {
  if (!startupFinished_ || ShutdownDone) return;
  RunFrame();
  WatchFrameTime();
}

// A close request ends the program in every state.
void GLview::OnClose() {
  Shutdown();
  ThePlatform().EndDialog(0);
}

void GLview::OnDestroy() { Shutdown(); }

// Alt+Enter and resizing the window change its size: the picture, the
// pointer scale, the viewport and the background tiles follow it.
void GLview::OnSize(uint32_t width, uint32_t height) {
  if (!startupFinished_ || ShutdownDone || width == 0 || height == 0) return;
  PlacePicture({width, height}, TheWindowShell().DrawableSize(), Config.aspect);
  SetAlphaState();
  Settings.rebuildBackground = 1;
  RedrawPicture();
}

void GLview::OnKeyDown(int virtualKey) {
  if (virtualKey == vk::Return) OnOK();
  if (virtualKey == vk::Escape) OnCancel();
  ::OnKeyDown(virtualKey);
}

void GLview::OnKeyUp(int virtualKey) { ::OnKeyUp(virtualKey); }

void GLview::OnSysKeyDown(int) {}

void GLview::OnSysKeyUp(int virtualKey) {
  if (virtualKey != vk::Return) return;
  // For this run only; the options' choice is the one written down.
  TheWindowShell().ToggleFullscreen();
  windowFullscreen_ = !windowFullscreen_;
  Config.fullscreen = windowFullscreen_;
}

void GLview::ApplyDisplay() {
  if (!startupFinished_ || ShutdownDone) return;
  WindowShell& shell = TheWindowShell();
  if (windowFullscreen_ != Config.fullscreen) {
    shell.ToggleFullscreen();
    windowFullscreen_ = Config.fullscreen;
  }
  const WindowSize size = shell.GetWindowSize();
  OnSize(size.width, size.height);
}

void GLview::FullscreenChanged(bool fullscreen) { windowFullscreen_ = Config.fullscreen = fullscreen; }

void GLview::OnLButtonDown() { ::OnLeftButtonDown(); }
void GLview::OnLButtonUp() { ::OnLeftButtonUp(); }
void GLview::OnRButtonDown() { ::OnRightButtonDown(); }
void GLview::OnMouseMove() { ::OnMouseMove(); }
void GLview::OnPadButtonDown(int button) { PadButtonDown(button); }
void GLview::OnPadButtonUp(int button) { PadButtonUp(button); }
void GLview::OnTap() { ::OnTap(); }

// A replay's drop has no file: what it brought is not in the recording.
void GLview::OnDropFile() {
  const std::string path = TheWindowShell().DroppedFile();
  if (path.empty() || !startupFinished_ || ShutdownDone) return;
  if (!TakesFilesNow()) {
    ThePlatform().ShowMessageBox(Tr("Custom levels"), Tr("Files are taken on the menus, not in a level"));
    return;
  }
  TakeDroppedFile(path.c_str());
}

void GLview::OnOK() {}

void GLview::OnCancel() {
  if (GameState != StateMainMenu || !ThePlatform().CanExit()) return;
  Shutdown();
  ThePlatform().EndDialog(0);
}

void GLview::Startup() {
  startupRan_ = true;
  Platform& platform = ThePlatform();
  WindowShell& shell = TheWindowShell();
  MainWindow = this;
  ShutdownSequence = [] {
    if (MainWindow != nullptr) MainWindow->Shutdown();
  };
  ApplyDisplaySettings = [] {
    if (MainWindow != nullptr) MainWindow->ApplyDisplay();
  };
  ResetRunState();
  // A missing or damaged save file leaves the defaults.
  ReadSaveFile();
  // The pixel format (double-buffered, depths left to the system) is part of
  // the window the platform made.
  // A display that refused 800x600 once is not asked again (nor the message
  // shown) until the player chooses smooth graphics again.
  if (Settings.smoothGraphics) StoredConfig.no800x600Mode = Config.no800x600Mode = false;
  if (!Settings.smoothGraphics && !Config.no800x600Mode && !shell.SetDisplayMode800x600()) {
    shell.StopFrameTimer();
    platform.ShowMessageBox(MessageCaption, DisplayModeMessage);
    shell.StartFrameTimer();
    StoredConfig.no800x600Mode = Config.no800x600Mode = true;
    SaveConfigIfChanged();
  }
  WindowSize screen = shell.PlaceWindowOverScreen();
  windowFullscreen_ = Config.fullscreen;
  if (!Config.fullscreen) {
    shell.ToggleFullscreen();
    screen = shell.GetWindowSize();
  }
  if (!shell.CreateGLContext()) {
    shell.StopFrameTimer();
    platform.ShowMessageBox(MessageCaption, NoContextMessage);
    platform.EndDialog(1);
    return;
  }
  hasContext_ = true;
  MeasurePicture(screen, shell.DrawableSize(), Config.aspect);
  StartSound();
  SetPictureViewport();
  FinishStartup();
  startupFinished_ = true;
}

// The display is gone: of the shut-down only the save can still be done.
void GLview::SaveWithoutDisplay() {
  if (!startupRan_ || ShutdownDone) return;
  ShutdownDone = true;
  SaveProgress();
}

void GLview::Shutdown() {
  if (ShutdownDone) return;
  ShutdownDone = true;
  TheWindowShell().StopFrameTimer();
  SaveProgress();
  if (Settings.smoothGraphics) StoredConfig.no800x600Mode = false;
  SaveConfigIfChanged();
  if (hasContext_) TheWindowShell().DeleteGLContext();
  hasContext_ = false;
}
