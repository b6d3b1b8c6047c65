/*
 * Lowers a controller's name and looks for makers' numbers and product words in it, taking the
 * first kind that matches in the order tested.
 */
#include "platform/pad.h"

#include <cctype>
#include <string>

namespace pad {

Kind KindFromBrowserId(const char* id) {
  if (id == nullptr) return Kind::Generic;
  std::string name(id);
  // The cast to unsigned char is needed because tolower is undefined for negative values other
  // than EOF.
  for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
  auto has = [&name](const char* part) { return name.find(part) != std::string::npos; };
  if (has("045e") || has("xbox") || has("xinput")) return Kind::Xbox;
  if (has("054c") || has("playstation") || has("dualshock") || has("dualsense")) return Kind::PlayStation;
  if (has("057e") || has("nintendo") || has("joy-con")) return Kind::Nintendo;
  return Kind::Generic;
}

}  // namespace pad
