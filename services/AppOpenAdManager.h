#pragma once
// App-open ads through the ad network service: one ad kept loaded, valid for 4 hours after its load,
// shown on the first lobby load (ShowFirst, from the loading screen) and every time the app comes back
// to the foreground, unless one is showing, the test switch is on or the player owns a no-ads flag. A
// failed load is not retried until the next LoadAd; one load at a time.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/services/AdNetworkService.h"

namespace idlefort {

class AppOpenAdManager : public engine::Cloneable<AppOpenAdManager> {
public:
  static constexpr double kValidSeconds = 4 * 3600;

  // Designer-set settings: three ad units; loading uses the third.
  std::string ID_TIER_1_ANDROID, ID_TIER_2_ANDROID, ID_TIER_3_ANDROID;
  bool _isShowDebugLog = false;

  std::shared_ptr<engine::services::IAppOpenAd> ad;
  double loadTime = 0;  // Unix seconds (UTC) of the last successful load
  bool isShowingAd = false;
  bool showFirstOpen = false;

  void InitInfo();
  bool IsAdAvailable() const;
  void ShowFirst();
  void ShowAdIfAvailable();
  void LoadAd();
  bool loading() const { return loading_; }

  void OnApplicationPause(bool paused) override;

private:
  bool Suppressed() const;
  void DebugLog(const std::string& line) const;
  bool listening_ = false;
  bool loading_ = false;
};

}  // namespace idlefort
