#pragma once
// Emscripten's C++ library has std::from_chars and std::to_chars for integers
// only. The browser build includes this before every file, adding the
// floating-point forms the game reads and writes its files with. Reading takes
// the decimal grammar of std::chars_format::general (no leading space, no plus
// sign, no hexadecimal), out of range when the value does not fit, the value
// then untouched; writing with a precision is printf's %g, %f or %e.
#ifdef __cplusplus
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace zezad_web {

// Length of the longest decimal float (or inf/infinity/nan) at the start.
inline std::size_t FloatPrefix(const char* first, const char* last) {
  const char* p = first;
  if (p < last && *p == '-') ++p;
  auto word = [&](const char* w) {
    const std::size_t n = std::strlen(w);
    if (std::size_t(last - p) < n) return false;
    for (std::size_t i = 0; i < n; ++i) {
      if ((p[i] | 0x20) != w[i]) return false;
    }
    p += n;
    return true;
  };
  if (word("infinity") || word("inf") || word("nan")) return std::size_t(p - first);
  const char* digits = p;
  while (p < last && *p >= '0' && *p <= '9') ++p;
  bool any = p > digits;
  if (p < last && *p == '.') {
    const char* fraction = ++p;
    while (p < last && *p >= '0' && *p <= '9') ++p;
    any = any || p > fraction;
    if (!any) return 0;
  }
  if (!any) return 0;
  if (p < last && (*p == 'e' || *p == 'E')) {
    const char* q = p + 1;
    if (q < last && (*q == '+' || *q == '-')) ++q;
    const char* exponent = q;
    while (q < last && *q >= '0' && *q <= '9') ++q;
    if (q > exponent) p = q;
  }
  return std::size_t(p - first);
}

template <typename T, typename Parse>
std::from_chars_result FromChars(const char* first, const char* last, T& value, Parse parse) {
  const std::size_t length = FloatPrefix(first, last);
  if (length == 0) return {first, std::errc::invalid_argument};
  char buffer[128];
  if (length >= sizeof buffer) return {first, std::errc::invalid_argument};
  std::memcpy(buffer, first, length);
  buffer[length] = '\0';
  errno = 0;
  char* end = nullptr;
  const T parsed = parse(buffer, &end);
  if (errno == ERANGE) return {first + length, std::errc::result_out_of_range};
  value = parsed;
  return {first + (end - buffer), std::errc()};
}

}  // namespace zezad_web

namespace std {
inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format = chars_format::general) {
  return zezad_web::FromChars(first, last, value, [](const char* s, char** e) { return std::strtof(s, e); });
}
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
  return zezad_web::FromChars(first, last, value, [](const char* s, char** e) { return std::strtod(s, e); });
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format, int precision) {
  const char* pattern = format == chars_format::fixed ? "%.*f" : format == chars_format::scientific ? "%.*e" : "%.*g";
  char buffer[512];
  const int length = std::snprintf(buffer, sizeof buffer, pattern, precision, value);
  if (length < 0 || length >= int(sizeof buffer) || length > last - first) return {last, errc::value_too_large};
  std::memcpy(first, buffer, std::size_t(length));
  return {first + length, errc()};
}
}  // namespace std
#endif
