#pragma once
// Reading saved records and designer tables from JSON, and writing records back. Include this from .cpp
// files only: the JSON header costs seconds of compile time in every file that sees it.
//
// Reading is tolerant and loud: a member of the wrong type or out of range is reported with where it
// is and leaves the field as it was; nothing throws out of these functions.
#include <climits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/EnumNames.h"

namespace idlefort::jsonio {

using Json = nlohmann::ordered_json;
using Problems = std::vector<std::string>;

// Parses `text`. On failure returns false and puts the parser's message in `error`.
bool ParseText(std::string_view text, Json& out, std::string& error);

// Single values; nothing when the JSON value has another type or does not fit.
std::optional<int> AsInt(const Json& v);  // an integer, or a number with no fraction, within 32 bits
std::optional<long long> AsInt64(const Json& v);
std::optional<float> AsFloat(const Json& v);  // any number
std::optional<bool> AsBool(const Json& v);    // true/false, or the integers 1/0
std::optional<std::string> AsString(const Json& v);

// An enumeration member given as its number or its name.
template <NamedEnum E>
std::optional<E> AsEnum(const Json& v) {
  if (v.is_string()) return FromName<E>(v.get_ref<const std::string&>());
  if (const std::optional<int> n = AsInt(v)) return FromNumber<E>(*n);
  return std::nullopt;
}

// A float written as the shortest text that reads back to the same float: 12.34f is stored as 12.34,
// not as 12.340000152587891, and a whole value as 5.0.
Json FloatValue(float value);

// An enumeration-keyed map written as an object with the member names as keys, in member order.
template <NamedEnum E, class V, class ToJson>
Json EnumMapToJson(const EnumMap<E, V>& map, ToJson toJson) {
  Json out = Json::object();
  for (E key : EnumValues<E>()) out[std::string(ToName(key))] = toJson(map[key]);
  return out;
}

// Reads the members of one JSON object. `where` names the object in messages ("09 Data/Data Wave:
// zone 3 row 12"); every problem is one line "<where>: <field>: <reason>". An absent member leaves the
// field unchanged and is a problem only when `required`.
class FieldReader {
public:
  FieldReader(const Json& object, std::string where, Problems& problems, bool required);

  const std::string& Where() const { return where_; }
  void Report(std::string_view field, std::string_view reason);

  // The member, or nullptr when absent (reported when required).
  const Json* Member(std::string_view name);

  void Int(std::string_view name, int& out, int min = INT_MIN, int max = INT_MAX);
  void Int64(std::string_view name, long long& out, long long min = LLONG_MIN);
  void Float(std::string_view name, float& out);
  void Bool(std::string_view name, bool& out);
  void String(std::string_view name, std::string& out);
  void IntList(std::string_view name, std::vector<int>& out);
  void FloatList(std::string_view name, std::vector<float>& out);
  void StringList(std::string_view name, std::vector<std::string>& out);

  template <NamedEnum E>
  void Enum(std::string_view name, E& out) {
    if (const Json* v = Member(name)) {
      if (const std::optional<E> e = AsEnum<E>(*v)) out = *e;
      else Report(name, "not a member of the enumeration: " + v->dump());
    }
  }

  template <NamedEnum E>
  void EnumList(std::string_view name, std::vector<E>& out) {
    const Json* v = Member(name);
    if (!v) return;
    if (!v->is_array()) return Report(name, "expected a list");
    std::vector<E> list;
    for (std::size_t i = 0; i < v->size(); ++i) {
      const std::optional<E> e = AsEnum<E>((*v)[i]);
      if (!e) return Report(std::string(name) + "[" + std::to_string(i) + "]",
                            "not a member of the enumeration: " + (*v)[i].dump());
      list.push_back(*e);
    }
    out = std::move(list);
  }

  // An object keyed by member names of E; keys that are not members are problems. Members missing from
  // the object keep their values (the map is read over what it holds).
  template <NamedEnum E, class V, class Conv>
  void EnumMapOf(std::string_view name, EnumMap<E, V>& out, Conv convert, V min) {
    const Json* v = Member(name);
    if (!v) return;
    if (!v->is_object()) return Report(name, "expected an object keyed by names");
    for (const auto& [key, value] : v->items()) {
      const std::string field = std::string(name) + "." + key;
      const std::optional<E> e = FromName<E>(key);
      if (!e) { Report(field, "unknown name"); continue; }
      const std::optional<V> converted = convert(value);
      if (!converted) { Report(field, "expected a number, found " + value.dump()); continue; }
      if (*converted < min) { Report(field, "must not be negative"); continue; }
      out[*e] = *converted;
    }
  }

private:
  const Json& object_;
  std::string where_;
  Problems& problems_;
  bool required_;
};

// Parses a saved record's text into `record` (see JsonRecord in core/KSHelper.h). Text that is not JSON,
// or JSON that is neither an object nor null, is unreadable: the answer is false with the reason in
// `error`. A JSON null changes nothing. An object is handed to `read`, which reads its members with a
// FieldReader; a member of the wrong type or out of range keeps the value the record had, and each such
// problem is one entry of `error` ("; " between them) while the answer stays true, so one bad member
// never costs the others.
template <class Record, class Read>
bool ReadRecord(std::string_view text, std::string_view recordName, Record& record, std::string& error,
                Read read) {
  error.clear();
  Json root;
  if (!ParseText(text, root, error)) return false;
  if (root.is_null()) return true;
  if (!root.is_object()) {
    error = std::string(recordName) + ": expected a JSON object";
    return false;
  }
  Problems problems;
  FieldReader reader(root, std::string(recordName), problems, /*required=*/false);
  read(reader, record);
  for (const std::string& p : problems) error += (error.empty() ? "" : "; ") + p;
  return true;
}

}  // namespace idlefort::jsonio
