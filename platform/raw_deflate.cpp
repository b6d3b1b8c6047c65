/*
 * Compresses greedily in one pass, writing at each place either the byte itself or the longest
 * earlier repeat found. Places are chained by a hash of their next three bytes, newest first, and
 * a place joins its chain only once it has been written, so a match points backwards. Bits packs
 * the results into bytes, and PutSymbol and PutMatch turn them into the format's fixed codes.
 */
#include "platform/raw_deflate.h"

#include <array>
#include <cstdint>
#include <vector>

namespace {

constexpr size_t MinMatch = 3;
constexpr size_t MaxMatch = 258;
constexpr size_t Window = 32768;
constexpr size_t HashBits = 15;
// Candidates looked at for each place: enough for a level's repeated rows.
constexpr int ChainSteps = 128;

constexpr std::array<uint16_t, 29> LengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                                 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<uint8_t, 29> LengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<uint16_t, 30> DistanceBase = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                                   33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                                   1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<uint8_t, 30> DistanceExtra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                   6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Bits go out from the lowest of each byte up; a code's bits go out from its
// highest, so codes are reversed as they are written.
class Bits {
 public:
  void Put(uint32_t value, int count) {
    for (int i = 0; i < count; ++i) PutBit((value >> i) & 1);
  }
  void PutCode(uint32_t code, int length) {
    for (int i = length - 1; i >= 0; --i) PutBit((code >> i) & 1);
  }
  std::string Done() {
    // A last byte that is partly filled goes out with zeros in its upper bits.
    if (held_ > 0) out_.push_back(char(byte_));
    return out_;
  }

 private:
  void PutBit(uint32_t bit) {
    byte_ |= uint8_t(bit << held_);
    if (++held_ == 8) {
      out_.push_back(char(byte_));
      byte_ = 0;
      held_ = 0;
    }
  }
  std::string out_;
  uint8_t byte_ = 0;
  int held_ = 0;
};

// A symbol of the fixed literal and length code.
void PutSymbol(Bits& bits, uint32_t symbol) {
  if (symbol < 144) return bits.PutCode(0x30 + symbol, 8);
  if (symbol < 256) return bits.PutCode(0x190 + symbol - 144, 9);
  if (symbol < 280) return bits.PutCode(symbol - 256, 7);
  bits.PutCode(0xc0 + symbol - 280, 8);
}

// Takes the largest base not above the value and writes the rest as extra bits. Length 20 with
// distance 100 gives symbol 269 (base 19) and 1 in two bits, then distance code 13 (base 97) and 3
// in five bits.
void PutMatch(Bits& bits, size_t length, size_t distance) {
  size_t l = LengthBase.size() - 1;
  while (LengthBase[l] > length) --l;
  PutSymbol(bits, uint32_t(257 + l));
  bits.Put(uint32_t(length - LengthBase[l]), LengthExtra[l]);
  size_t d = DistanceBase.size() - 1;
  while (DistanceBase[d] > distance) --d;
  bits.PutCode(uint32_t(d), 5);
  bits.Put(uint32_t(distance - DistanceBase[d]), DistanceExtra[d]);
}

// The caller must make sure that three bytes remain. Different bytes may share a hash, which costs
// time only, as candidates are compared byte by byte.
size_t HashAt(std::string_view bytes, size_t at) {
  const uint32_t three =
      uint32_t(uint8_t(bytes[at])) | uint32_t(uint8_t(bytes[at + 1])) << 8 | uint32_t(uint8_t(bytes[at + 2])) << 16;
  return (three * 2654435761u) >> (32 - HashBits);
}

}  // namespace

std::string RawDeflate(std::string_view bytes) {
  Bits bits;
  bits.Put(1, 1);  // the last block
  bits.Put(1, 2);  // of the fixed codes
  // The newest place for each hash; previous leads from a place to the one before it with the same
  // hash, and SIZE_MAX ends the chain.
  std::vector<size_t> head(size_t(1) << HashBits, SIZE_MAX);
  std::vector<size_t> previous(bytes.size(), SIZE_MAX);
  const auto note = [&](size_t at) {
    if (at + MinMatch > bytes.size()) return;
    const size_t hash = HashAt(bytes, at);
    previous[at] = head[hash];
    head[hash] = at;
  };
  size_t at = 0;
  while (at < bytes.size()) {
    size_t best = 0;
    size_t bestFrom = 0;
    if (at + MinMatch <= bytes.size()) {
      size_t from = head[HashAt(bytes, at)];
      const size_t most = std::min(MaxMatch, bytes.size() - at);
      // Distances grow along the chain, so the first place beyond the window ends the search. Of
      // equally long matches the nearest is kept.
      for (int step = 0; step < ChainSteps && from != SIZE_MAX && at - from <= Window; ++step) {
        // The match may run past the current place into itself: "aaaaa" becomes one literal and a
        // match of length 4 at distance 1.
        size_t length = 0;
        while (length < most && bytes[from + length] == bytes[at + length]) ++length;
        if (length > best) {
          best = length;
          bestFrom = from;
        }
        from = previous[from];
      }
    }
    if (best < MinMatch) {
      PutSymbol(bits, uint8_t(bytes[at]));
      note(at++);
      continue;
    }
    PutMatch(bits, best, at - bestFrom);
    // Places inside the match are noted too, so later repeats can start from them.
    for (size_t i = 0; i < best; ++i) note(at + i);
    at += best;
  }
  // Needed for empty input as well, which becomes just the block's opening bits and this mark.
  PutSymbol(bits, 256);  // the block's end
  return bits.Done();
}
