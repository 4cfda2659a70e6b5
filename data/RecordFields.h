#pragma once
// Limits of the saved records' members, on top of jsonio::FieldReader. A member outside its limits is
// reported like a member of the wrong type and keeps the value the record had (its new-record value
// when read by KSHelper::GetT). Include from .cpp files only (it pulls in the JSON header).
#include <cstdint>
#include <string>
#include <string_view>

#include "core/JsonFields.h"
#include "core/KSHelper.h"

namespace idlefort::records {

inline std::string NumberText(int64_t v) { return std::to_string(v); }
inline std::string NumberText(int v) { return std::to_string(v); }
inline std::string NumberText(float v) { return KSHelper::FloatToString(v); }

template <class V>
void OutOfRange(jsonio::FieldReader& r, std::string_view field, V v, V lo, V hi) {
  r.Report(field, NumberText(v) + " is out of range (must be between " + NumberText(lo) + " and " + NumberText(hi) +
                      ")");
}

// A float member, finite and within [lo, hi].
inline void FloatIn(jsonio::FieldReader& r, std::string_view name, float& out, float lo, float hi) {
  float v = out;
  r.Float(name, v);  // absent or of the wrong type (reported): v stays
  if (v == out) return;
  if (!(v >= lo && v <= hi)) return OutOfRange(r, name, v, lo, hi);
  out = v;
}

// A 64-bit whole-number member within [lo, hi].
inline void Int64In(jsonio::FieldReader& r, std::string_view name, int64_t& out, int64_t lo, int64_t hi) {
  long long v = out;
  r.Int64(name, v);
  if (v == out) return;
  if (v < lo || v > hi) return OutOfRange(r, name, int64_t{v}, lo, hi);
  out = v;
}

// An object keyed by member names of E whose values convert with `convert` and lie within [lo, hi].
// Keys that are not members and values that do not fit are reported one by one; the map's other
// entries keep what they held, so one damaged level never costs the others.
template <NamedEnum E, class V, class Conv>
void EnumMapIn(jsonio::FieldReader& r, std::string_view name, EnumMap<E, V>& out, Conv convert, V lo, V hi) {
  const jsonio::Json* v = r.Member(name);
  if (!v) return;
  if (!v->is_object()) return r.Report(name, "expected an object keyed by names, found " + v->dump());
  for (const auto& [key, value] : v->items()) {
    const std::string field = std::string(name) + "." + key;
    const std::optional<E> e = FromName<E>(key);
    if (!e) {
      r.Report(field, "unknown name");
      continue;
    }
    const std::optional<V> converted = convert(value);
    if (!converted) {
      r.Report(field, "expected a number, found " + value.dump());
      continue;
    }
    if (!(*converted >= lo && *converted <= hi)) {
      OutOfRange(r, field, *converted, lo, hi);
      continue;
    }
    out[*e] = *converted;
  }
}

}  // namespace idlefort::records
