#pragma once
#include <string>
#include <string_view>

// The `#level=` part of a link that carries a level source, as the page
// reads it (web/levels.js) and scripts/level-link.py writes it: the source
// compressed with raw deflate, in URL-safe base64 without padding.
std::string LevelLinkPart(std::string_view source);
