#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// A raw deflate stream read back by Python's zlib, the inflater
// scripts/level-link.py and the page's readers stand for, from its bytes or
// from URL-safe base64 without padding (a link's letters); false when there
// is no python3 or it refuses the stream. Python runs without the sanitizer
// runtimes the sanitized tests preload, which would fail it at its exit.
inline bool InflatedByPython(const std::string& deflated, std::string& bytes, bool fromUrlLetters = false) {
  namespace fs = std::filesystem;
  const fs::path in = fs::temp_directory_path() / ("zezad-inflate-" + std::to_string(std::rand()) + ".in");
  const fs::path out = fs::path(in).replace_extension(".out");
  std::ofstream(in, std::ios::binary) << deflated;
  const std::string read = fromUrlLetters ? "base64.urlsafe_b64decode(d + b\"=\" * (-len(d) % 4))" : "d";
  const std::string command =
      "env -u LD_PRELOAD python3 -c 'import base64, sys, zlib; d = sys.stdin.buffer.read(); "
      "sys.stdout.buffer.write(zlib.decompress(" +
      read + ", -15))' < " + in.string() + " > " + out.string() + " 2>/dev/null";
  const bool ran = std::system(command.c_str()) == 0;
  std::ifstream written(out, std::ios::binary);
  std::stringstream text;
  text << written.rdbuf();
  bytes = text.str();
  fs::remove(in);
  fs::remove(out);
  return ran;
}

// Whether python3 is there to read a stream back.
inline bool HasPython() { return std::system("env -u LD_PRELOAD python3 -c 'import zlib' >/dev/null 2>&1") == 0; }
