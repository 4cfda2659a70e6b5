#pragma once
// The analytics service: named events with named parameters, and the instance's identifier.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "engine/services/ServiceTypes.h"

namespace engine::services {

struct AnalyticsParam {
  std::string name;
  std::variant<std::string, double> value;
};

class IAnalytics {
public:
  virtual ~IAnalytics() = default;
  // Checks (and repairs where it can) what the service needs on the device; `answer` says whether it
  // is available. May throw when the check cannot even be asked.
  virtual void CheckAndFixDependencies(std::function<void(bool available)> answer) = 0;
  virtual void SetCollectionEnabled(bool on) = 0;
  virtual void LogEvent(const std::string& name) = 0;
  virtual void LogEvent(const std::string& name, std::span<const AnalyticsParam> params) = 0;
  // The analytics instance identifier, or an error.
  virtual void GetInstanceId(std::function<void(const std::optional<std::string>& id,
                                                const std::optional<ServiceError>& error)> answer) = 0;
};

}  // namespace engine::services
