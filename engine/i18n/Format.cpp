/*
 * Expands numbered placeholders in a single left-to-right pass that serves two callers: FormatArgs
 * gives it a string to fill, while IsValidFormat gives none and so only checks the text. Both
 * therefore accept and refuse the same texts. A failed pass leaves a reason, which FormatArgs
 * hands to the warning step before it returns the raw text. What was already warned about lives in
 * one static object shared by all callers.
 */
#include "engine/i18n/Format.h"

#include <charconv>
#include <functional>
#include <unordered_set>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Pattern {
  int minDigits = 0;
  int decimals = -1;  // -1: shortest form
};

// "0", "00", "0.00", ".0": zeros with at most one point. False for anything else.
bool ParsePattern(std::string_view p, Pattern& out) {
  // An empty pattern, as in "{0:}", is an error; it does not mean "no pattern".
  if (p.empty()) return false;
  out = {};
  bool point = false;
  int after = 0;
  for (char c : p) {
    if (c == '.') {
      if (point) return false;
      point = true;
    } else if (c == '0') {
      // "00.0" ends with minDigits 2 and decimals 1.
      point ? ++after : ++out.minDigits;
    } else {
      return false;
    }
  }
  // A point must have a zero after it: "0." is refused, while ".0" passes with minDigits 0.
  if (point && after == 0) return false;
  // Without a point this is 0, not -1, so "{0:0}" rounds a floating value to a whole number
  // instead of using the shortest form.
  out.decimals = point ? after : 0;
  return true;
}

// Pads the integer part of a plain decimal number ("-7.5") with leading zeros to `minDigits`.
void PadInteger(std::string& number, int minDigits) {
  // The zeros go in after the sign: "-7.5" with minDigits 2 has start 1 and end 2, so one zero is
  // inserted at index 1, giving "-07.5".
  const size_t start = (!number.empty() && number[0] == '-') ? 1 : 0;
  size_t end = number.find('.', start);
  if (end == std::string::npos) end = number.size();
  const int digits = static_cast<int>(end - start);
  if (digits < minDigits) number.insert(start, static_cast<size_t>(minDigits - digits), '0');
}

template <class T>
std::string Chars(T value, const Pattern* pattern) {
  char buf[128];
  std::to_chars_result r;
  if constexpr (std::is_floating_point_v<T>) {
    r = pattern ? std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, pattern->decimals)
                : std::to_chars(buf, buf + sizeof buf, value);
  } else {
    r = std::to_chars(buf, buf + sizeof buf, value);
  }
  std::string s(buf, r.ec == std::errc() ? r.ptr : buf);
  if (pattern) {
    if constexpr (!std::is_floating_point_v<T>) {
      // An integer has no fraction to print, so the decimals are appended as zeros: 7 with "0.00"
      // becomes "7.00".
      if (pattern->decimals > 0) s += "." + std::string(static_cast<size_t>(pattern->decimals), '0');
    }
    PadInteger(s, pattern->minDigits);
  }
  return s;
}

// A pattern has no effect on strings and booleans; it is passed on for numbers alone.
void Write(std::string& out, const FormatArg& arg, const Pattern* pattern) {
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>) {
          out += v;
        } else if constexpr (std::is_same_v<T, bool>) {
          out += v ? "True" : "False";
        } else {
          out += Chars(v, pattern);
        }
      },
      arg);
}

// Renders into `out`; on a malformed text returns false with the reason.
bool Render(std::string_view text, std::span<const FormatArg> args, size_t argCount, std::string* out,
            std::string& why) {
  // The body moves i itself: by 1 for a plain byte, by 2 for a doubled brace, or past the closing
  // brace of a placeholder.
  for (size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '}') {
      if (i + 1 < text.size() && text[i + 1] == '}') {
        if (out) *out += '}';
        i += 2;
        continue;
      }
      why = "stray '}' at " + std::to_string(i);
      return false;
    }
    if (c != '{') {
      if (out) *out += c;
      ++i;
      continue;
    }
    // Tested before looking for a placeholder, so "{{0}}" writes "{0}" and uses no argument.
    if (i + 1 < text.size() && text[i + 1] == '{') {
      if (out) *out += '{';
      i += 2;
      continue;
    }
    const size_t close = text.find('}', i + 1);
    if (close == std::string_view::npos) {
      why = "unclosed '{' at " + std::to_string(i);
      return false;
    }
    std::string_view inner = text.substr(i + 1, close - i - 1);
    std::string_view indexText = inner, patternText;
    bool hasPattern = false;
    if (size_t colon = inner.find(':'); colon != std::string_view::npos) {
      indexText = inner.substr(0, colon);
      patternText = inner.substr(colon + 1);
      hasPattern = true;
    }
    size_t index = 0;
    auto [end, ec] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
    // from_chars stops at the first character it cannot use, so the end test is what refuses
    // "{1x}". A leading space, a minus sign or an index too large for size_t comes back as an
    // error code.
    if (indexText.empty() || ec != std::errc() || end != indexText.data() + indexText.size()) {
      why = "bad placeholder {" + std::string(inner) + "}";
      return false;
    }
    if (index >= argCount) {
      why = "placeholder {" + std::string(inner) + "} has no argument (" + std::to_string(argCount) + " given)";
      return false;
    }
    Pattern pattern;
    if (hasPattern && !ParsePattern(patternText, pattern)) {
      why = "unknown pattern in {" + std::string(inner) + "}";
      return false;
    }
    // args is read only when there is an output, which is why IsValidFormat can pass an empty span
    // together with a nonzero argCount.
    if (out) Write(*out, args[index], hasPattern ? &pattern : nullptr);
    i = close + 1;
  }
  return true;
}

struct WarningMemory {
  std::unordered_set<size_t> logged;  // hashes of the texts logged
  uint64_t unlogged = 0;
};

WarningMemory& Memory() {
  static WarningMemory memory;
  return memory;
}

// Logs a malformed text the first time it is seen, while fewer than kMaxWarnedFormats were logged.
void Warn(std::string_view text, const std::string& why) {
  WarningMemory& m = Memory();
  const size_t hash = std::hash<std::string_view>{}(text);
  // Repeats of a logged text leave here, before the limit, so they never add to unlogged.
  if (m.logged.count(hash)) return;
  // Past the limit the hash is not stored, so a text that fails again is counted again.
  if (m.logged.size() >= kMaxWarnedFormats) {
    // The old value is 0 just once, so the notice appears a single time until the memory is reset.
    if (m.unlogged++ == 0)
      LogWarning("Format: " + std::to_string(kMaxWarnedFormats) +
                 " malformed texts logged; further ones are counted, not logged");
    return;
  }
  m.logged.insert(hash);
  constexpr size_t kShown = 200;  // bytes of the text in the line
  std::string shown(text.substr(0, kShown));
  if (text.size() > kShown) shown += "...";
  LogWarning("Format: malformed text \"" + shown + "\": " + why);
}

}  // namespace

std::string FormatArgs(std::string_view text, std::span<const FormatArg> args) {
  std::string out, why;
  out.reserve(text.size() + 16);
  if (Render(text, args, args.size(), &out, why)) return out;
  // out may hold a half-written text at this point; it is dropped in favour of the raw one.
  Warn(text, why);
  return std::string(text);
}

FormatWarnings MalformedFormatWarnings() { return {Memory().logged.size(), Memory().unlogged}; }

// Hashes and count go together, so a text logged earlier can be logged again.
void ResetMalformedFormatWarnings() { Memory() = WarningMemory{}; }

bool IsValidFormat(std::string_view text, size_t argCount) {
  std::string why;
  return Render(text, {}, argCount, nullptr, why);
}

}  // namespace engine
