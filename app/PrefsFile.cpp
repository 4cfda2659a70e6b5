/*
 * Copies the keys of a JSON object from a file into the preference store. It goes over the object
 * twice: the first pass checks the values, the second writes them, so a refused file leaves the
 * store untouched.
 */
#include "app/PrefsFile.h"

#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/prefs/PrefStore.h"

namespace idlefort::app {

bool ApplyPrefsFile(engine::PrefStore& store, const std::string& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = file + ": cannot be read";
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions off, bad text yields a discarded value, which the next test catches.
  const nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded() || !doc.is_object()) {
    error = file + (doc.is_discarded() ? ": not valid JSON" : ": not a JSON object of key -> value");
    return false;
  }
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    const nlohmann::json& v = it.value();
    const bool wholeInRange = v.is_number_integer() && v.get<int64_t>() >= std::numeric_limits<int>::min() &&
                              v.get<int64_t>() <= std::numeric_limits<int>::max();
    if (v.is_number_integer() && !wholeInRange) {
      error = file + ": key \"" + it.key() + "\": whole number out of the int range";
      return false;
    }
    // What is left to refuse here is true, false and null.
    if (!v.is_number() && !v.is_string() && !v.is_object() && !v.is_array()) {
      error = file + ": key \"" + it.key() + "\": a value must be a number, a text, an object or a list";
      return false;
    }
  }
  store.Together([&] {
    for (auto it = doc.begin(); it != doc.end(); ++it) {
      const nlohmann::json& v = it.value();
      // Integers count as numbers too, so they are tested first: 5 is stored as an int, 5.0 as a
      // float.
      if (v.is_number_integer()) store.SetInt(it.key(), v.get<int>());
      else if (v.is_number()) store.SetFloat(it.key(), v.get<float>());
      else if (v.is_string()) store.SetString(it.key(), v.get<std::string>());
      else store.SetString(it.key(), v.dump());
    }
  });
  return true;
}

}  // namespace idlefort::app
