/*
 * Compresses before encoding, because the compressed bytes are not text a link can carry.
 */
#include "game/level_link.h"

#include "platform/raw_deflate.h"
#include "platform/replay_code.h"

std::string LevelLinkPart(std::string_view source) { return "#level=" + UrlLetters(RawDeflate(source)); }
