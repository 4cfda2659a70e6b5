#pragma once
// The remote configuration as the game reads it: every value has a default in code, used until a fetch
// has been started and the store holds the key, and whenever the stored text does not parse (floats
// are read with "." only). State is per run.
#include <string>

namespace idlefort {

class FireBaseRemoteConfig {
public:
  static constexpr double kCacheSeconds = 6 * 3600;

  // Starts a fetch (cache lifetime 6 hours) and the root's wait for it.
  static void FetchData();
  static std::string GetStringConfig(const std::string& key, const std::string& defaultValue);
  static bool GetBoolConfig(const std::string& key, bool defaultValue);
  static int GetIntConfig(const std::string& key, int defaultValue);
  static float GetFloatConfig(const std::string& key, float defaultValue);
  static bool IsInitSuccess();     // a fetch has been started
  static bool IsRequestSuccess();  // a fetch has completed
};

// The tuning values read from the remote configuration (per run; defaults until it is read).
struct ConfigRemote {
  float Time_Show_Inter = 300;   // "time_post_inter": seconds of the interstitial timer
  float Level_Show_Inter = 3;    // "Level_show_inter"
  float caping_time_speed = 300; // "caping_time_speed": the battle's speed-bonus time
  static ConfigRemote& Get();
  // Reads the three values.
  static void GetConfig();
};

// Remote keys and defaults that more than one class reads.
namespace RemoteKeys {
inline constexpr const char* time_wait_ads = "time_wait_ads";
inline constexpr int time_wait_ads_default = 15;
inline constexpr const char* acitve_adquanlity = "acitve_adquanlity";
inline constexpr const char* td_time_event = "td_time_event";
inline constexpr const char* td_time_event_default =
    "{\"TimeEnd\":1708214400,\"TimeStart\":1707609600,\"Season\":0,\"IsOn\":true}";
inline constexpr const char* td_time_event_2 = "td_time_event_2";
inline constexpr const char* td_time_event_2_default =
    "{\"TimeEnd\":1707868800,\"TimeStart\":1707609600,\"Season\":0,\"IsOn\":true}";
inline constexpr const char* config_max_day_send_revenue = "config_max_day_send_revenue";
inline constexpr int config_max_day_send_revenue_default = 1;
inline constexpr const char* min_value_revenue = "min_value_revenue";
inline constexpr float min_value_revenue_default = 1.0f;
}  // namespace RemoteKeys

}  // namespace idlefort
