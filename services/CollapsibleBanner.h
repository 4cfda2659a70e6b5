#pragma once
// The collapsible adaptive banner of the ad network, shown in the lobby. A failed load in the lobby is
// tried again 1 s later by loading (and then showing, if it is still wanted); retries still pending are
// cancelled when the banner is destroyed and whenever the scene changes, so a lobby retry never brings
// the banner into a battle. One load at a time. Nothing shows for a player owning a no-ads flag.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/services/AdNetworkService.h"

namespace idlefort {

class CollapsibleBanner : public engine::Cloneable<CollapsibleBanner> {
public:
  static constexpr double kRetrySeconds = 1;

  std::string _adUnitId;  // designer-set setting
  std::shared_ptr<engine::services::IBannerView> _bannerView;
  bool _isShowing = false;

  void CreateBannerView();
  void LoadAd();
  void ShowAd();
  void HideAd();
  void DestroyAd();
  void LogResponseInfo() const;
  // Drops a pending retry (the scene changed).
  void CancelRetry();
  bool retryPending() const { return retry_.Running(); }
  bool loading() const { return loading_; }

private:
  engine::Routine RetryLater();
  bool NoAds() const;
  engine::RoutineHandle retry_;
  bool loading_ = false;
  bool loaded_ = false;
  bool wanted_ = false;
};

}  // namespace idlefort
