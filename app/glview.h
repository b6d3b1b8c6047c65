#pragma once
#include "platform/platform.h"

// The main window. The platform's event loop calls one handler per message;
// the first activation runs the start-up, every timer tick and paint runs a
// frame, and the shut-down runs once whichever way the window ends.
class GLview : public WindowEvents {
 public:
  GLview() = default;
  ~GLview() override;

  void OnInitDialog() override;
  void OnShowWindow(bool shown) override;
  void OnActivate(int state) override;
  void OnPaint() override;
  void OnTimer() override;
  void OnClose() override;
  void OnDestroy() override;
  void OnSize(uint32_t width, uint32_t height) override;
  void OnKeyDown(int virtualKey) override;
  void OnKeyUp(int virtualKey) override;
  void OnSysKeyDown(int virtualKey) override;
  void OnSysKeyUp(int virtualKey) override;
  void OnLButtonDown() override;
  void OnLButtonUp() override;
  void OnRButtonDown() override;
  void OnMouseMove() override;

  // Enter: nothing, Enter never closes the window.
  void OnOK();
  // Escape: ends the program from the main menu only.
  void OnCancel();

  void Startup();
  void Shutdown();
  bool StartupFinished() const { return startupFinished_; }

 private:
  void PaintFrame();

  bool startupRan_ = false;
  bool startupFinished_ = false;
  bool hasContext_ = false;
};

// Set at the first activation.
extern GLview* MainWindow;

constexpr const char* MessageCaption = "Application message:";
constexpr const char* DisplayModeMessage = "Видеорежим установить не получилось, извините...";
constexpr const char* NoContextMessage = "Не удалось создать контекст OpenGL.";
constexpr const char* IconPath = "Data\\icon.bmp";
constexpr const char* LoadingPicturePath = "Data\\Menu\\Loading.bmp";

// ScaleX, ScaleY, TileSize, TilesX and TilesY from ScreenWidth and ScreenHeight.
void ComputeScreenMetrics();
