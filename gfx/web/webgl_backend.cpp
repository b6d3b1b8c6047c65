// The drawing backend of the browser build: WebGL 1 with one small shader
// that does what the fixed-function pipeline did for the game's quads.
#include "gfx/web/webgl_backend.h"

#include <GLES2/gl2.h>
#include <emscripten/html5.h>

#include <unordered_map>

#include "gfx/draw.h"

namespace {

// Maps x from 0..800 to -1..1 and y from 0..600 to 1..-1: (400, 150) becomes (0, 0.5). Positions
// stay in play-field units whatever the viewport's size, so the half-size glow layer needs no
// other coordinates.
constexpr const char* VertexShader = R"(
attribute vec2 position;
attribute vec2 texCoord;
varying vec2 uv;
void main() {
  // The 800x600 play field with y growing downward.
  gl_Position = vec4(position.x / 400.0 - 1.0, 1.0 - position.y / 300.0, 0.0, 1.0);
  uv = texCoord;
}
)";

// textured: 0 flat colour, 1 texture times colour (MODULATE), 2 the texture
// alone (REPLACE: its colour, and its alpha when it has one).
constexpr const char* FragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
varying vec2 uv;
uniform sampler2D picture;
uniform vec4 colour;
uniform int textured;
uniform bool pictureAlpha;
uniform bool alphaTest;
void main() {
  vec4 c = clamp(colour, 0.0, 1.0);
  if (textured != 0) {
    vec4 t = texture2D(picture, uv);
    if (textured == 1) c *= t;
    else c = vec4(t.rgb, pictureAlpha ? t.a : c.a);
  }
  if (alphaTest && c.a < 0.05) discard;
  gl_FragColor = c;
}
)";

GLuint Compile(GLenum type, const char* source) {
  GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  return shader;
}

// Keeps the drawing state in fields and hands it to the shader with each draw. Colour, texturing
// and alpha test are only stored by their setters, so they can be set before a context exists and
// survive a lost one; methods that touch GL first ask Ready(), and do nothing without a context.
// Polygons and quads both fill vertices_ and end in DrawFan.
class WebGlBackend : public DrawBackend {
 public:
  void SetColour(float r, float g, float b, float a) override {
    colour_[0] = r;
    colour_[1] = g;
    colour_[2] = b;
    colour_[3] = a;
  }

  void Clear() override {
    if (!Ready()) return;
    glClear(GL_COLOR_BUFFER_BIT);
  }

  // Drawn as a triangle fan around the first point, so the polygon should be convex. More than
  // MaxVertices points would overrun vertices_, so such a polygon is not drawn at all.
  void FillPolygon(const float* xy, int count) override {
    if (!Ready() || count < 3 || count > MaxVertices) return;
    // A textured polygon samples the texture at the last coordinate a quad
    // gave, (0, 0).
    for (int i = 0; i < count; ++i) {
      vertices_[4 * i] = xy[2 * i];
      vertices_[4 * i + 1] = xy[2 * i + 1];
      vertices_[4 * i + 2] = 0;
      vertices_[4 * i + 3] = 0;
    }
    DrawFan(count);
  }

  void TexturedQuad(float x, float y, float w, float h, const TexturePart& part) override {
    if (!Ready() || part.u0 >= part.u1 || part.v0 >= part.v1) return;
    // Only the part: the rest of the picture may hold other pictures (the
    // font's glyphs lie side by side on one atlas).
    const float left = x + w * part.u0, right = x + w * part.u1;
    // v runs upward in the texture while y runs downward on the screen, so v1 gives the top edge.
    // With y = 100, h = 40, v0 = 0.25 and v1 = 0.75, the quad spans 110 to 130.
    const float top = y + h * (1 - part.v1), bottom = y + h * (1 - part.v0);
    const float corners[16] = {left,  top,    part.u0, part.v1, right, top,    part.u1, part.v1,
                               right, bottom, part.u1, part.v0, left,  bottom, part.u0, part.v0};
    for (int i = 0; i < 16; ++i) vertices_[i] = corners[i];
    DrawFan(4);
  }

  void SetTexturing(bool on) override { texturing_ = on; }

  void SetAlphaTest(bool on) override { alphaTest_ = on; }

  void SetBlending(bool on) override {
    if (!Ready()) return;
    if (on) {
      // The source colour is added as it stands, so it has to be premultiplied: half-transparent
      // red is (0.5, 0, 0, 0.5). Alpha 0 with some colour adds pure light.
      glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      glEnable(GL_BLEND);
    } else {
      glDisable(GL_BLEND);
    }
  }

  // WebGL has no hints for these.
  void SetFastHints() override {}

  uint32_t CreateTexture() override {
    if (!Ready()) return 0;
    GLuint name = 0;
    glGenTextures(1, &name);
    return name;
  }

  void DeleteTexture(uint32_t name) override {
    if (!Ready()) return;
    GLuint n = name;
    glDeleteTextures(1, &n);
    // GL may give the same name to a later texture, which must not inherit this one's alpha flag.
    hasAlpha_.erase(name);
  }

  void BindTexture(uint32_t name) override {
    if (!Ready()) return;
    // Remembered because DrawFan and the uploads look up hasAlpha_ by the bound name.
    bound_ = name;
    glBindTexture(GL_TEXTURE_2D, name);
  }

  void SetTextureMode(bool smooth, bool linear) override {
    if (!Ready()) return;
    // modulate_ applies to every following draw, while the filters below belong to the bound
    // texture alone: bind first. Without mipmaps, GL's default minifying filter would leave a
    // texture incomplete, so each one needs this call before it is drawn.
    modulate_ = smooth;
    const GLint filter = linear ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  }

  // WebGL has no clamping to a border; its edge texels stand in for it.
  void SetTextureClamp(bool) override {
    if (!Ready()) return;
    // WebGL 1 samples a texture whose sides are not powers of two only when it is clamped to the
    // edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }

  void UploadTexture(uint32_t width, uint32_t height, bool rgba, const uint8_t* pixels) override {
    if (!Ready()) return;
    // Rows are tightly packed: an RGB row 5 pixels wide is 15 bytes, where the default alignment
    // of 4 would step 16.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLenum format = rgba ? GL_RGBA : GL_RGB;
    glTexImage2D(GL_TEXTURE_2D, 0, format, GLsizei(width), GLsizei(height), 0, format, GL_UNSIGNED_BYTE, pixels);
    // Kept for the shader's REPLACE mode, which takes alpha from the colour when the picture has
    // none of its own.
    hasAlpha_[bound_] = rgba;
  }

  void CopyScreenToTexture(int x, int y, int width, int height) override {
    if (!Ready()) return;
    // x and y count from the lower left corner of the framebuffer being drawn to. The bound
    // texture gets new storage of this size.
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, x, y, width, height, 0);
    hasAlpha_[bound_] = false;
  }

  void SetBaseState(int viewportWidth, int viewportHeight) override {
    // Stored even without a context: the glow layer takes its size from these, and EndGlowLayer
    // restores the viewport from them.
    viewportWidth_ = viewportWidth;
    viewportHeight_ = viewportHeight;
    if (!Ready()) return;
    glClearColor(0, 0, 0, 0);
    glDisable(GL_DEPTH_TEST);
    glViewport(0, 0, viewportWidth, viewportHeight);
  }

  // WebGL 1 has framebuffers and textures of any size clamped to the edge.
  bool BeginGlowLayer() override {
    // Ready() comes first because it brings context_ up to date for the comparisons below. On
    // false nothing was redirected, and drawing still goes to the screen.
    if (!Ready() || inLayer_) return false;
    // Half the viewport, rounded up so that an odd size is covered: 801 gives 401.
    const int width = (viewportWidth_ + 1) / 2, height = (viewportHeight_ + 1) / 2;
    if (width <= 0 || height <= 0) return false;
    // The layer is reused from frame to frame and made anew only for another context or size. A
    // context that refused it once is not asked again.
    if (layerContext_ != context_ || width != layerWidth_ || height != layerHeight_) {
      if (refusedContext_ == context_ || !MakeLayer(width, height)) return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, layerFramebuffer_);
    glViewport(0, 0, width, height);
    // Starts the layer fully transparent, given the clear colour SetBaseState sets.
    glClear(GL_COLOR_BUFFER_BIT);
    inLayer_ = true;
    return true;
  }

  void EndGlowLayer() override {
    // Without a matching BeginGlowLayer, or after Forget, there is nothing to end.
    if (!inLayer_) return;
    inLayer_ = false;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, viewportWidth_, viewportHeight_);
    layerDrawn_ = true;
  }

  void DrawGlowLayer() override {
    if (!Ready() || inLayer_ || !layerDrawn_ || layerContext_ != context_) return;
    // Each finished layer is drawn once; a second call does nothing until another layer has been
    // ended.
    layerDrawn_ = false;
    // The layer holds premultiplied colour, which this blending adds over the frame unchanged.
    // Blending, alpha test, texturing, mode and bound texture stay as set here, so later drawing
    // must choose its own.
    SetBlending(true);
    alphaTest_ = false;
    texturing_ = true;
    modulate_ = false;
    BindTexture(layerTexture_);
    TexturedQuad(0, 0, 800, 600, {});
  }

  void Flush() override {
    if (Ready()) glFlush();
  }

  void ReadPixels(int x, int y, int width, int height, uint8_t* rgba) override {
    if (!Ready()) return;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  }

  // The shader, the buffer, the glow layer and every texture went with a
  // lost context.
  void Forget() {
    // With context_ at 0 the next Ready() builds everything again, even if the browser restores
    // the context under the same handle.
    context_ = 0;
    bound_ = 0;
    hasAlpha_.clear();
    layerContext_ = 0;
    inLayer_ = layerDrawn_ = false;
  }

 private:
  static constexpr int MaxVertices = 64;

  // The shader and vertex buffer are made once a context is current.
  bool Ready() {
    // Asked on each call, since the current context can change between calls. A new handle leads
    // to a new program and buffer.
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE current = emscripten_webgl_get_current_context();
    if (current <= 0) return false;
    if (current == context_) return true;
    context_ = current;
    program_ = glCreateProgram();
    glAttachShader(program_, Compile(GL_VERTEX_SHADER, VertexShader));
    glAttachShader(program_, Compile(GL_FRAGMENT_SHADER, FragmentShader));
    // Locations take effect only when the program is linked, so they are bound before that; the
    // attribute pointers below rely on 0 and 1.
    glBindAttribLocation(program_, 0, "position");
    glBindAttribLocation(program_, 1, "texCoord");
    glLinkProgram(program_);
    glUseProgram(program_);
    colourAt_ = glGetUniformLocation(program_, "colour");
    texturedAt_ = glGetUniformLocation(program_, "textured");
    pictureAlphaAt_ = glGetUniformLocation(program_, "pictureAlpha");
    alphaTestAt_ = glGetUniformLocation(program_, "alphaTest");
    glUniform1i(glGetUniformLocation(program_, "picture"), 0);
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // Room for the largest polygon: 64 vertices of 4 floats, 1024 bytes. DrawFan overwrites its
    // start, and the buffer stays bound for that.
    glBufferData(GL_ARRAY_BUFFER, sizeof vertices_, nullptr, GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    // A vertex is x, y, u, v: 16 bytes, with the texture coordinate at byte 8.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float),
                          reinterpret_cast<const void*>(2 * sizeof(float)));
    return true;
  }

  // The glow layer's texture and framebuffer at width x height, made anew
  // in this context; false, with none, where it refuses them.
  bool MakeLayer(int width, int height) {
    // Names from another context mean nothing in this one, so only a layer made here is deleted.
    if (layerContext_ == context_) {
      glDeleteFramebuffers(1, &layerFramebuffer_);
      DeleteTexture(layerTexture_);
    }
    // Stays 0 until the new layer proves complete, so a failure never leaves a half-made layer
    // marked usable.
    layerContext_ = 0;
    layerTexture_ = CreateTexture();
    BindTexture(layerTexture_);
    // Each layer pixel doubled, as natively: the same picture everywhere.
    SetTextureMode(false, false);
    SetTextureClamp(true);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Set by hand because the storage is made without UploadTexture; otherwise DrawGlowLayer would
    // take alpha from the current colour.
    hasAlpha_[layerTexture_] = true;
    glGenFramebuffers(1, &layerFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, layerFramebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, layerTexture_, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
      glDeleteFramebuffers(1, &layerFramebuffer_);
      DeleteTexture(layerTexture_);
      refusedContext_ = context_;
      return false;
    }
    layerContext_ = context_;
    layerWidth_ = width;
    layerHeight_ = height;
    return true;
  }

  // Draws the first count vertices of vertices_ with the state as it is now.
  void DrawFan(int count) {
    glUniform4fv(colourAt_, 1, colour_);
    // Texturing with no texture bound falls back to the flat colour.
    const bool textured = texturing_ && bound_ != 0;
    glUniform1i(texturedAt_, textured ? (modulate_ ? 1 : 2) : 0);
    // A texture never uploaded counts as having no alpha.
    const auto alpha = hasAlpha_.find(bound_);
    glUniform1i(pictureAlphaAt_, alpha != hasAlpha_.end() && alpha->second);
    glUniform1i(alphaTestAt_, alphaTest_);
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(count * 4 * sizeof(float)), vertices_);
    glDrawArrays(GL_TRIANGLE_FAN, 0, count);
  }

  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
  GLuint program_ = 0;
  GLuint buffer_ = 0;
  // GL ignores a uniform set at location -1, the value before linking.
  GLint colourAt_ = -1, texturedAt_ = -1, pictureAlphaAt_ = -1, alphaTestAt_ = -1;
  float colour_[4] = {1, 1, 1, 1};
  float vertices_[MaxVertices * 4] = {};
  bool texturing_ = false;
  bool alphaTest_ = false;
  bool modulate_ = true;
  uint32_t bound_ = 0;
  std::unordered_map<uint32_t, bool> hasAlpha_;
  int viewportWidth_ = 800, viewportHeight_ = 600;
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE layerContext_ = 0;    // the context the layer was made in; 0 for none
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE refusedContext_ = 0;  // one that refused it
  GLuint layerFramebuffer_ = 0, layerTexture_ = 0;
  int layerWidth_ = 0, layerHeight_ = 0;
  bool inLayer_ = false, layerDrawn_ = false;
};

}  // namespace

namespace {

WebGlBackend& TheBackend() {
  // Never destroyed: textures delete their names during exit.
  static WebGlBackend* backend = new WebGlBackend;
  return *backend;
}

}  // namespace

DrawBackend& OpenGlBackend() { return TheBackend(); }

// To be called when the context is lost, before further drawing: a restored context with an
// unchanged handle would otherwise pass for the old one in Ready().
void ForgetWebGlObjects() { TheBackend().Forget(); }
