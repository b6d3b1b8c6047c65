/*
 * Packs a file's bytes into a short text and unpacks that text again. ReplayCode runs the bytes
 * through Compress, which writes their size and then tokens for literals and repeats, and
 * UrlLetters spells the result behind the prefix. ReplayBytesOfCode undoes the two steps in
 * reverse order and checks every length and distance before using it. Both directions share
 * Letters, MinRepeat and the token layout, so a change to any of these makes codes already handed
 * out unreadable.
 */
#include "platform/replay_code.h"

#include <array>
#include <cstdint>
#include <vector>

namespace {

constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// A token's first byte: below 0x80 that many literal bytes plus one follow;
// from 0x80 a repeat of (byte - 0x80 + MinRepeat) bytes, its distance back a
// number after it.
constexpr size_t MinRepeat = 3;
// The repeat token has 128 values, 0x80 to 0xff, so lengths run from 3 to 130.
constexpr size_t MaxRepeat = 0x7f + MinRepeat;
constexpr size_t MaxLiterals = 0x80;
constexpr size_t HashBits = 14;

void PutNumber(std::string& out, uint64_t value) {
  while (value >= 0x80) {
    out.push_back(char((value & 0x7f) | 0x80));
    value >>= 7;
  }
  out.push_back(char(value));
}

bool ReadNumber(const std::string& in, size_t& at, uint64_t& value) {
  value = 0;
  for (int shift = 0; shift < 63; shift += 7) {
    if (at >= in.size()) return false;
    const auto byte = uint8_t(in[at++]);
    value |= uint64_t(byte & 0x7f) << shift;
    if ((byte & 0x80) == 0) return true;
  }
  return false;
}

// Needs three bytes from `at` on, which callers check first. The top 14 bits of the product pick
// the slot; different triples can share one, so Compress still compares the bytes themselves.
size_t HashAt(const std::string& bytes, size_t at) {
  const uint32_t three =
      uint32_t(uint8_t(bytes[at])) | uint32_t(uint8_t(bytes[at + 1])) << 8 | uint32_t(uint8_t(bytes[at + 2])) << 16;
  return (three * 2654435761u) >> (32 - HashBits);
}

// "aaaaa" becomes 05, 00 'a', 81 01: the size, one literal, then a repeat of 4 bytes at distance
// 1.
std::string Compress(const std::string& bytes) {
  std::string out;
  PutNumber(out, bytes.size());
  std::vector<size_t> last(size_t(1) << HashBits, SIZE_MAX);
  std::string literals;
  auto flush = [&out, &literals] {
    for (size_t from = 0; from < literals.size(); from += MaxLiterals) {
      const size_t count = std::min(MaxLiterals, literals.size() - from);
      out.push_back(char(count - 1));
      out.append(literals, from, count);
    }
    literals.clear();
  };
  size_t at = 0;
  while (at < bytes.size()) {
    size_t length = 0;
    size_t from = SIZE_MAX;
    if (at + MinRepeat <= bytes.size()) {
      const size_t hash = HashAt(bytes, at);
      from = last[hash];
      last[hash] = at;
      if (from != SIZE_MAX) {
        while (length < MaxRepeat && at + length < bytes.size() && bytes[from + length] == bytes[at + length]) ++length;
      }
    }
    if (length < MinRepeat) {
      literals.push_back(bytes[at++]);
      continue;
    }
    // The waiting literals precede the repeat in the input, so they must be written before its
    // token.
    flush();
    out.push_back(char(0x80 + length - MinRepeat));
    PutNumber(out, at - from);
    // Positions inside the repeat are entered too, so that later text can match from the middle of
    // it; the first was entered above.
    for (size_t i = 1; i < length && at + i + MinRepeat <= bytes.size(); ++i) last[HashAt(bytes, at + i)] = at + i;
    at += length;
  }
  flush();
  return out;
}

// Each letter's six bits; NoLetter for a byte that is none.
constexpr uint8_t NoLetter = 0xff;
constexpr std::array<uint8_t, 256> LetterValues = [] {
  std::array<uint8_t, 256> values{};
  values.fill(NoLetter);
  for (int i = 0; i < 64; ++i) values[uint8_t(Letters[i])] = uint8_t(i);
  return values;
}();

std::string_view Trimmed(std::string_view text) {
  const size_t start = text.find_first_not_of(" \t\r\n");
  if (start == std::string_view::npos) return {};
  const size_t end = text.find_last_not_of(" \t\r\n");
  return text.substr(start, end - start + 1);
}

}  // namespace

std::string UrlLetters(std::string_view bytes) {
  std::string letters;
  uint32_t bits = 0;
  int held = 0;
  for (char c : bytes) {
    bits = (bits << 8) | uint8_t(c);
    held += 8;
    while (held >= 6) {
      held -= 6;
      letters.push_back(Letters[(bits >> held) & 63]);
    }
  }
  // One to five bits may be left; they go to the top of a last letter, zeros below. The single
  // byte 0xff gives "_w".
  if (held > 0) letters.push_back(Letters[(bits << (6 - held)) & 63]);
  return letters;
}

std::string ReplayCode(const std::string& fileBytes) {
  return std::string(ReplayCodePrefix) + UrlLetters(Compress(fileBytes));
}

bool IsReplayCode(std::string_view text) {
  return Trimmed(text).substr(0, ReplayCodePrefix.size()) == ReplayCodePrefix;
}

bool ReplayBytesOfCode(std::string_view text, size_t limit, std::string& bytes, std::string& error) {
  error = "the replay's code is damaged or cut short";
  bytes.clear();
  text = Trimmed(text);
  if (text.substr(0, ReplayCodePrefix.size()) != ReplayCodePrefix) return false;
  text.remove_prefix(ReplayCodePrefix.size());
  std::string packed;
  uint32_t bits = 0;
  int held = 0;
  for (char c : text) {
    const uint8_t value = LetterValues[uint8_t(c)];
    if (value == NoLetter) return false;
    bits = (bits << 6) | uint32_t(value);
    held += 6;
    if (held >= 8) {
      held -= 8;
      packed.push_back(char((bits >> held) & 0xff));
    }
  }
  size_t at = 0;
  uint64_t size = 0;
  if (!ReadNumber(packed, at, size)) return false;
  // The size comes from the text itself, so it is held to the limit before any memory is reserved
  // for it.
  if (size > limit) {
    error = "the replay's code holds more than a replay may";
    return false;
  }
  bytes.reserve(size_t(size));
  while (bytes.size() < size) {
    if (at >= packed.size()) return false;
    const auto token = uint8_t(packed[at++]);
    if (token < 0x80) {
      const size_t count = size_t(token) + 1;
      if (packed.size() - at < count || size - bytes.size() < count) return false;
      bytes.append(packed, at, count);
      at += count;
      continue;
    }
    const size_t length = size_t(token) - 0x80 + MinRepeat;
    uint64_t distance = 0;
    if (!ReadNumber(packed, at, distance) || distance == 0 || distance > bytes.size() || size - bytes.size() < length)
      return false;
    const size_t from = bytes.size() - size_t(distance);
    // Copied byte by byte because the source may run into bytes this loop appends: distance 1 and
    // length 4 write the last byte four more times.
    for (size_t i = 0; i < length; ++i) bytes.push_back(bytes[from + i]);
  }
  // The last letter's spare bits aside, nothing follows.
  if (at != packed.size()) return false;
  error.clear();
  return true;
}
