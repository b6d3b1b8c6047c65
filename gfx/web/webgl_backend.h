#pragma once

// A WebGL context that was lost comes back empty: the backend makes its
// shader and buffer again on its next call, and knows none of the textures.
void ForgetWebGlObjects();
