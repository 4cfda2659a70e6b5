#pragma once
// Shared helpers of every screen: the level curve of the designer tables, time and number formatting,
// Unix time, shuffling, and JSON records in the preference store.
//
// Time spans are whole seconds (std::chrono::seconds); their components follow the usual convention
// of a signed span: days, hours (0-23), minutes (0-59) and seconds (0-59) all carry the span's sign.
// Nothing here throws.
#include <chrono>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PrefStore.h"

namespace idlefort {

using TimeSpan = std::chrono::seconds;

// A saved JSON record (see KSHelper::SaveT / GetT). A record is default-constructible into its "new
// record" state and converts itself to and from the stored text:
//   ToJson()             the compact JSON text, members in declaration order.
//   FromJson(text, err)  parses `text` over the current values, so members missing from the text keep
//                        them. False, with the reason in `err`, when the text is unreadable: not JSON,
//                        or JSON that is not an object. A member of the wrong type or outside what the
//                        game can use (a negative count, an index past its table, a factor that is not
//                        finite or too large) keeps its current value and is listed in `err`, and the
//                        answer is still true. A JSON null changes nothing.
template <class T>
concept JsonRecord = std::default_initializable<T> &&
                     requires(const T& c, T& m, std::string_view text, std::string& error) {
                       { c.ToJson() } -> std::convertible_to<std::string>;
                       { m.FromJson(text, error) } -> std::same_as<bool>;
                     };

class KSHelper {
public:
  // The text of `key` in the current language; the key itself when there is no text (or it is empty).
  static std::string GetTranslation(std::string_view key);
  // Quits the application: the frame loop ends after the current frame (the store is saved on the way).
  static void QuitGame();

  // The prefix of the log line for an unreadable stored record (followed by the parser's message).
  static constexpr std::string_view kParsePlayerError = "Parse Player Error: ";

  // The level curve: start + index * init + level * index * (index - 1) / 2, computed in single
  // precision and rounded to two decimals with ties to even (0.125 -> 0.12, 0.375 -> 0.38).
  static float AlgorithmGetStats(int index, float start, float init, float level);
  // The same value cut to whole minutes, written by FormatTimeSpan (150 -> "02:30:00").
  static std::string AlgorithmGetStatsTime(int index, float start, float init, float level);

  // The standard span text "[-][d.]hh:mm:ss": the day count and a point only when there are whole days
  // (5400 s -> "01:30:00", 90000 s -> "1.01:00:00").
  static std::string FormatTimeSpan(TimeSpan t);

  // Whole seconds since 1970-01-01 00:00 UTC, cut towards zero, and back.
  template <class Duration>
  static int64_t ToUnixTimestampNormal(std::chrono::sys_time<Duration> value) {
    return std::chrono::duration_cast<std::chrono::seconds>(value.time_since_epoch()).count();
  }
  static std::chrono::sys_seconds ParseUnixTimestampNormal(int64_t timestamp) {
    return std::chrono::sys_seconds{std::chrono::seconds{timestamp}};
  }
  // The wall clock now, as Unix seconds.
  static int64_t UnixNow();
  // The UTC day of the month (1-31) of a Unix time; the daily loops compare it with a stored day.
  static int UtcDayOfMonth(int64_t unixSeconds);

  // Negative: "0m:0s"; at least a day: "{d}d {h}h"; at least an hour: "{h}h {m}m"; else "{m}m {s}s".
  static std::string TimeToString_2(TimeSpan t);
  // "{h}h {m}m {s}s" with the hours of the day (whole days dropped).
  static std::string UpdateTime(TimeSpan t);
  // "{d}d {h}h {m}m".
  static std::string CovertToDay(TimeSpan t);
  // "hh:mm:ss" with the hours not wrapped (total / 3600), two digits at least each.
  static std::string CovertSecond(int totalSeconds);
  // "mm:ss" of the part below an hour (3725 -> "02:05").
  static std::string CovertMinutesSecond(int totalSeconds);
  static bool IsTimeSpanLessThanOneDay(TimeSpan t) { return t < std::chrono::hours(24); }

  // Reads a decimal number written with either "." or "," as the decimal point ("1,5" -> 1.5), with
  // optional surrounding white space, sign and exponent. Text that is not a number logs a warning and
  // reads as 0 (TryParseFloat reports it instead).
  static float ParseFloat(std::string_view value);
  static std::optional<float> TryParseFloat(std::string_view value);
  // The shortest text that ParseFloat reads back to exactly `value` ("1.5", "0.1", "100").
  static std::string FloatToString(float value);

  // Shuffles in place and returns the same list (Fisher-Yates: while n > 1, pick j in [0, n), decrease
  // n, swap the elements at j and n). `List` is any container with size() and operator[].
  template <class List>
  static List& Shuffle(List& list, engine::Random& random) {
    int n = static_cast<int>(list.size());
    while (n > 1) {
      const int j = random.Range(0, n);
      --n;
      using std::swap;
      swap(list[static_cast<std::size_t>(j)], list[static_cast<std::size_t>(n)]);
    }
    return list;
  }

  // Writes `value` as JSON text under `key`, at once.
  template <JsonRecord T>
  static void SaveT(engine::PrefStore& store, std::string_view key, const T& value) {
    store.SetString(key, value.ToJson());
  }
  // Reads the record under `key`; the record belongs to the caller.
  //  - Absent or empty text gives a new record.
  //  - Unreadable text (see JsonRecord) is logged as `errorPrefix` + the message, gives a new record, and
  //    is copied under BadKey(key), where it stays after the next save has replaced the stored text.
  //  - A member that the game cannot use reads as its new-record value while every other member keeps
  //    its stored value; one warning names the key and each such member.
  template <JsonRecord T>
  static T GetT(engine::PrefStore& store, std::string_view key,
                std::string_view errorPrefix = kParsePlayerError) {
    const std::string text = store.GetString(key);
    if (text.empty()) return T{};
    T record{};
    std::string error;
    if (!record.FromJson(text, error)) {
      KeepUnreadable(store, key, text, std::string(errorPrefix) + error);
      return T{};
    }
    if (!error.empty()) ReportRepaired(key, error);
    return record;
  }
  // Where GetT keeps an unreadable record's text: `key` + ".bad".
  static std::string BadKey(std::string_view key) { return std::string(key) + ".bad"; }

  // The same on the process-wide store (engine::PrefStore::Current()). With no current store the save
  // does nothing and the read gives a new record; the first such call logs an error.
  template <JsonRecord T>
  static void SaveT(std::string_view key, const T& value) {
    if (engine::PrefStore* store = CurrentStore()) SaveT(*store, key, value);
  }
  template <JsonRecord T>
  static T GetT(std::string_view key) {
    engine::PrefStore* store = CurrentStore();
    return store ? GetT<T>(*store, key) : T{};
  }

  // engine::PrefStore::Current(), logging once per run when there is none.
  static engine::PrefStore* CurrentStore();

  // Integer arithmetic that stops at the limits of the type instead of wrapping round: balances,
  // counters and time stamps from a damaged save must not turn a gain into a loss.
  template <std::integral To, std::integral From>
  static constexpr To SaturateCast(From v) {
    if (std::cmp_less(v, std::numeric_limits<To>::min())) return std::numeric_limits<To>::min();
    if (std::cmp_greater(v, std::numeric_limits<To>::max())) return std::numeric_limits<To>::max();
    return static_cast<To>(v);
  }
  template <std::integral T>
  static constexpr T SaturatingAdd(T a, T b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b < T{} ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
  }
  template <std::integral T>
  static constexpr T SaturatingSub(T a, T b) {
    T difference{};
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < T{} ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
  }
  template <std::integral T>
  static constexpr T SaturatingMul(T a, T b) {
    T product{};
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < T{}) != (b < T{}) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
  }

private:
  static void KeepUnreadable(engine::PrefStore& store, std::string_view key, const std::string& text,
                             const std::string& message);
  static void ReportRepaired(std::string_view key, const std::string& problems);
};

}  // namespace idlefort
