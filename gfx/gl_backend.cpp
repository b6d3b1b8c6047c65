#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "gfx/draw.h"
#include "gfx/gl_glow_layer.h"
#include "gfx/kept_text.h"

namespace {

class GlBackend : public DrawBackend {
 public:
  void SetColour(float r, float g, float b, float a) override {
    glColor4f(r, g, b, a);
    colour_[0] = r, colour_[1] = g, colour_[2] = b, colour_[3] = a;
  }

  void Clear() override {
    DrawKeptInPlace(kept_.size());
    Uncut();
    glClear(GL_COLOR_BUFFER_BIT);
  }

  void FillPolygon(const float* xy, int count) override {
    if (!kept_.empty() && count > 0) BeforeFill(xy, count);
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
    const PixelBox cut = CutBox(x, y, w, h, part, {0, 0, viewportWidth_, viewportHeight_});
    if (keeping_) {
      kept_.back().quads.push_back({x, y, w, h, part});
      kept_.back().box = Union(kept_.back().box, cut);
      return;
    }
    DrawKeptInPlace(LinesUnder(kept_, cut));
    Scissor(originX_ + cut.left, originY_ + cut.bottom, cut.right - cut.left, cut.top - cut.bottom);
    cut_ = true;
    if (inLayer_) layerBox_ = Union(layerBox_, cut);
    // White takes nothing from the texel: the texel as it is costs a software
    // renderer less than the multiply and gives the same colour.
    const bool white = colour_[0] == 1 && colour_[1] == 1 && colour_[2] == 1 && colour_[3] == 1;
    const GLint mode = modulate_ && !white ? GL_MODULATE : GL_REPLACE;
    if (mode != envMode_) {
      glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, mode);
      envMode_ = mode;
    }
    Quad(x, y, w, h);
  }

  void BeginTextLine() override {
    if (!scaled_) return;
    keeping_ = true;
    KeptLine line;
    line.texture = bound_;
    std::copy(colour_, colour_ + 4, line.colour);
    kept_.push_back(std::move(line));
  }

  void EndTextLine() override {
    if (!keeping_) return;
    keeping_ = false;
    if (kept_.back().quads.empty()) kept_.pop_back();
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
    // A name comes back after a deletion, or in another context: the new
    // texture's filter is not what the old one had.
    if (name < filters_.size()) filters_[name] = Unknown;
    return name;
  }

  void DeleteTexture(uint32_t name) override {
    if (std::any_of(kept_.begin(), kept_.end(), [name](const KeptLine& line) { return line.texture == name; }))
      DrawKeptInPlace(kept_.size());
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
    modulate_ = smooth;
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

  void UploadBgraTexture(uint32_t width, uint32_t height, const uint8_t* pixels) override {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, GLsizei(width), GLsizei(height), 0, GL_BGRA, GL_UNSIGNED_BYTE, pixels);
  }

  void CopyScreenToTexture(int x, int y, int width, int height) override {
    DrawKeptInPlace(kept_.size());
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, originX_ + x, originY_ + y, width, height, 0);
  }

  void SetPicturePlacement(int left, int bottom, int width, int height, int surfaceWidth, int surfaceHeight) override {
    kept_.clear();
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
    // A frame drawn smaller than it shows paints its bars after the scale-up,
    // which covers the whole surface; a clear before it would be undone.
    if (scaled_ || !PaintBars()) return;
    cut_ = true;
    Uncut();
  }

  bool BeginGlowLayer() override {
    if (inLayer_) return false;
    // Lines kept back are drawn where they belong, in the frame.
    DrawKeptInPlace(kept_.size());
    const int width = (viewportWidth_ + 1) / 2, height = (viewportHeight_ + 1) / 2;
    if (!layer_.Bind(width, height)) return false;
    // Making the layer may have bound its texture.
    bound_ = Unknown;
    frame_ = {originX_, originY_, viewportWidth_, viewportHeight_};
    originX_ = originY_ = 0;
    viewportWidth_ = width;
    viewportHeight_ = height;
    glViewport(0, 0, width, height);
    // All of the texture, so that the filter finds nothing but clear texels
    // past the pixels in use.
    Scissor(0, 0, layer_.textureWidth(), layer_.textureHeight());
    glClear(GL_COLOR_BUFFER_BIT);
    cut_ = true;
    Uncut();
    inLayer_ = true;
    layerBox_ = {};
    return true;
  }

  void EndGlowLayer() override {
    if (!inLayer_) return;
    inLayer_ = false;
    DrawKeptInPlace(kept_.size());
    layer_.Unbind();
    originX_ = frame_.x;
    originY_ = frame_.y;
    viewportWidth_ = frame_.width;
    viewportHeight_ = frame_.height;
    glViewport(originX_, originY_, viewportWidth_, viewportHeight_);
    cut_ = true;
    Uncut();
    layerDrawn_ = true;
  }

  void DrawGlowLayer() override {
    if (inLayer_ || !layerDrawn_) return;
    layerDrawn_ = false;
    SetAlphaTest(false);
    SetBlending(true);
    SetTexturing(true);
    BindTexture(layer_.texture());
    // Each layer pixel doubled: the glows change by a level or so from one
    // layer pixel to the next, so the doubling shows no steps (5 of 255 at
    // most from the filter) and costs a software renderer a third of it.
    SetTextureMode(false, false);
    // The pixels in use fill the frame; the quad is the whole texture's,
    // with its lower-left corner at the frame's. Only the part the glows
    // reached is drawn.
    const float tw = float(layer_.textureWidth()), th = float(layer_.textureHeight());
    const float sx = tw / float(layer_.width()), sy = th / float(layer_.height());
    const TexturePart reached{float(std::max(layerBox_.left, 0)) / tw, float(std::max(layerBox_.bottom, 0)) / th,
                              float(std::min(layerBox_.right, layer_.width())) / tw,
                              float(std::min(layerBox_.top, layer_.height())) / th};
    TexturedQuad(0, 600 - 600 * sy, 800 * sx, 600 * sy, reached);
  }

  void SetBaseState(int viewportWidth, int viewportHeight) override {
    viewportWidth_ = viewportWidth;
    viewportHeight_ = viewportHeight;
    originX_ = originY_ = 0;
    surfaceWidth_ = viewportWidth;
    surfaceHeight_ = viewportHeight;
    shown_ = {0, 0, viewportWidth, viewportHeight};
    scaled_ = false;
    kept_.clear();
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
    if (scaled_) {
      ScaleUp();
      DrawKeptSharp();
    }
    glFlush();
  }

  void ReadPixels(int x, int y, int width, int height, uint8_t* rgba) override {
    DrawKeptInPlace(kept_.size());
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
  GlGlowLayer layer_;
  bool inLayer_ = false;     // the draws go into the glow layer
  bool layerDrawn_ = false;  // and have ended, not yet put over the frame
  Box frame_;                // the frame's viewport while they go there
  PixelBox layerBox_;        // the layer's pixels they reached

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
  // surface, every drawn pixel repeated: by a whole factor each is a block of
  // the same size, otherwise some columns and rows are repeated once more
  // than their neighbours. Nothing is filtered, so the picture keeps every
  // drawn pixel as sharp as it was drawn.
  void ScaleUp() {
    if (viewportWidth_ <= 0 || viewportHeight_ <= 0) return;
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    Repeat(float(shown_.width) / float(viewportWidth_), float(shown_.height) / float(viewportHeight_));
    glPopAttrib();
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
  void Repeat(float factorX, float factorY) {
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glDisable(GL_ALPHA_TEST);
    glScissor(shown_.x, shown_.y, shown_.width, shown_.height);
    PixelProjection();
    glRasterPos2i(shown_.x, shown_.y);
    glPixelZoom(factorX, factorY);
    glCopyPixels(0, 0, viewportWidth_, viewportHeight_, GL_COLOR);
    PopProjection();
    PaintBars();
  }

  bool cut_ = false;  // the scissor box is not the whole viewport

  // The drawn pixels of the play-field rectangle of a quad's part, in a
  // target of target.right x target.top pixels (from target.left,
  // target.bottom), grown by a pixel; the whole target when a corner is not a
  // finite number.
  static PixelBox CutBox(float x, float y, float w, float h, const TexturePart& part, const PixelBox& target) {
    const float x0 = x + w * part.u0, x1 = x + w * part.u1;
    const float y0 = y + h * (1 - part.v1), y1 = y + h * (1 - part.v0);
    const int width = target.right - target.left, height = target.top - target.bottom;
    if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1))
      return {target.left, target.bottom, target.right, target.top};
    const float sx = float(width) / 800.0f, sy = float(height) / 600.0f;
    auto pixel = [](float v, int limit) { return int(std::clamp(v, -1.0f, float(limit) + 1)); };
    const int left = pixel(std::floor(std::min(x0, x1) * sx) - 1, width);
    const int right = pixel(std::ceil(std::max(x0, x1) * sx) + 1, width);
    // Window rows count from the bottom.
    const int bottom = pixel(std::floor(float(height) - std::max(y0, y1) * sy) - 1, height);
    const int top = pixel(std::ceil(float(height) - std::min(y0, y1) * sy) + 1, height);
    return {target.left + left, target.bottom + bottom, target.left + right, target.bottom + top};
  }

  static void Quad(float x, float y, float w, float h) {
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

  // The lines of text kept back from this frame, first to last, and whether
  // the quads now drawn belong to the last of them.
  std::vector<KeptLine> kept_;
  bool keeping_ = false;
  float colour_[4] = {1, 1, 1, 1};

  // A fill over kept lines: a black one blended over them (a fade) darkens
  // those it covers whole; anything else has them drawn first.
  void BeforeFill(const float* xy, int count) {
    float x0 = xy[0], x1 = xy[0], y0 = xy[1], y1 = xy[1];
    for (int i = 1; i < count; ++i) {
      x0 = std::min(x0, xy[2 * i]), x1 = std::max(x1, xy[2 * i]);
      y0 = std::min(y0, xy[2 * i + 1]), y1 = std::max(y1, xy[2 * i + 1]);
    }
    const bool darkening = texturing_ == Switch::Off && blending_ == Switch::On && colour_[0] == 0 && colour_[1] == 0 &&
                           colour_[2] == 0 && std::isfinite(x0) && std::isfinite(x1) && std::isfinite(y0) &&
                           std::isfinite(y1) && IsRectangle(xy, count, x0, x1, y0, y1);
    if (!darkening) {
      DrawKeptInPlace(LinesUnder(kept_, CutBox(x0, y0, x1 - x0, y1 - y0, {}, {0, 0, viewportWidth_, viewportHeight_})));
      return;
    }
    DrawKeptInPlace(DarkenUnder(kept_, Covered(x0, x1, y0, y1), colour_[3]));
  }

  // The drawn pixels whose centres a rectangle covers; a side on the
  // viewport's edge or past it reaches as far as a cut box may.
  PixelBox Covered(float x0, float x1, float y0, float y1) const {
    const float sx = float(viewportWidth_) / 800.0f, sy = float(viewportHeight_) / 600.0f;
    const float h = float(viewportHeight_);
    PixelBox box{int(std::ceil(x0 * sx - 0.5f)), int(std::ceil(h - y1 * sy - 0.5f)),
                 int(std::floor(x1 * sx - 0.5f)) + 1, int(std::floor(h - y0 * sy - 0.5f)) + 1};
    if (box.left <= 0) box.left = -1;
    if (box.bottom <= 0) box.bottom = -1;
    if (box.right >= viewportWidth_) box.right = viewportWidth_ + 1;
    if (box.top >= viewportHeight_) box.top = viewportHeight_ + 1;
    return box;
  }

  // Whether the polygon is the axis-aligned rectangle of its bounds.
  static bool IsRectangle(const float* xy, int count, float x0, float x1, float y0, float y1) {
    if (count != 4) return false;
    for (int i = 0; i < 4; ++i) {
      const float x = xy[2 * i], y = xy[2 * i + 1];
      const float nx = xy[2 * ((i + 1) % 4)], ny = xy[2 * ((i + 1) % 4) + 1];
      if ((x != x0 && x != x1) || (y != y0 && y != y1) || (x != nx && y != ny)) return false;
    }
    return true;
  }

  // Draws the first count kept lines in their place in the drawn frame and
  // forgets them; the state the frame had comes back after.
  void DrawKeptInPlace(size_t count) {
    if (count == 0) return;
    DrawLines(count, {originX_, originY_, originX_ + viewportWidth_, originY_ + viewportHeight_});
    kept_.erase(kept_.begin(), kept_.begin() + std::ptrdiff_t(count));
  }

  // After the scale-up: every kept line over the shown picture at its size.
  void DrawKeptSharp() {
    if (kept_.empty()) return;
    DrawLines(kept_.size(), {shown_.x, shown_.y, shown_.x + shown_.width, shown_.y + shown_.height});
    kept_.clear();
  }

  // Lines in the target rectangle of the surface, with the state text is
  // drawn in, sent around the remembered state: the attributes are pushed
  // and popped, and the filter set on a texture is noted.
  void DrawLines(size_t count, const PixelBox& target) {
    glPushAttrib(GL_ENABLE_BIT | GL_TEXTURE_BIT | GL_COLOR_BUFFER_BIT | GL_CURRENT_BIT | GL_SCISSOR_BIT |
                 GL_VIEWPORT_BIT);
    glViewport(target.left, target.bottom, target.right - target.left, target.top - target.bottom);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_ALPHA_TEST);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    for (size_t i = 0; i < count && i < kept_.size(); ++i) {
      const KeptLine& line = kept_[i];
      glBindTexture(GL_TEXTURE_2D, line.texture);
      if (line.texture >= MaxRememberedName || FilterOf(line.texture) != GL_LINEAR) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        if (line.texture < MaxRememberedName) FilterOf(line.texture) = GL_LINEAR;
      }
      glColor4fv(line.colour);
      const PixelBox whole{0, 0, target.right - target.left, target.top - target.bottom};
      for (const GlyphQuad& q : line.quads) {
        const PixelBox cut = CutBox(q.x, q.y, q.w, q.h, q.part, whole);
        glScissor(target.left + cut.left, target.bottom + cut.bottom, cut.right - cut.left, cut.top - cut.bottom);
        Quad(q.x, q.y, q.w, q.h);
      }
    }
    glPopAttrib();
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
  GLint envMode_ = -1;  // sent; MODULATE is asked for by modulate_
  bool modulate_ = false;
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
