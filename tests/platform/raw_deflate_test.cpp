// The raw deflate writer of the level links: every stream it writes reads
// back, by a real inflater, to the bytes it was given, and runs shrink.
#include <gtest/gtest.h>

#include <string>

#include "platform/raw_deflate.h"
#include "platform/replay_code.h"
#include "tests/support/python_inflate.h"

namespace {

TEST(RawDeflate, EveryStreamReadsBackToItsBytes) {
  if (!HasPython()) GTEST_SKIP() << "no python3 to read the streams back";
  std::string rows;
  for (int r = 0; r < 30; ++r) rows += "#......~~~~....@@....####....   ....#" + std::to_string(r % 3) + "\n";
  std::string noise;
  uint32_t seed = 12345;
  for (int i = 0; i < 70000; ++i) {
    seed = seed * 1103515245u + 12345u;
    noise.push_back(char(seed >> 24));
  }
  // Repeats a long way back, longer than one match can say, and overlapping.
  const std::string far = noise.substr(0, 40000) + noise.substr(100, 600);
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"nothing", ""},
      {"one byte", "x"},
      {"every byte",
       [] {
         std::string all;
         for (int b = 0; b < 256; ++b) all.push_back(char(b));
         return all;
       }()},
      {"a run of one byte", std::string(1000, 'a')},
      {"a level's rows", rows},
      {"bytes with no runs", noise},
      {"runs from far back", far},
  };
  for (const auto& c : cases) {
    const std::string packed = RawDeflate(c.bytes);
    std::string back;
    ASSERT_TRUE(InflatedByPython(packed, back)) << c.name;
    EXPECT_EQ(back, c.bytes) << c.name;
  }
  EXPECT_LT(RawDeflate(rows).size(), rows.size() / 4);
  EXPECT_LT(RawDeflate(std::string(1000, 'a')).size(), 20u);
}

// URL-safe base64 without padding, as Python writes it.
TEST(UrlLetters, AreBase64OfTheUrlAlphabetUnpadded) {
  const struct {
    std::string bytes;
    const char* letters;
  } cases[] = {
      {"", ""}, {"f", "Zg"}, {"fo", "Zm8"}, {"foo", "Zm9v"}, {"\xfb\xff", "-_8"}, {"\xff\xfe\xfd\xfc", "__79_A"},
  };
  for (const auto& c : cases) EXPECT_EQ(UrlLetters(c.bytes), c.letters) << c.letters;
}

}  // namespace
