#pragma once
#include <fstream>
#include <iterator>
#include <string>

// The shipped shared legend, common.lvl, read once: what `use common` reads.
inline const std::string& CommonLegend() {
  static const std::string text = [] {
    std::ifstream in(ZEZAD_SOURCE_DIR "/data/levels/common.lvl", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }();
  return text;
}
