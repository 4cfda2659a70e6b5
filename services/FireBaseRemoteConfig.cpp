/*
 * Fetches the remote values and turns their stored text into typed ones. FetchData starts the
 * fetch, and OnFetched records its outcome and activates the fetched values. The typed getters all
 * go through Stored and fall back to the caller's default. Three flags in ServicesRun link the
 * steps: remoteInitSuccess opens the store for reading, while remoteRequestSuccess and
 * activationPending tell FirebaseManager's wait when the new values can be read.
 */
#include "services/FireBaseRemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/services/RemoteConfigService.h"
#include "engine/services/ServiceTypes.h"
#include "services/FirebaseManager.h"
#include "services/SDKKSManager.h"
#include "services/ServicesRun.h"

namespace idlefort {
namespace {

using engine::services::FetchCompletion;
using engine::services::FetchFailureReason;
using engine::services::LastFetchStatus;

// Returns a view into the caller's text, so that text must outlive the result. The casts are
// needed because isspace is undefined for negative char values.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// The stored text of `key`, when a fetch has been started and the store holds it.
std::optional<std::string> Stored(const std::string& key) {
  // Before FetchData has run, the store is not consulted and callers get their defaults.
  if (!ServicesRun::Get().remoteInitSuccess) return std::nullopt;
  const engine::services::IRemoteConfig* remote = Outside().remoteConfig;
  if (!remote) return std::nullopt;
  return remote->GetValue(key);
}

// Accepts the text only when all of it is one number. " +12 " gives 12, while "12abc", an empty
// text and a number too large for T give nothing.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = Trim(text);
  // from_chars does not accept a leading plus sign, so it is removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// Looks at two separate answers: how this fetch call ended, and what the service reports about its
// latest fetch. The first sets remoteRequestSuccess, the second decides whether to activate.
void OnFetched(FetchCompletion completion) {
  ServicesRun& run = ServicesRun::Get();
  switch (completion) {
    case FetchCompletion::Cancelled: engine::LogInfo("Fetch canceled."); break;
    case FetchCompletion::Faulted: engine::LogInfo("Fetch encountered an error."); break;
    case FetchCompletion::Completed:
      engine::LogInfo("Fetch completed successfully!");
      run.remoteRequestSuccess = true;
      break;
  }
  engine::services::IRemoteConfig* remote = Outside().remoteConfig;
  if (!remote) return;
  const engine::services::FetchInfo info = remote->Info();
  switch (info.status) {
    case LastFetchStatus::Success: {
      // Raised before Activate so that a callback running at once can clear it. In the other order
      // the flag would stay up and the wait in FirebaseManager would run out.
      run.activationPending = true;
      const double fetchTime = info.fetchTime;
      remote->Activate([fetchTime](bool) {
        ServicesRun::Get().activationPending = false;
        engine::LogInfo("Remote data loaded and ready (last fetch time " +
                        engine::services::IsoUtc(fetchTime) + ").");
      });
      break;
    }
    case LastFetchStatus::Failure:
      if (info.reason == FetchFailureReason::Throttled) {
        engine::LogInfo("Fetch throttled until " + engine::services::IsoUtc(info.throttledEnd));
      } else {
        engine::LogInfo("Fetch failed for unknown reason");
      }
      break;
    case LastFetchStatus::Pending: engine::LogInfo("Latest Fetch call still pending."); break;
  }
}

}  // namespace

void FireBaseRemoteConfig::FetchData() {
  // Set before the fetch is sent, so values the store already holds can be read while the fetch is
  // running.
  ServicesRun::Get().remoteInitSuccess = true;
  if (engine::services::IRemoteConfig* remote = Outside().remoteConfig) {
    remote->Fetch(kCacheSeconds, OnFetched);
  } else {
    engine::LogError("FireBaseRemoteConfig: no remote-configuration service");
  }
  // Started after Fetch. A fetch that has already completed is still noticed, because the wait
  // looks at flags and not at an event.
  if (SDKKSManager* root = SDKKSManager::Instance()) {
    if (FirebaseManager* firebase = root->FirebaseManager()) firebase->CheckInitRemoteConfigFirebase();
  }
}

bool FireBaseRemoteConfig::IsInitSuccess() { return ServicesRun::Get().remoteInitSuccess; }
bool FireBaseRemoteConfig::IsRequestSuccess() { return ServicesRun::Get().remoteRequestSuccess; }

std::string FireBaseRemoteConfig::GetStringConfig(const std::string& key, const std::string& defaultValue) {
  return Stored(key).value_or(defaultValue);
}

// Case and surrounding spaces do not matter: " TRUE " and "1" are true, "False" and "0" are false.
// Other text, such as "yes", gives the default.
bool FireBaseRemoteConfig::GetBoolConfig(const std::string& key, bool defaultValue) {
  const auto text = Stored(key);
  if (!text) return defaultValue;
  std::string lower(Trim(*text));
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower == "true" || lower == "1") return true;
  if (lower == "false" || lower == "0") return false;
  return defaultValue;
}

int FireBaseRemoteConfig::GetIntConfig(const std::string& key, int defaultValue) {
  const auto text = Stored(key);
  if (!text) return defaultValue;
  // A fraction is not rounded: "15.0" leaves text after the 15 and so gives the default.
  return ParseNumber<int>(*text).value_or(defaultValue);
}

float FireBaseRemoteConfig::GetFloatConfig(const std::string& key, float defaultValue) {
  const auto text = Stored(key);
  if (!text) return defaultValue;
  return ParseNumber<float>(*text).value_or(defaultValue);
}

ConfigRemote& ConfigRemote::Get() { return ServicesRun::Get().config; }

// Called when the fetched values are active. A key the store lacks sets its field back to the
// default written here and does not keep the earlier value.
void ConfigRemote::GetConfig() {
  ConfigRemote& c = Get();
  c.Time_Show_Inter = FireBaseRemoteConfig::GetFloatConfig("time_post_inter", 300);
  c.Level_Show_Inter = FireBaseRemoteConfig::GetFloatConfig("Level_show_inter", 3);
  c.caping_time_speed = FireBaseRemoteConfig::GetFloatConfig("caping_time_speed", 300);
}

}  // namespace idlefort
