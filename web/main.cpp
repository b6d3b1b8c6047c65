// The browser build's program: the same main window on the page's canvas.
// main returns once the first frame has run; the browser then keeps calling
// the frames, so the objects live for the whole page.
#include "app/glview.h"
#include "platform/web/web_platform.h"

int main() {
  static WebPlatform platform;
  static GLview view;
  SetPlatform(&platform);
  platform.RunDialog(view);
  return 0;
}
