/*
 * Accepts an id by its length and ASCII bytes alone; capitals are refused.
 */
#include "platform/set_id.h"

bool IsSetId(std::string_view id) {
  if (id.empty() || id.size() > MaxSetIdLength) return false;
  for (char c : id) {
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_')) return false;
  }
  return true;
}
