/*
 * Each call asks KSHelper::CurrentStore() for the store afresh, so no pointer to it is kept
 * between calls. Bools pass through the integer pair and floats through the string pair, so only
 * the int and string methods touch the store and handle its absence.
 */
#include "core/KSPlayerPrefs.h"

#include "core/KSHelper.h"
#include "engine/prefs/PrefStore.h"

namespace idlefort {

int KSPlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  engine::PrefStore* store = KSHelper::CurrentStore();
  return store ? store->GetInt(key, defaultValue) : defaultValue;
}

void KSPlayerPrefs::SetInt(std::string_view key, int value) {
  if (engine::PrefStore* store = KSHelper::CurrentStore()) store->SetInt(key, value);
}

bool KSPlayerPrefs::GetBool(std::string_view key, bool defaultValue) {
  return GetInt(key, defaultValue ? 1 : 0) != 0;
}

void KSPlayerPrefs::SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

std::string KSPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  engine::PrefStore* store = KSHelper::CurrentStore();
  return store ? store->GetString(key, defaultValue) : std::string(defaultValue);
}

void KSPlayerPrefs::SetString(std::string_view key, std::string_view value) {
  if (engine::PrefStore* store = KSHelper::CurrentStore()) store->SetString(key, value);
}

// The default is the text "0" so that an absent key parses as a number and logs no warning.
float KSPlayerPrefs::GetFloat(std::string_view key) { return KSHelper::ParseFloat(GetString(key, "0")); }

void KSPlayerPrefs::SetFloat(std::string_view key, float value) {
  SetString(key, KSHelper::FloatToString(value));
}

}  // namespace idlefort
