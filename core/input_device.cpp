/*
 * Gives the last used input device its starting value, the keyboard.
 */
#include "core/input_device.h"

InputDevice LastInputDevice = InputDevice::Keyboard;
