/*
 * Hands the attribution identifier and the designer's settings to the ad-quality service and keeps
 * its answer in started_.
 */
#include "services/ISAdQuanlityController.h"

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "services/AppFlyerManager.h"
#include "services/ServicesRun.h"

namespace idlefort {

void ISAdQuanlityController::Init(const std::string& appKey) {
  engine::services::IAdQuality* quality = Outside().adQuality;
  if (!quality) {
    engine::LogError("AdQuality: no ad-quality service");
    return;
  }
  engine::services::AdQualityConfig config;
  // Read once, at this moment. An identifier that becomes known later is not passed on from here.
  config.userId = AppFlyerManager::AttributionId();
  config.testMode = _isTestMode;
  config.logLevel = _isAdQualityLogLevel;
  engine::Ref<ISAdQuanlityController> self(this);
  config.listener = [self](bool started, const std::string& reason) {
    if (started) engine::LogInfo("AdQuality: initialised");
    else engine::LogWarning("AdQuality: initialisation failed: " + reason);
    // The result is logged even when this component has gone; only the flag needs it alive.
    if (ISAdQuanlityController* me = self.Get()) me->started_ = started;
  };
  quality->Initialize(appKey, config);
}

}  // namespace idlefort
