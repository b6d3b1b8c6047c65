/*
 * Builds the manifest in memory, the set's own lines first and then a block for each chapter,
 * whose level lines come from the set's one shared list.
 */
#include "world/level_set_text.h"

namespace {

const char* const LanguageWords[SetLanguages] = {"ru", "en"};

void AppendTitles(std::string& out, const std::array<std::string, SetLanguages>& titles) {
  for (int i = 0; i < SetLanguages; ++i) {
    out += "title ";
    out += LanguageWords[i];
    out += ' ';
    out += titles[size_t(i)];
    out += '\n';
  }
}

}  // namespace

std::string LevelSetText(const LevelSet& set) {
  std::string out = "set " + set.id + "\n";
  AppendTitles(out, set.title);
  if (!set.author.empty()) out += "author " + set.author + "\n";
  for (const LevelChapter& chapter : set.chapters) {
    out += "\nchapter\n";
    AppendTitles(out, chapter.title);
    out += "charges " + std::to_string(chapter.startCharges) + "\n";
    out += "gain " + std::to_string(chapter.gain) + "\n";
    out += "cap " + std::to_string(chapter.cap) + "\n";
    for (uint32_t n = 0; n < chapter.levelCount; ++n) {
      // Level numbers start at 1 and the list at 0: with firstLevel 4, n = 2 gives index 5, which
      // is level 6.
      const size_t index = size_t(chapter.firstLevel) - 1 + n;
      if (index < set.levels.size()) out += "level " + set.levels[index] + "\n";
    }
  }
  return out;
}
