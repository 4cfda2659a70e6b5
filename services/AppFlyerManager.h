#pragma once
// Attribution start-up: debug switch, the developer key (with this object as the conversion-data
// listener when wanted), start, and the ad-revenue module. Conversion results are only logged.
#include <string>

#include "engine/core/Component.h"
#include "engine/services/AttributionService.h"

namespace idlefort {

class AppFlyerManager : public engine::Cloneable<AppFlyerManager>, public engine::services::IConversionListener {
public:
  // Designer-set.
  std::string devKeyAndroid;
  bool isDebug = false;
  bool getConversionData = true;

  void InitInfo();
  // The attribution identifier (empty before the service knows it).
  static std::string AttributionId();

  void OnConversionData(const std::string& data) override;
  void OnConversionDataFailed(const std::string& error) override;
  void OnAppOpenAttribution(const std::string& data) override;
  void OnAppOpenAttributionFailed(const std::string& error) override;
  void OnDestroyed() override;

private:
  bool listening_ = false;
};

}  // namespace idlefort
