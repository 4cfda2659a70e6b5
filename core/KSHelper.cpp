#include "core/KSHelper.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

#include "engine/core/Runtime.h"
#include "engine/i18n/Localization.h"

namespace idlefort {
namespace {

// "00" number format: at least two digits, the sign in front of them ("-05").
std::string Pad2(long long v) {
  const bool negative = v < 0;
  std::string digits = std::to_string(negative ? -v : v);
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
  return negative ? "-" + digits : digits;
}

struct Parts {
  long long days, hours, minutes, seconds;  // each carries the span's sign
};

Parts Split(TimeSpan t) {
  const long long s = t.count();
  return {s / 86400, (s / 3600) % 24, (s / 60) % 60, s % 60};
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

float KSHelper::AlgorithmGetStats(int index, float start, float init, float level) {
  // Every step is stored in a volatile float so that no compiler fuses a multiply with an add or keeps
  // extra precision: the result must round exactly as single-precision steps do, because the tables'
  // values are designed to two decimals and a fused step can move a value across a rounding tie.
  const float l = static_cast<float>(index);
  volatile float twoInit = init + init;
  volatile float rise = (l + 1.0f) * level;
  volatile float twoLevel = level + level;
  volatile float sum = twoInit + rise;
  volatile float diff = sum - twoLevel;
  volatile float scaled = diff * l;
  volatile float half = scaled * 0.5f;
  volatile float value = half + start;
  volatile float raw = value * 100.0f;
  // nearbyint rounds in the current mode, which the game never changes from ties-to-even.
  const float rounded = std::nearbyint(static_cast<float>(raw));
  return rounded / 100.0f;
}

std::string KSHelper::AlgorithmGetStatsTime(int index, float start, float init, float level) {
  const float minutes = std::trunc(AlgorithmGetStats(index, start, init, level));
  // Clamp so that absurd table values cannot overflow the conversion.
  const double limit = static_cast<double>(std::numeric_limits<long long>::max() / 120);
  const double clamped = std::fmax(-limit, std::fmin(limit, static_cast<double>(minutes)));
  return FormatTimeSpan(std::chrono::minutes(static_cast<long long>(clamped)));
}

std::string KSHelper::FormatTimeSpan(TimeSpan t) {
  const bool negative = t.count() < 0;
  const Parts p = Split(negative ? -t : t);
  std::string out = negative ? "-" : "";
  if (p.days != 0) out += std::to_string(p.days) + ".";
  out += Pad2(p.hours) + ":" + Pad2(p.minutes) + ":" + Pad2(p.seconds);
  return out;
}

std::string KSHelper::GetTranslation(std::string_view key) {
  if (!engine::Runtime::Current()) return std::string(key);
  std::string text = engine::Localization::Get().Translate(key);
  return text.empty() ? std::string(key) : text;
}

void KSHelper::QuitGame() {
  if (engine::Runtime* rt = engine::Runtime::Current()) rt->Quit();
}

int KSHelper::UtcDayOfMonth(int64_t unixSeconds) {
  const auto days = std::chrono::floor<std::chrono::days>(std::chrono::sys_seconds(std::chrono::seconds(unixSeconds)));
  return static_cast<int>(static_cast<unsigned>(std::chrono::year_month_day(days).day()));
}

int64_t KSHelper::UnixNow() { return ToUnixTimestampNormal(std::chrono::system_clock::now()); }

std::string KSHelper::TimeToString_2(TimeSpan t) {
  if (t.count() < 0) return "0m:0s";
  const Parts p = Split(t);
  if (p.days >= 1) return std::to_string(p.days) + "d " + std::to_string(p.hours) + "h";
  if (p.hours >= 1) return std::to_string(p.hours) + "h " + std::to_string(p.minutes) + "m";
  return std::to_string(p.minutes) + "m " + std::to_string(p.seconds) + "s";
}

std::string KSHelper::UpdateTime(TimeSpan t) {
  const Parts p = Split(t);
  return std::to_string(p.hours) + "h " + std::to_string(p.minutes) + "m " + std::to_string(p.seconds) + "s";
}

std::string KSHelper::CovertToDay(TimeSpan t) {
  const Parts p = Split(t);
  return std::to_string(p.days) + "d " + std::to_string(p.hours) + "h " + std::to_string(p.minutes) + "m";
}

std::string KSHelper::CovertSecond(int totalSeconds) {
  const long long s = totalSeconds;
  return Pad2(s / 3600) + ":" + Pad2((s % 3600) / 60) + ":" + Pad2(s % 60);
}

std::string KSHelper::CovertMinutesSecond(int totalSeconds) {
  const long long s = totalSeconds;
  return Pad2((s % 3600) / 60) + ":" + Pad2(s % 60);
}

std::optional<float> KSHelper::TryParseFloat(std::string_view value) {
  std::string text(value);
  for (char& c : text)
    if (c == ',') c = '.';
  std::size_t begin = 0, end = text.size();
  while (begin < end && IsSpace(text[begin])) ++begin;
  while (end > begin && IsSpace(text[end - 1])) --end;
  bool negative = false;
  if (begin < end && (text[begin] == '+' || text[begin] == '-')) {
    negative = text[begin] == '-';
    ++begin;
  }
  // A number starts with a digit or the point: this also keeps out "inf", "nan" and a second sign.
  if (begin >= end || !(std::isdigit(static_cast<unsigned char>(text[begin])) || text[begin] == '.'))
    return std::nullopt;
  float parsed = 0;
  const char* first = text.data() + begin;
  const char* last = text.data() + end;
  const auto [ptr, ec] = std::from_chars(first, last, parsed, std::chars_format::general);
  if (ec != std::errc() || ptr != last) return std::nullopt;
  return negative ? -parsed : parsed;
}

float KSHelper::ParseFloat(std::string_view value) {
  if (const std::optional<float> parsed = TryParseFloat(value)) return *parsed;
  engine::LogWarning("ParseFloat: not a number: \"" + std::string(value) + "\"");
  return 0.0f;
}

std::string KSHelper::FloatToString(float value) {
  char buffer[64];
  const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, ptr) : std::string("0");
}

void KSHelper::KeepUnreadable(engine::PrefStore& store, std::string_view key, const std::string& text,
                              const std::string& message) {
  const std::string bad = BadKey(key);
  // Once per damaged text: a screen that reads the record every frame writes the copy only once.
  if (store.GetString(bad) != text) store.SetString(bad, text);
  engine::LogError(message + " (under \"" + std::string(key) + "\"; read as a new record, the text kept under \"" +
                   bad + "\")");
}

void KSHelper::ReportRepaired(std::string_view key, const std::string& problems) {
  engine::LogWarning("Stored record \"" + std::string(key) + "\": " + problems +
                     " (read as new; the other members as stored)");
}

engine::PrefStore* KSHelper::CurrentStore() {
  engine::PrefStore* store = engine::PrefStore::Current();
  static bool logged = false;
  if (!store && !logged) {
    logged = true;
    engine::LogError("KSHelper: no preference store is open; records are neither read nor saved");
  }
  return store;
}

}  // namespace idlefort
