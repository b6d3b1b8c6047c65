#pragma once
#include <string>
#include <string_view>

// Bytes compressed as a raw deflate stream (no zlib header, no checksum):
// one block of the fixed codes, runs repeated from the 32 KiB before written
// as a length and a distance. Any inflater reads it, the browser's
// DecompressionStream('deflate-raw') among them.
std::string RawDeflate(std::string_view bytes);
