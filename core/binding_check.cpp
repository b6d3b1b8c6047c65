#include "core/binding_check.h"

#include <string>
#include <vector>

#include "core/config_file.h"
#include "platform/key_names.h"

// Asked of the settings file's own reader, so the two can never differ.
bool SettingsFileTakesBinding(int virtualKey, int32_t binding) {
  const char* name = SettingNameOf(virtualKey);
  if (name == nullptr) return false;
  std::vector<std::string> problems;
  // Quoted, so that "=" and ";" are names too.
  const GameConfig config =
      ParseConfig("[keys]\n\"" + std::string(name) + "\" = " + std::to_string(binding) + "\n", problems);
  return problems.empty() && config.keys[size_t(virtualKey)] == binding;
}
