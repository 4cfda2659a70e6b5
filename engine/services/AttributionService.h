#pragma once
// The install-attribution service: where the player came from, named events and ad revenue.
#include <map>
#include <string>

namespace engine::services {

using StringMap = std::map<std::string, std::string>;

// Conversion data and app-open attribution results (text as the service gives it).
class IConversionListener {
public:
  virtual ~IConversionListener() = default;
  virtual void OnConversionData(const std::string&) {}
  virtual void OnConversionDataFailed(const std::string&) {}
  virtual void OnAppOpenAttribution(const std::string&) {}
  virtual void OnAppOpenAttributionFailed(const std::string&) {}
};

struct AdRevenue {
  std::string networkName;
  std::string mediationNetwork;  // the service's code for the mediation service
  std::string currency = "USD";
  double amount = 0;
  StringMap extras;
};

class IAttribution {
public:
  virtual ~IAttribution() = default;
  virtual void SetDebug(bool on) = 0;
  // `listener` may be nullptr (no conversion data wanted). A listener that goes away first removes
  // itself (RemoveConversionListener); results are delivered to the listener registered when they run.
  virtual void Init(const std::string& devKey, IConversionListener* listener) = 0;
  virtual void RemoveConversionListener() = 0;
  virtual void Start() = 0;
  virtual void StartAdRevenue(bool debug) = 0;
  virtual void SendEvent(const std::string& name, const StringMap& values) = 0;
  virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
  virtual std::string AttributionId() const = 0;
};

}  // namespace engine::services
