#pragma once
#include <cstdint>
#include <vector>

#include "gfx/draw.h"

// Records drawing calls for tests, with the state each draw was made in.
class DrawRecorder : public DrawBackend {
 public:
  enum class Op { Clear, Polygon, TexturedQuad, CopyScreen, Upload, Flush, GlowLayer };

  struct State {
    float colour[4] = {1, 1, 1, 1};
    bool texturing = false;
    bool alphaTest = false;
    bool blending = false;
    bool smooth = false;  // texture mode of the last SetTextureMode
    bool linear = false;  // its filter
    uint32_t boundTexture = 0;
    uint32_t textLine = 0;  // the line of text a glyph is of, counted from 1; 0 outside text
    bool inGlowLayer = false;
  };

  struct Call {
    Op op = Op::Clear;
    State state;
    std::vector<float> xy;  // polygon points, or x, y, w, h of a quad or copy
    TexturePart part;       // quads
    uint32_t width = 0;     // uploads
    uint32_t height = 0;
    bool rgba = false;
    std::vector<uint8_t> pixels;
  };

  State state;
  std::vector<Call> calls;
  uint32_t nextName = 1;
  std::vector<uint32_t> deleted;
  int fastHints = 0;
  int baseStates = 0;
  uint32_t textLines = 0;
  bool offersGlowLayer = false;  // as a driver with framebuffer objects

  std::vector<Call> Of(Op op) const;

  void SetColour(float r, float g, float b, float a) override;
  void Clear() override;
  void FillPolygon(const float* xy, int count) override;
  void TexturedQuad(float x, float y, float w, float h, const TexturePart& part) override;
  void SetTexturing(bool on) override { state.texturing = on; }
  void SetAlphaTest(bool on) override { state.alphaTest = on; }
  void SetBlending(bool on) override { state.blending = on; }
  void SetFastHints() override { ++fastHints; }
  uint32_t CreateTexture() override { return nextName++; }
  void DeleteTexture(uint32_t name) override { deleted.push_back(name); }
  void BindTexture(uint32_t name) override { state.boundTexture = name; }
  void SetTextureMode(bool smooth, bool linear) override {
    state.smooth = smooth;
    state.linear = linear;
  }
  void SetTextureClamp(bool) override {}
  void UploadTexture(uint32_t width, uint32_t height, bool rgba, const uint8_t* pixels) override;
  void CopyScreenToTexture(int x, int y, int width, int height) override;
  void SetBaseState(int, int) override { ++baseStates; }
  void BeginTextLine() override { state.textLine = ++textLines; }
  void EndTextLine() override { state.textLine = 0; }
  bool BeginGlowLayer() override { return state.inGlowLayer = offersGlowLayer; }
  void EndGlowLayer() override { state.inGlowLayer = false; }
  // Recorded as the layer is put over the frame.
  void DrawGlowLayer() override { calls.push_back(Record(Op::GlowLayer)); }
  void Flush() override;
  void ReadPixels(int, int, int width, int height, uint8_t* rgba) override;

 private:
  Call Record(Op op, std::vector<float> xy = {});
};

// Installs a fresh recorder for the lifetime of the object.
class ScopedDrawRecorder {
 public:
  ScopedDrawRecorder() { SetDrawBackend(&recorder_); }
  // Null is passed instead of the backend that was installed before, so an enclosing recorder is
  // not put back when this scope ends.
  ~ScopedDrawRecorder() { SetDrawBackend(nullptr); }
  ScopedDrawRecorder(const ScopedDrawRecorder&) = delete;
  ScopedDrawRecorder& operator=(const ScopedDrawRecorder&) = delete;
  DrawRecorder* operator->() { return &recorder_; }
  DrawRecorder& operator*() { return recorder_; }

 private:
  DrawRecorder recorder_;
};
