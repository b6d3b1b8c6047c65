#pragma once
#include <string>
#include <string_view>

// A replay as a short text anyone can copy: "zrp1." and the file's bytes,
// compressed (runs repeated from earlier in the file become a length and a
// distance) and written in the 64 letters of URLs (A-Z a-z 0-9 - _).
// `--replay` reads a file holding a code as it reads the replay itself.

constexpr std::string_view ReplayCodePrefix = "zrp1.";

std::string ReplayCode(const std::string& fileBytes);
// Bytes in those 64 letters, six bits a letter from the first byte's highest,
// without padding: URL-safe base64.
std::string UrlLetters(std::string_view bytes);
// True when the text (white space around it aside) is a code.
bool IsReplayCode(std::string_view text);
// The file's bytes, at most `limit` of them; false, with the reason, for a
// text that is not a whole code.
bool ReplayBytesOfCode(std::string_view text, size_t limit, std::string& bytes, std::string& error);
