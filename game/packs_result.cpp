/*
 * Paints a black box over the result picture's title and writes the playing set's chapter title
 * and a completion line in it.
 */
#include "game/packs_result.h"

#include "game/level_sets.h"
#include "game/words.h"
#include "gfx/draw.h"
#include "platform/language.h"
#include "world/level_set.h"

namespace {

// The picture's title and the line under it, in screen units.
constexpr float TitleTop = 100;
constexpr float TitleBottom = 185;

}  // namespace

void DrawOtherSetResultTitle(int32_t chapter) {
  const LevelSet& set = PlayingSet();
  // The chapter counts from 0; one outside the set leaves the picture as it is.
  if (chapter < 0 || size_t(chapter) >= set.chapters.size()) return;
  SetTexturing(false);
  SetColour(0, 0, 0, 1);
  FillRect(200, TitleTop, 600, TitleBottom);
  SetTexturing(true);
  const auto& titles = set.chapters[size_t(chapter)].title;
  // The first title is the Russian one; other languages translate the second.
  const std::string title = Language == GameLanguage::Russian ? titles[0] : Translated(titles[1].c_str());
  DrawFittedLine(title, 400, TitleTop + 12, 30, 380, 1, 1, 0.5f);
  DrawFittedLine(Tr("complete!"), 400, TitleTop + 48, 22, 380, 0.75f, 0.75f, 0.6f);
  SetWhite();
}
