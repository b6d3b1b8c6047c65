#include "core/binding_check.h"

#include "core/config_file.h"

bool SettingsFileTakesBinding(int virtualKey, int32_t binding) {
  if (KeyName(virtualKey) == nullptr) return false;
  switch (binding) {
    case BindNone:
    case BindLeft:
    case BindRight:
    case BindUp:
    case BindDown:
    case BindThrow: return true;
    default: return false;
  }
}
