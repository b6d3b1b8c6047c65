#pragma once
#include <GL/gl.h>

// The picture the glow layer is drawn into: a texture of power-of-two sides
// (OpenGL 1.1 has no others) with a framebuffer object drawing into its
// lower-left corner. Framebuffer objects come with GL_EXT_framebuffer_object,
// whose calls are fetched from the driver when first needed; without it
// there is no layer and OpenGL 1.1 is all that is used. A layer whose
// context has gone is made again in the current one.
class GlGlowLayer {
 public:
  // Draws into the layer from here, made or resized first to hold width x
  // height pixels; false where the driver has no framebuffer objects or
  // refuses this one, and nothing is bound then.
  bool Bind(int width, int height);
  // Draws into the window again.
  void Unbind();

  GLuint texture() const { return texture_; }
  int width() const { return width_; }  // the pixels in use
  int height() const { return height_; }
  int textureWidth() const { return textureWidth_; }
  int textureHeight() const { return textureHeight_; }

 private:
  bool Make(int width, int height);
  // The names died with their context; the next Bind makes new ones.
  void Forget();

  GLuint framebuffer_ = 0;
  GLuint texture_ = 0;
  int width_ = 0, height_ = 0;
  int textureWidth_ = 0, textureHeight_ = 0;
  bool broken_ = false;  // this context refused a layer of this size
};
