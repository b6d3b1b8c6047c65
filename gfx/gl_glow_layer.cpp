#include "gfx/gl_glow_layer.h"

#include <GL/glext.h>

#include <cstring>

#include "platform/gl_functions.h"

namespace {

struct FramebufferCalls {
  PFNGLGENFRAMEBUFFERSEXTPROC gen = nullptr;
  PFNGLDELETEFRAMEBUFFERSEXTPROC remove = nullptr;
  PFNGLBINDFRAMEBUFFEREXTPROC bind = nullptr;
  PFNGLFRAMEBUFFERTEXTURE2DEXTPROC attach = nullptr;
  PFNGLCHECKFRAMEBUFFERSTATUSEXTPROC status = nullptr;
  PFNGLISFRAMEBUFFEREXTPROC exists = nullptr;
};

// Whether the extension string names the extension as a whole word.
bool HasExtension(const char* name) {
  const auto* list = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  if (list == nullptr) return false;
  const size_t length = std::strlen(name);
  for (const char* at = std::strstr(list, name); at != nullptr; at = std::strstr(at + 1, name)) {
    const bool starts = at == list || at[-1] == ' ';
    if (starts && (at[length] == ' ' || at[length] == '\0')) return true;
  }
  return false;
}

template <typename Call>
void Fetch(Call& call, const char* name) {
  call = reinterpret_cast<Call>(GlFunction(name));
}

// The calls of the current context's driver; all null where it lacks any.
FramebufferCalls Fetched() {
  FramebufferCalls calls;
  if (!HasExtension("GL_EXT_framebuffer_object")) return calls;
  Fetch(calls.gen, "glGenFramebuffersEXT");
  Fetch(calls.remove, "glDeleteFramebuffersEXT");
  Fetch(calls.bind, "glBindFramebufferEXT");
  Fetch(calls.attach, "glFramebufferTexture2DEXT");
  Fetch(calls.status, "glCheckFramebufferStatusEXT");
  Fetch(calls.exists, "glIsFramebufferEXT");
  if (!calls.gen || !calls.remove || !calls.bind || !calls.attach || !calls.status || !calls.exists) return {};
  return calls;
}

// Fetched with the first context that draws a layer: a process has one
// driver, and each context of it answers the same.
const FramebufferCalls& Calls() {
  static const FramebufferCalls calls = Fetched();
  return calls;
}

int PowerOfTwoAtLeast(int n) {
  int p = 1;
  while (p < n) p *= 2;
  return p;
}

}  // namespace

bool GlGlowLayer::Bind(int width, int height) {
  if (width <= 0 || height <= 0 || width > 8192 || height > 8192) return false;
  const FramebufferCalls& gl = Calls();
  if (gl.bind == nullptr) return false;
  // A context lost or changed (a test's, a benchmark's) took the layer with
  // it, and its texture's name may be another picture's there by now.
  if (framebuffer_ != 0 && gl.exists(framebuffer_) == GL_FALSE) Forget();
  if (framebuffer_ == 0 || width > textureWidth_ || height > textureHeight_) {
    if (broken_ || !Make(width, height)) return false;
  }
  gl.bind(GL_FRAMEBUFFER_EXT, framebuffer_);
  width_ = width;
  height_ = height;
  return true;
}

bool GlGlowLayer::Make(int width, int height) {
  const FramebufferCalls& gl = Calls();
  if (framebuffer_ != 0) gl.remove(1, &framebuffer_);
  if (texture_ != 0) glDeleteTextures(1, &texture_);
  framebuffer_ = texture_ = 0;
  textureWidth_ = PowerOfTwoAtLeast(width);
  textureHeight_ = PowerOfTwoAtLeast(height);
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Asked for in the order a software renderer keeps its textures in.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, textureWidth_, textureHeight_, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
  gl.gen(1, &framebuffer_);
  gl.bind(GL_FRAMEBUFFER_EXT, framebuffer_);
  gl.attach(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_2D, texture_, 0);
  const bool complete = gl.status(GL_FRAMEBUFFER_EXT) == GL_FRAMEBUFFER_COMPLETE_EXT;
  gl.bind(GL_FRAMEBUFFER_EXT, 0);
  if (complete) return true;
  gl.remove(1, &framebuffer_);
  glDeleteTextures(1, &texture_);
  framebuffer_ = texture_ = 0;
  broken_ = true;
  return false;
}

void GlGlowLayer::Unbind() {
  if (Calls().bind != nullptr) Calls().bind(GL_FRAMEBUFFER_EXT, 0);
}

void GlGlowLayer::Forget() { *this = GlGlowLayer{}; }
