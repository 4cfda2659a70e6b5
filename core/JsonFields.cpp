/*
 * Turns loosely typed JSON values into checked C++ values and writes them into the caller's
 * fields. Conversion is layered: the As functions decide whether one value is acceptable and
 * answer with an empty optional if not, while the FieldReader methods look a member up, convert it
 * and turn a refusal into a problem line. A field is assigned only as the last step, after every
 * check has passed, which is why a refused member leaves the earlier value in place. The readers
 * share one problem list, so a single pass over an object can collect several faults.
 */
#include "core/JsonFields.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace idlefort::jsonio {

bool ParseText(std::string_view text, Json& out, std::string& error) {
  try {
    // A parse error throws before the assignment happens, so `out` keeps its former content on
    // failure.
    out = Json::parse(text.begin(), text.end());
    return true;
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

// The parser stores a non-negative integer as unsigned and a negative one as signed, so -5 takes
// the first branch and 5 the second.
std::optional<long long> AsInt64(const Json& v) {
  if (v.is_number_integer() && !v.is_number_unsigned()) return v.get<long long>();
  if (v.is_number_unsigned()) {
    const auto u = v.get<unsigned long long>();
    if (u > static_cast<unsigned long long>(std::numeric_limits<long long>::max())) return std::nullopt;
    return static_cast<long long>(u);
  }
  if (v.is_number_float()) {
    const double d = v.get<double>();
    // A whole number written with a point (5.0) is accepted; anything with a fraction is not.
    if (!std::isfinite(d) || std::trunc(d) != d || std::fabs(d) > 9.0e18) return std::nullopt;
    // The 9.0e18 limit lies below 2^63 (about 9.22e18), so this cast cannot overflow.
    return static_cast<long long>(d);
  }
  return std::nullopt;
}

// Narrows in two steps: 3000000000 passes AsInt64 but is refused here instead of wrapping to a
// negative number.
std::optional<int> AsInt(const Json& v) {
  const std::optional<long long> n = AsInt64(v);
  if (!n || *n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(*n);
}

std::optional<float> AsFloat(const Json& v) {
  if (!v.is_number()) return std::nullopt;
  const double d = v.get<double>();
  // The comparison is negated so that a NaN, for which every ordering test is false, is refused
  // too.
  if (!(std::fabs(d) <= std::numeric_limits<float>::max())) return std::nullopt;  // would not fit a float
  return static_cast<float>(d);
}

std::optional<bool> AsBool(const Json& v) {
  if (v.is_boolean()) return v.get<bool>();
  // Going through AsInt64 means 1.0 also counts as true, while 2 is refused.
  if (const std::optional<long long> n = AsInt64(v); n && (*n == 0 || *n == 1)) return *n == 1;
  return std::nullopt;
}

std::optional<std::string> AsString(const Json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_null()) return std::string();  // a null text reads as empty
  return std::nullopt;
}

Json FloatValue(float value) {
  if (!std::isfinite(value)) return Json(0.0);  // JSON has no infinities; never produced by the game
  // The shortest text of a float is far below 64 characters, which leaves room for the terminator
  // that strtod needs.
  char buffer[64];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (ec != std::errc()) return Json(static_cast<double>(value));
  *end = '\0';
  // The shortest float text read as a double prints back as that same short text.
  return Json(std::strtod(buffer, nullptr));
}

FieldReader::FieldReader(const Json& object, std::string where, Problems& problems, bool required)
    : object_(object), where_(std::move(where)), problems_(problems), required_(required) {}

void FieldReader::Report(std::string_view field, std::string_view reason) {
  problems_.push_back(where_ + ": " + std::string(field) + ": " + std::string(reason));
}

// A value that is not an object counts as having no members. A member holding null is present and
// is returned, so Int reports it while String reads it as empty. The pointer refers into the
// object being read.
const Json* FieldReader::Member(std::string_view name) {
  if (object_.is_object()) {
    const auto it = object_.find(name);
    if (it != object_.end()) return &*it;
  }
  if (required_) Report(name, "missing");
  return nullptr;
}

void FieldReader::Int(std::string_view name, int& out, int min, int max) {
  const Json* v = Member(name);
  if (!v) return;
  const std::optional<int> n = AsInt(*v);
  if (!n) return Report(name, "expected a whole number, found " + v->dump());
  if (*n < min || *n > max) {
    // With max at INT_MAX only the lower bound can fail, so the message leaves the upper one out.
    std::string range = max == INT_MAX ? "at least " + std::to_string(min)
                                       : "between " + std::to_string(min) + " and " + std::to_string(max);
    return Report(name, std::to_string(*n) + " is out of range (must be " + range + ")");
  }
  out = *n;
}

void FieldReader::Int64(std::string_view name, long long& out, long long min) {
  const Json* v = Member(name);
  if (!v) return;
  const std::optional<long long> n = AsInt64(*v);
  if (!n) return Report(name, "expected a whole number, found " + v->dump());
  if (*n < min) return Report(name, std::to_string(*n) + " is out of range (must be at least " +
                                        std::to_string(min) + ")");
  out = *n;
}

void FieldReader::Float(std::string_view name, float& out) {
  const Json* v = Member(name);
  if (!v) return;
  const std::optional<float> f = AsFloat(*v);
  if (!f) return Report(name, "expected a number, found " + v->dump());
  out = *f;
}

void FieldReader::Bool(std::string_view name, bool& out) {
  const Json* v = Member(name);
  if (!v) return;
  const std::optional<bool> b = AsBool(*v);
  if (!b) return Report(name, "expected true or false, found " + v->dump());
  out = *b;
}

void FieldReader::String(std::string_view name, std::string& out) {
  const Json* v = Member(name);
  if (!v) return;
  const std::optional<std::string> s = AsString(*v);
  if (!s) return Report(name, "expected a text, found " + v->dump());
  out = *s;
}

namespace {

// `v` comes straight from Member, which has already reported a required member that is absent, so
// null just returns.
template <class T, class Conv>
void ReadList(FieldReader& reader, const Json* v, std::string_view name, std::vector<T>& out, Conv convert,
              std::string_view what) {
  if (!v) return;
  if (!v->is_array()) return reader.Report(name, "expected a list");
  // Elements gather in a local list so that one bad element discards the whole reading: [1, "x",
  // 3] read as whole numbers reports element [1], stops there and leaves `out` untouched. An empty
  // array is valid and empties `out`.
  std::vector<T> list;
  list.reserve(v->size());
  for (std::size_t i = 0; i < v->size(); ++i) {
    const auto value = convert((*v)[i]);
    if (!value)
      return reader.Report(std::string(name) + "[" + std::to_string(i) + "]",
                           "expected " + std::string(what) + ", found " + (*v)[i].dump());
    list.push_back(*value);
  }
  out = std::move(list);
}

}  // namespace

void FieldReader::IntList(std::string_view name, std::vector<int>& out) {
  ReadList(*this, Member(name), name, out, AsInt, "a whole number");
}

void FieldReader::FloatList(std::string_view name, std::vector<float>& out) {
  ReadList(*this, Member(name), name, out, AsFloat, "a number");
}

// Null elements are kept as empty texts, because AsString accepts null, so later positions do not
// shift.
void FieldReader::StringList(std::string_view name, std::vector<std::string>& out) {
  ReadList(*this, Member(name), name, out, AsString, "a text");
}

}  // namespace idlefort::jsonio
