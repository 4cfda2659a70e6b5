#pragma once
// The ad-quality monitor: watches the ads shown for quality problems and reports to its own back end.
#include <functional>
#include <string>

namespace engine::services {

enum class AdQualityLogLevel { None, Error, Warning, Info, Verbose };

struct AdQualityConfig {
  std::string userId;
  bool testMode = false;
  AdQualityLogLevel logLevel = AdQualityLogLevel::Info;
  // Called once (on the main loop) when the monitor has started or failed to, with the reason.
  std::function<void(bool started, const std::string& reason)> listener;
};

class IAdQuality {
public:
  virtual ~IAdQuality() = default;
  virtual void Initialize(const std::string& appKey, const AdQualityConfig& config) = 0;
};

}  // namespace engine::services
