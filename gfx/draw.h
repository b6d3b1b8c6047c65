#pragma once
#include <cstdint>

// The part of a picture that holds anything, in texture coordinates (u to the
// right, v from the first stored row); the rest of the picture is empty.
struct TexturePart {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// Every drawing call the game makes. Nothing outside gfx/ calls OpenGL: these
// forward to a backend, the real OpenGL one or a recorder for tests.

class DrawBackend {
 public:
  virtual ~DrawBackend() = default;

  virtual void SetColour(float r, float g, float b, float a) = 0;
  virtual void Clear() = 0;
  // Filled untextured polygon; xy holds count (x, y) pairs.
  virtual void FillPolygon(const float* xy, int count) = 0;
  // Textured quad with corners (x, y), (x + w, y), (x + w, y + h), (x, y + h)
  // and texture coordinates (0, 1), (1, 1), (1, 0), (0, 0). Only the piece
  // showing `part` is filled (a backend may reach a pixel past its edge); the
  // rest of the picture is left out, so that a part of an atlas draws alone.
  virtual void TexturedQuad(float x, float y, float w, float h, const TexturePart& part) = 0;

  // The quads between these two calls are one line of text: glyphs of the
  // bound texture, filtered, modulated by the colour set before and blended.
  // A backend that draws the frame smaller than it shows may keep the line
  // back and draw it after the scale-up at the shown size, so that text is
  // as sharp as the display; it draws the line in its place in the frame as
  // soon as anything is drawn over it.
  virtual void BeginTextLine() {}
  virtual void EndTextLine() {}

  virtual void SetTexturing(bool on) = 0;
  virtual void SetAlphaTest(bool on) = 0;  // GEQUAL 0.05
  virtual void SetBlending(bool on) = 0;   // ONE, ONE_MINUS_SRC_ALPHA
  virtual void SetFastHints() = 0;

  virtual uint32_t CreateTexture() = 0;
  virtual void DeleteTexture(uint32_t name) = 0;
  virtual void BindTexture(uint32_t name) = 0;
  // MODULATE when smooth, REPLACE otherwise; the bound texture filtered
  // (LINEAR) or sampled with the nearest texel.
  virtual void SetTextureMode(bool smooth, bool linear) = 0;
  // Nothing is repeated past the bound texture's edges. toEdge: the edge
  // texels stand for what lies past them (an opaque picture meeting its
  // neighbour or the screen's edge); otherwise the filter fades into a clear
  // border (a sprite's outline).
  virtual void SetTextureClamp(bool toEdge) = 0;
  // Level 0 of the bound texture, no border; rgba selects RGBA8 from 4-byte
  // texels, otherwise RGB8 from 3-byte pixels.
  virtual void UploadTexture(uint32_t width, uint32_t height, bool rgba, const uint8_t* pixels) = 0;
  // The same from 4-byte texels in the order blue, green, red, alpha, kept
  // so where the backend can (a software renderer samples that order
  // fastest); by default turned round into RGBA8.
  virtual void UploadBgraTexture(uint32_t width, uint32_t height, const uint8_t* pixels);
  // Copies the back-buffer rectangle with lower-left corner (x, y) in window
  // pixels into level 0 of the bound texture as RGB8.
  virtual void CopyScreenToTexture(int x, int y, int width, int height) = 0;

  // The glow layer: a clear picture of half the drawn width and height that
  // takes the draws between BeginGlowLayer and EndGlowLayer, for glows that
  // would cost a software renderer too much at the drawn size. False where
  // the driver has no framebuffer objects: then nothing is begun, and the
  // draws that would go into the layer are left out. DrawGlowLayer blends
  // the layer over the frame (ONE, ONE_MINUS_SRC_ALPHA), each of its pixels
  // doubled; a backend may leave out the part no draw reached.
  virtual bool BeginGlowLayer() { return false; }
  virtual void EndGlowLayer() {}
  virtual void DrawGlowLayer() {}

  // Clear colour 0, flat shading, no normalising, no depth test, the viewport
  // over the drawable and the 800x600 projection with y growing downward.
  virtual void SetBaseState(int viewportWidth, int viewportHeight) = 0;
  // Where the picture shows on a drawing surface of surfaceWidth x
  // surfaceHeight: the rectangle with lower-left corner (left, bottom), black
  // bars around it. When it is the viewport's size the frame is drawn there;
  // otherwise it is drawn at the surface's corner and Flush scales it up into
  // the rectangle, so that a large display costs no more to draw than the
  // viewport. Screen copies, reads and scissor boxes follow the viewport.
  // Called after SetBaseState.
  virtual void SetPicturePlacement(int left, int bottom, int width, int height, int surfaceWidth, int surfaceHeight) {
    (void)left, (void)bottom, (void)width, (void)height, (void)surfaceWidth, (void)surfaceHeight;
  }
  // Paints the surface outside the picture black.
  virtual void ClearBars() {}
  // The frame is finished: drawing is sent on, scaled onto the surface first
  // where the picture is drawn smaller than it shows.
  virtual void Flush() = 0;
  // RGBA bytes of the back buffer, rows from the bottom as OpenGL gives them.
  virtual void ReadPixels(int x, int y, int width, int height, uint8_t* rgba) = 0;
};

// The OpenGL backend needs a current context; it is the default.
DrawBackend& OpenGlBackend();
DrawBackend& Draw();
// Null restores the OpenGL backend.
void SetDrawBackend(DrawBackend* backend);

// Short forms for game code.
inline void SetColour(float r, float g, float b, float a = 1.0f) { Draw().SetColour(r, g, b, a); }
inline void SetWhite() { Draw().SetColour(1, 1, 1, 1); }
inline void ClearScreen() { Draw().Clear(); }
inline void SetTexturing(bool on) { Draw().SetTexturing(on); }
inline void SetAlphaTest(bool on) { Draw().SetAlphaTest(on); }
inline void SetBlending(bool on) { Draw().SetBlending(on); }
inline void FlushDrawing() { Draw().Flush(); }
void FillQuad(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3);
// Axis-aligned filled rectangle from (left, top) to (right, bottom).
void FillRect(float left, float top, float right, float bottom);
