/*
 * Starts the attribution service and, if getConversionData is set, registers this object for its
 * callbacks, which only write to the debug log. OnDestroyed takes the listener off again, so the
 * service does not keep a pointer to a destroyed object.
 */
#include "services/AppFlyerManager.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "services/ServicesRun.h"

namespace idlefort {

void AppFlyerManager::InitInfo() {
  engine::services::IAttribution* attribution = Outside().attribution;
  if (!attribution) {
    engine::LogError("AppFlyerManager: no attribution service");
    return;
  }
  attribution->SetDebug(isDebug);
  attribution->Init(devKeyAndroid, getConversionData ? this : nullptr);
  // OnDestroyed goes by this copy, so it removes a listener only if one was registered here, even
  // if getConversionData has changed since.
  listening_ = getConversionData;
  attribution->Start();
  attribution->StartAdRevenue(isDebug);
}

std::string AppFlyerManager::AttributionId() {
  const engine::services::IAttribution* attribution = Outside().attribution;
  return attribution ? attribution->AttributionId() : std::string();
}

void AppFlyerManager::OnDestroyed() {
  if (!listening_) return;
  engine::Runtime* rt = engine::Runtime::Current();
  // The runtime or its services may be gone before this object, so both are checked before
  // Outside() is asked.
  if (!rt || !engine::services::OutsideServices::Installed(*rt)) return;
  if (engine::services::IAttribution* attribution = Outside().attribution) attribution->RemoveConversionListener();
}

void AppFlyerManager::OnConversionData(const std::string& data) { engine::LogDebug("didReceiveConversionData " + data); }
void AppFlyerManager::OnConversionDataFailed(const std::string& error) {
  engine::LogDebug("didReceiveConversionDataWithError " + error);
}
void AppFlyerManager::OnAppOpenAttribution(const std::string& data) { engine::LogDebug("onAppOpenAttribution " + data); }
void AppFlyerManager::OnAppOpenAttributionFailed(const std::string& error) {
  engine::LogDebug("onAppOpenAttributionFailure " + error);
}

}  // namespace idlefort
