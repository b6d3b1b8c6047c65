#pragma once

// What the player last played with, so that the training's panels name the
// keys, the controller's buttons or taps as the player uses them.
enum class InputDevice { Keyboard, Pad, Touch };
extern InputDevice& LastInputDevice;  // a member of CoreRun (core/run_state.h)
