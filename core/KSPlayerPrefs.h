#pragma once
// The small preference wrapper of the service layer (consent and no-ads flags). It works on the
// process-wide store, engine::PrefStore::Current(); with none open, reads give their defaults and
// writes do nothing, and the first such call logs an error. Every write goes to the store at once.
//
// Its conventions differ from GameProfile's on purpose: a bool reads true for any non-zero integer, and
// a float is kept as text (the key's string value) written in the invariant form.
#include <string>
#include <string_view>

namespace idlefort {

class KSPlayerPrefs {
public:
  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetInt(std::string_view key, int value);
  // Stored as 1 or 0.
  static bool GetBool(std::string_view key, bool defaultValue = false);
  static void SetBool(std::string_view key, bool value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetString(std::string_view key, std::string_view value);
  // The text under `key` (default "0"), "," read as "."; text that is not a number reads as 0.
  static float GetFloat(std::string_view key);
  static void SetFloat(std::string_view key, float value);
};

}  // namespace idlefort
