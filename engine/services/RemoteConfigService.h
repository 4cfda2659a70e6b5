#pragma once
// The remote-configuration store: key -> text values fetched from a back end, activated on request.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine::services {

enum class FetchCompletion { Completed, Cancelled, Faulted };
enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Unknown, Error, Throttled };

struct FetchInfo {
  LastFetchStatus status = LastFetchStatus::Pending;
  FetchFailureReason reason = FetchFailureReason::Unknown;
  double fetchTime = 0;      // Unix seconds of the last successful fetch (0: none)
  double throttledEnd = 0;   // Unix seconds at which fetching is allowed again
};

class IRemoteConfig {
public:
  virtual ~IRemoteConfig() = default;
  // Fetches values newer than `cacheSeconds`; `done` says how the fetch ended. Fetched values are not
  // used until activated.
  virtual void Fetch(double cacheSeconds, std::function<void(FetchCompletion)> done) = 0;
  virtual FetchInfo Info() const = 0;
  virtual void Activate(std::function<void(bool changed)> done) = 0;
  // The activated keys and their text.
  virtual std::vector<std::string> Keys() const = 0;
  virtual std::optional<std::string> GetValue(const std::string& key) const = 0;
};

}  // namespace engine::services
