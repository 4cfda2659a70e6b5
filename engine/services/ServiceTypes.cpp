/*
 * Formats Unix seconds as UTC text with milliseconds.
 */
#include "engine/services/ServiceTypes.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine::services {

std::string IsoUtc(double unixSeconds) {
  // Floor, not truncation, keeps the fraction non-negative: -0.25 gives second -1 and 750 ms.
  const double whole = std::floor(unixSeconds);
  const std::time_t t = static_cast<std::time_t>(whole);
  int millis = static_cast<int>(std::lround((unixSeconds - whole) * 1000));
  // A fraction of 0.9996 rounds to 1000, which would print four digits.
  if (millis > 999) millis = 999;
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1,
                tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, millis);
  return buffer;
}

}  // namespace engine::services
