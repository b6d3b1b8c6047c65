#pragma once
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

// The values of the save files as text: each written in decimal and followed
// by one space, read back whatever white space stands between them.

// Reads values one after another; the first value that cannot be read stops
// the reader, and every later read fails too, leaving its value as it was.
class ValueReader {
 public:
  explicit ValueReader(std::string_view text) : pos_(text.data()), end_(text.data() + text.size()) {}

  bool Read(bool& value) {
    int32_t number = 0;
    if (!ReadInteger(number)) return false;
    if (number != 0 && number != 1) return Stop();
    value = number == 1;
    return true;
  }

  bool Read(int32_t& value) { return ReadInteger(value); }

  // Every value was read and only white space follows.
  bool AtEnd() {
    if (stopped_) return false;
    while (pos_ < end_ && IsSpace(*pos_)) ++pos_;
    return pos_ == end_;
  }

  bool Read(float& value) {
    if (!StartValue()) return false;
    const char* p = pos_;
    if (p < end_ && (*p == '+' || *p == '-')) ++p;
    // Ordinary decimal or exponent notation only: no inf, nan or hex.
    const bool digitFirst = p < end_ && IsDigit(*p);
    const bool pointFirst = p + 1 < end_ && *p == '.' && IsDigit(p[1]);
    if (!digitFirst && !pointFirst) return Stop();
    float number = 0;
    const auto [next, error] = std::from_chars(p, end_, number, std::chars_format::general);
    if (error != std::errc()) return Stop();
    value = *pos_ == '-' ? -number : number;
    pos_ = next;
    return true;
  }

 private:
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

  bool Stop() {
    stopped_ = true;
    return false;
  }

  bool StartValue() {
    if (stopped_) return false;
    while (pos_ < end_ && IsSpace(*pos_)) ++pos_;
    if (pos_ == end_) return Stop();
    return true;
  }

  bool ReadInteger(int32_t& value) {
    if (!StartValue()) return false;
    const char* p = pos_;
    if (*p == '+') ++p;
    // from_chars takes a minus sign itself, but not a plus.
    if (*pos_ == '+' && (p == end_ || !IsDigit(*p))) return Stop();
    int32_t number = 0;
    const auto [next, error] = std::from_chars(p, end_, number);
    if (error != std::errc()) return Stop();
    value = number;
    pos_ = next;
    return true;
  }

  const char* pos_;
  const char* end_;
  bool stopped_ = false;
};

inline void AppendValue(std::string& out, bool value) { out += value ? "1 " : "0 "; }

inline void AppendValue(std::string& out, int32_t value) {
  out += std::to_string(value);
  out += ' ';
}

// Six significant digits, no trailing zeros, no point without a fraction.
inline void AppendValue(std::string& out, float value) {
  if (value == 0.0f) value = 0.0f;  // no "-0"
  char buffer[32];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value), std::chars_format::general, 6);
  out.append(buffer, result.ptr);
  out += ' ';
}
