#include <GL/gl.h>

#include "gfx/draw.h"

namespace {

class GlBackend : public DrawBackend {
 public:
  void SetColour(float r, float g, float b, float a) override { glColor4f(r, g, b, a); }
  void Clear() override { glClear(GL_COLOR_BUFFER_BIT); }

  void FillPolygon(const float* xy, int count) override {
    glBegin(GL_POLYGON);
    for (int i = 0; i < count; ++i) glVertex2f(xy[2 * i], xy[2 * i + 1]);
    glEnd();
  }

  void TexturedQuad(float x, float y, float w, float h) override {
    glBegin(GL_QUADS);
    glTexCoord2f(0, 1);
    glVertex3f(x, y, 0);
    glTexCoord2f(1, 1);
    glVertex3f(x + w, y, 0);
    glTexCoord2f(1, 0);
    glVertex3f(x + w, y + h, 0);
    glTexCoord2f(0, 0);
    glVertex3f(x, y + h, 0);
    glEnd();
  }

  void SetTexturing(bool on) override { Toggle(GL_TEXTURE_2D, on); }

  void SetAlphaTest(bool on) override {
    if (on) glAlphaFunc(GL_GEQUAL, 0.05f);
    Toggle(GL_ALPHA_TEST, on);
  }

  void SetBlending(bool on) override {
    if (on) glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Toggle(GL_BLEND, on);
  }

  void SetFastHints() override {
    glHint(GL_FOG_HINT, GL_FASTEST);
    glHint(GL_LINE_SMOOTH_HINT, GL_FASTEST);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_FASTEST);
    glHint(GL_POINT_SMOOTH_HINT, GL_FASTEST);
    glHint(GL_POLYGON_SMOOTH_HINT, GL_FASTEST);
  }

  uint32_t CreateTexture() override {
    GLuint name = 0;
    glGenTextures(1, &name);
    return name;
  }

  void DeleteTexture(uint32_t name) override {
    GLuint n = name;
    glDeleteTextures(1, &n);
  }

  void BindTexture(uint32_t name) override { glBindTexture(GL_TEXTURE_2D, name); }

  void SetTextureMode(bool smooth) override {
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, smooth ? GL_MODULATE : GL_REPLACE);
    GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  }

  void SetTextureClamp() override {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
  }

  void UploadTexture(uint32_t width, uint32_t height, bool rgba, const uint8_t* pixels) override {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, rgba ? GL_RGBA8 : GL_RGB8, GLsizei(width), GLsizei(height), 0,
                 rgba ? GL_RGBA : GL_RGB, GL_UNSIGNED_BYTE, pixels);
  }

  void CopyScreenToTexture(int x, int y, int width, int height) override {
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, x, y, width, height, 0);
  }

  void SetBaseState(int viewportWidth, int viewportHeight) override {
    glClearColor(0, 0, 0, 0);
    glShadeModel(GL_FLAT);
    glDisable(GL_NORMALIZE);
    glDisable(GL_DEPTH_TEST);
    glViewport(0, 0, viewportWidth, viewportHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 800, 600, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
  }

  void Flush() override { glFlush(); }

  void ReadPixels(int x, int y, int width, int height, uint8_t* rgba) override {
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  }

 private:
  static void Toggle(GLenum cap, bool on) {
    if (on)
      glEnable(cap);
    else
      glDisable(cap);
  }
};

}  // namespace

DrawBackend& OpenGlBackend() {
  // Never destroyed: textures delete their names during exit, after other
  // statics may already be gone.
  static GlBackend* backend = new GlBackend;
  return *backend;
}
