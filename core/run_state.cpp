#include "core/run_state.h"

#include "core/input_device.h"

void ResetCoreRunState() {
  ResetFrameState();
  Settings = GameSettings{};
  FirstActivation = true;
  ShutdownDone = false;
  EffectsVolume = 1.0f;
  MusicVolume = 0.6f;
  LastInputDevice = InputDevice::Keyboard;
}
