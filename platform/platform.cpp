/*
 * Keeps the platform and the window shell in use as two pointers, both set by SetPlatform. One
 * headless object serves as both at the start, and as the shell whenever the installed platform is
 * not one, so the two accessors have an object to return. The default ways to give and bring a
 * player's file work directly on files by name.
 */
#include "platform/platform.h"

#include <chrono>
#include <cstdio>

#include "platform/small_file.h"
#include "platform/window_shell.h"

namespace {

// Stands in until a real platform is installed (tools, benchmarks, tests that
// never open a window).
class HeadlessPlatform : public Platform, public WindowShell {
 public:
  uint32_t Ticks() override {
    auto since = std::chrono::steady_clock::now().time_since_epoch();
    // The cast keeps the low 32 bits, so the count wraps after about 49.7 days; unsigned
    // subtraction still gives the right time between two calls across a wrap.
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
  }
  bool AsyncKeyState(int) override { return false; }
  void PointerPosition(int& x, int& y) override { x = y = 0; }
  void ShowMessageBox(const char* caption, const char* text) override {
    std::fprintf(stderr, "%s %s\n", caption, text);
  }
  void Present() override {}
  void RequestRepaint() override {}
  bool SetDisplayMode800x600() override { return false; }
  WindowSize GetWindowSize() override { return {800, 600}; }
  WindowSize PlaceWindowOverScreen() override { return {800, 600}; }
  WindowSize DrawableSize() override { return {800, 600}; }
  bool CreateGLContext() override { return false; }
  void DeleteGLContext() override {}
  void SetWindowIcon(const char*) override {}
  void StartFrameTimer() override {}
  void StopFrameTimer() override {}
  void EndDialog(int) override {}
  void ToggleFullscreen() override {}
};

HeadlessPlatform headless;
Platform* current = &headless;
WindowShell* currentShell = &headless;

}  // namespace

bool Platform::GivePlayerFile(const char* name, std::string_view text) { return RewriteTextFile(name, text); }

// Finishes at once and so does not answer Later; any status besides Read and Missing counts as
// Unreadable.
BroughtFile Platform::BringPlayerFile(const char* name, size_t limit, std::string& text) {
  const FileReadResult result = ReadFileStart(name, limit, text);
  if (result.status == FileReadStatus::Missing) return BroughtFile::Missing;
  return result.status == FileReadStatus::Read ? BroughtFile::Read : BroughtFile::Unreadable;
}

Platform& ThePlatform() { return *current; }

WindowShell& TheWindowShell() { return *currentShell; }

void SetPlatform(Platform* platform) {
  // Null brings the headless platform back. The pointer is kept but not owned, so the platform
  // must outlive its use here.
  current = platform ? platform : &headless;
  // Platform and WindowShell are unrelated bases, so only a dynamic cast can find the shell within
  // the same object.
  auto* shell = dynamic_cast<WindowShell*>(current);
  currentShell = shell ? shell : &headless;
}
