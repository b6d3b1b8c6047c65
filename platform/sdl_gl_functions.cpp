/*
 * Looks up an OpenGL function's address by name through SDL.
 */
#include <SDL.h>

#include "platform/gl_functions.h"

void* GlFunction(const char* name) { return SDL_GL_GetProcAddress(name); }
