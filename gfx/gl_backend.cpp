#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "gfx/draw.h"

namespace {

class GlBackend : public DrawBackend {
 public:
  void SetColour(float r, float g, float b, float a) override { glColor4f(r, g, b, a); }
  void Clear() override {
    Uncut();
    glClear(GL_COLOR_BUFFER_BIT);
  }

  void FillPolygon(const float* xy, int count) override {
    Uncut();
    glBegin(GL_POLYGON);
    for (int i = 0; i < count; ++i) glVertex2f(xy[2 * i], xy[2 * i + 1]);
    glEnd();
  }

  // A software renderer pays for every covered pixel, empty or not, so the
  // quad is cut by a scissor box round the piece that shows the picture's
  // content. The quad itself stays whole, so every pixel drawn gets exactly
  // the texture coordinate it would get without the cut.
  void TexturedQuad(float x, float y, float w, float h, const TexturePart& part) override {
    if (part.u0 >= part.u1 || part.v0 >= part.v1) return;
    CutTo(x + w * part.u0, x + w * part.u1, y + h * (1 - part.v1), y + h * (1 - part.v0));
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

  void SetTexturing(bool on) override { Toggle(GL_TEXTURE_2D, texturing_, on); }

  void SetAlphaTest(bool on) override {
    if (on && !alphaFuncSet_) {
      glAlphaFunc(GL_GEQUAL, 0.05f);
      alphaFuncSet_ = true;
    }
    Toggle(GL_ALPHA_TEST, alphaTest_, on);
  }

  void SetBlending(bool on) override {
    if (on && !blendFuncSet_) {
      glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      blendFuncSet_ = true;
    }
    Toggle(GL_BLEND, blending_, on);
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
    // The name may come back for another picture.
    if (name < filters_.size()) filters_[name] = Unknown;
    if (name == bound_) bound_ = Unknown;
  }

  void BindTexture(uint32_t name) override {
    if (name == bound_) return;
    glBindTexture(GL_TEXTURE_2D, name);
    bound_ = name;
  }

  void SetTextureMode(bool smooth, bool linear) override {
    const GLint mode = smooth ? GL_MODULATE : GL_REPLACE;
    if (mode != envMode_) {
      glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, mode);
      envMode_ = mode;
    }
    // The filter belongs to the bound texture, so it is remembered for each.
    const GLint filter = linear ? GL_LINEAR : GL_NEAREST;
    GLint* known = bound_ < MaxRememberedName ? &FilterOf(bound_) : nullptr;
    if (known != nullptr && *known == filter) return;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    if (known != nullptr) *known = filter;
  }

  void SetTextureClamp(bool toEdge) override {
    const GLint wrap = toEdge ? GL_CLAMP_TO_EDGE : GL_CLAMP;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  }

  void UploadTexture(uint32_t width, uint32_t height, bool rgba, const uint8_t* pixels) override {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, rgba ? GL_RGBA8 : GL_RGB8, GLsizei(width), GLsizei(height), 0,
                 rgba ? GL_RGBA : GL_RGB, GL_UNSIGNED_BYTE, pixels);
  }

  void CopyScreenToTexture(int x, int y, int width, int height) override {
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, originX_ + x, originY_ + y, width, height, 0);
  }

  void SetPicturePlacement(int left, int bottom, int width, int height, int surfaceWidth, int surfaceHeight) override {
    shown_ = {left, bottom, width, height};
    surfaceWidth_ = surfaceWidth;
    surfaceHeight_ = surfaceHeight;
    scaled_ = width != viewportWidth_ || height != viewportHeight_;
    originX_ = scaled_ ? 0 : left;
    originY_ = scaled_ ? 0 : bottom;
    glViewport(originX_, originY_, viewportWidth_, viewportHeight_);
    cut_ = true;
    Uncut();
  }

  void ClearBars() override {
    if (!PaintBars()) return;
    cut_ = true;
    Uncut();
  }

  void SetBaseState(int viewportWidth, int viewportHeight) override {
    viewportWidth_ = viewportWidth;
    viewportHeight_ = viewportHeight;
    originX_ = originY_ = 0;
    surfaceWidth_ = viewportWidth;
    surfaceHeight_ = viewportHeight;
    shown_ = {0, 0, viewportWidth, viewportHeight};
    scaled_ = false;
    Forget();
    // The scissor test stays on from here, so no draw has to switch it; a
    // box over the whole viewport cuts nothing.
    glEnable(GL_SCISSOR_TEST);
    cut_ = true;
    Uncut();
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

  void Flush() override {
    if (scaled_) ScaleUp();
    glFlush();
  }

  void ReadPixels(int x, int y, int width, int height, uint8_t* rgba) override {
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(originX_ + x, originY_ + y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  }

 private:
  int viewportWidth_ = 800;
  int viewportHeight_ = 600;
  int originX_ = 0;  // the viewport's lower-left corner on the surface
  int originY_ = 0;
  int surfaceWidth_ = 800;
  int surfaceHeight_ = 600;
  struct Box {
    int x = 0, y = 0, width = 800, height = 600;
  } shown_;              // where the picture shows, rows from the bottom
  bool scaled_ = false;  // drawn at the corner, smaller than it shows
  GLuint presentTexture_ = 0;
  static constexpr int PresentTextureSide = 1024;

  // Black outside the shown picture; false when there is no bar.
  bool PaintBars() {
    const int right = shown_.x + shown_.width;
    const int top = shown_.y + shown_.height;
    // Left and right bars, then the ones below and above.
    const int bars[4][4] = {{0, 0, shown_.x, surfaceHeight_},
                            {right, 0, surfaceWidth_ - right, surfaceHeight_},
                            {0, 0, surfaceWidth_, shown_.y},
                            {0, top, surfaceWidth_, surfaceHeight_ - top}};
    bool any = false;
    for (const auto& bar : bars) {
      if (bar[2] <= 0 || bar[3] <= 0) continue;
      Scissor(bar[0], bar[1], bar[2], bar[3]);
      glClear(GL_COLOR_BUFFER_BIT);
      any = true;
    }
    return any;
  }

  // Puts the frame drawn at the corner over the picture's place on the
  // surface: by a whole factor, every pixel repeated; otherwise filtered.
  void ScaleUp() {
    if (viewportWidth_ <= 0 || viewportHeight_ <= 0) return;
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    if (shown_.width % viewportWidth_ == 0 && shown_.height % viewportHeight_ == 0)
      Repeat(shown_.width / viewportWidth_, shown_.height / viewportHeight_);
    else
      Filter();
    glPopAttrib();
    // The attributes came back, but the present texture was bound meanwhile.
    Forget();
  }

  // Surface pixels, origin at the lower left, for raster positions and quads.
  void PixelProjection() {
    glViewport(0, 0, surfaceWidth_, surfaceHeight_);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, surfaceWidth_, 0, surfaceHeight_, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
  }

  void PopProjection() {
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
  }

  // A zoomed pixel copy: on a software renderer it costs less than copying
  // into a texture and drawing it, and nothing is filtered. The copy reads
  // the whole frame before it writes, so the picture may cover the corner.
  void Repeat(int factorX, int factorY) {
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glDisable(GL_ALPHA_TEST);
    glScissor(shown_.x, shown_.y, shown_.width, shown_.height);
    PixelProjection();
    glRasterPos2i(shown_.x, shown_.y);
    glPixelZoom(float(factorX), float(factorY));
    glCopyPixels(0, 0, viewportWidth_, viewportHeight_, GL_COLOR);
    PopProjection();
    PaintBars();
  }

  // Copies the frame into a texture and draws that, filtered, over the
  // picture's place.
  void Filter() {
    const int side = PresentTextureSide;
    if (viewportWidth_ > side || viewportHeight_ > side) return;
    if (presentTexture_ == 0) {
      glGenTextures(1, &presentTexture_);
      glBindTexture(GL_TEXTURE_2D, presentTexture_);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, side, side, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
    }
    glBindTexture(GL_TEXTURE_2D, presentTexture_);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, viewportWidth_, viewportHeight_);
    PaintBars();
    glScissor(shown_.x, shown_.y, shown_.width, shown_.height);
    PixelProjection();
    glDisable(GL_BLEND);
    glDisable(GL_ALPHA_TEST);
    glEnable(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    const float u = float(viewportWidth_) / side, v = float(viewportHeight_) / side;
    const float x0 = float(shown_.x), y0 = float(shown_.y);
    const float x1 = x0 + float(shown_.width), y1 = y0 + float(shown_.height);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2f(x0, y0);
    glTexCoord2f(u, 0);
    glVertex2f(x1, y0);
    glTexCoord2f(u, v);
    glVertex2f(x1, y1);
    glTexCoord2f(0, v);
    glVertex2f(x0, y1);
    glEnd();
    PopProjection();
  }
  bool cut_ = false;  // the scissor box is not the whole viewport

  // Scissors to the window pixels of the play-field rectangle between x0, x1
  // and y0, y1 (either order), grown by a pixel; the whole viewport when a
  // corner is not a finite number.
  void CutTo(float x0, float x1, float y0, float y1) {
    if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1)) {
      Uncut();
      return;
    }
    const float sx = viewportWidth_ / 800.0f, sy = viewportHeight_ / 600.0f;
    auto pixel = [](float v, int limit) { return int(std::clamp(v, -1.0f, float(limit) + 1)); };
    const int left = pixel(std::floor(std::min(x0, x1) * sx) - 1, viewportWidth_);
    const int right = pixel(std::ceil(std::max(x0, x1) * sx) + 1, viewportWidth_);
    // Window rows count from the bottom.
    const int bottom = pixel(std::floor(viewportHeight_ - std::max(y0, y1) * sy) - 1, viewportHeight_);
    const int top = pixel(std::ceil(viewportHeight_ - std::min(y0, y1) * sy) + 1, viewportHeight_);
    Scissor(originX_ + left, originY_ + bottom, right - left, top - bottom);
    cut_ = true;
  }

  void Uncut() {
    if (!cut_) return;
    Scissor(originX_, originY_, viewportWidth_, viewportHeight_);
    cut_ = false;
  }

  // The state last sent to OpenGL, so that a draw asking for what is already
  // set sends nothing: most draws of a frame share their modes.
  static constexpr uint32_t Unknown = 0xFFFFFFFFu;
  static constexpr uint32_t MaxRememberedName = 1u << 16;
  enum class Switch { Unknown, Off, On };
  Switch texturing_ = Switch::Unknown, alphaTest_ = Switch::Unknown, blending_ = Switch::Unknown;
  bool alphaFuncSet_ = false, blendFuncSet_ = false;
  GLint envMode_ = -1;
  uint32_t bound_ = Unknown;
  std::vector<GLint> filters_;  // by texture name; -1 for not known
  Box scissor_;
  bool scissorKnown_ = false;

  GLint& FilterOf(uint32_t name) {
    if (name >= filters_.size()) filters_.resize(size_t(name) + 1, -1);
    return filters_[name];
  }

  // After OpenGL was driven around the remembered state.
  void Forget() {
    texturing_ = alphaTest_ = blending_ = Switch::Unknown;
    alphaFuncSet_ = blendFuncSet_ = false;
    envMode_ = -1;
    bound_ = Unknown;
    scissorKnown_ = false;
    cut_ = true;
  }

  void Scissor(int x, int y, int width, int height) {
    if (scissorKnown_ && scissor_.x == x && scissor_.y == y && scissor_.width == width && scissor_.height == height)
      return;
    glScissor(x, y, width, height);
    scissor_ = {x, y, width, height};
    scissorKnown_ = true;
  }

  static void Toggle(GLenum cap, Switch& known, bool on) {
    const Switch wanted = on ? Switch::On : Switch::Off;
    if (known == wanted) return;
    if (on)
      glEnable(cap);
    else
      glDisable(cap);
    known = wanted;
  }
};

}  // namespace

DrawBackend& OpenGlBackend() {
  // Never destroyed: textures delete their names during exit, after other
  // statics may already be gone.
  static GlBackend* backend = new GlBackend;
  return *backend;
}
