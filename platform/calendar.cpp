/*
 * Formats the local date, or a fixed fallback when the time cannot be converted.
 */
#include "platform/calendar.h"

#include <cstdio>
#include <ctime>

std::string TodaysDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) return "1970-01-01";
  char text[32];
  // tm_mon counts from 0, so January becomes 01.
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  return text;
}
