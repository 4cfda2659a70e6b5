#pragma once
// "{0}"-style text formatting for translated texts: Format("Wave {0} of {1}", 3, 50).
//
// A placeholder is {index} or {index:pattern}; the pattern is zeros with an optional point, which sets
// the least number of integer digits and the exact number of decimals ("{0:00}" writes 7 as "07",
// "{0:0.00}" writes 2.5 as "2.50"). "{{" and "}}" write braces. Numbers without a pattern are written in
// the shortest form that reads back the same (2.5f as "2.5"), booleans as "True"/"False".
//
// Translations are data, so a malformed text (an unclosed brace, a stray "}", an index without an
// argument, an unknown pattern) never throws: the raw text is returned unchanged. The first failure of
// each distinct text is logged, for the first kMaxWarnedFormats distinct texts of the run; after that
// one line says so and further malformed texts are only counted, so that no stream of bad texts can
// grow the memory of what was logged (it keeps a hash per text, never the text).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine {

using FormatArg = std::variant<std::string, int64_t, uint64_t, double, float, bool>;

std::string FormatArgs(std::string_view text, std::span<const FormatArg> args);

// True when the text formats cleanly with `argCount` arguments (for content checks).
bool IsValidFormat(std::string_view text, size_t argCount);

inline constexpr size_t kMaxWarnedFormats = 64;

// What the formatter remembers of malformed texts: the distinct texts logged (at most
// kMaxWarnedFormats) and the failures counted without a line of their own since the limit was reached.
struct FormatWarnings {
  size_t logged = 0;
  uint64_t unlogged = 0;
};
FormatWarnings MalformedFormatWarnings();
// Forgets them (for tests that count log lines).
void ResetMalformedFormatWarnings();

namespace detail {
template <class T>
FormatArg ToFormatArg(const T& value) {
  using D = std::decay_t<T>;
  if constexpr (std::is_same_v<D, bool>) {
    return value;
  } else if constexpr (std::is_same_v<D, float>) {
    return value;
  } else if constexpr (std::is_floating_point_v<D>) {
    return static_cast<double>(value);
  } else if constexpr (std::is_integral_v<D> && std::is_signed_v<D>) {
    return static_cast<int64_t>(value);
  } else if constexpr (std::is_integral_v<D>) {
    return static_cast<uint64_t>(value);
  } else if constexpr (std::is_enum_v<D>) {
    return static_cast<int64_t>(value);
  } else {
    static_assert(std::is_convertible_v<const T&, std::string_view>, "Format: unsupported argument type");
    return std::string(std::string_view(value));
  }
}
}  // namespace detail

template <class... Args>
std::string Format(std::string_view text, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return FormatArgs(text, {});
  } else {
    const FormatArg list[] = {detail::ToFormatArg(args)...};
    return FormatArgs(text, list);
  }
}

}  // namespace engine
