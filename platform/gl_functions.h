#pragma once

// The address of an OpenGL call beyond OpenGL 1.1 (an extension's), as the
// driver of the current context gives it; null where it has none. Whether the
// driver really offers the call is told by its extension string, not by this.
void* GlFunction(const char* name);
