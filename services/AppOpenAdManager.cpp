/*
 * Keeps one app-open ad ready and swaps it for a new one after each use. InitInfo starts the ad
 * network, and its answer loads the first ad and turns on the foreground trigger.
 * ShowAdIfAvailable shows the ad in hand or asks for one. When the ad closes or fails to show, its
 * callback drops it and loads the next. The callbacks hold a Ref to this component and do nothing
 * once it is gone.
 */
#include "services/AppOpenAdManager.h"

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/services/Reachability.h"
#include "services/SDKKSManager.h"
#include "services/ServicesRun.h"

namespace idlefort {
namespace {

// Without a clock both the load time and the current time are 0, so a loaded ad counts as 0
// seconds old and does not expire.
double UtcNow() {
  const engine::services::IWallClock* clock = Outside().clock;
  return clock ? clock->UtcNow() : 0;
}

}  // namespace

void AppOpenAdManager::DebugLog(const std::string& line) const {
  if (_isShowDebugLog) engine::LogInfo("AppOpenAd: " + line);
}

// Without a root nothing is suppressed. LoadAd and ShowAdIfAvailable both ask here, so a no-ads
// flag gained after a load still stops the show.
bool AppOpenAdManager::Suppressed() const {
  const SDKKSManager* root = SDKKSManager::Instance();
  return root && (root->_isTestNoAds || root->IsNoAds());
}

void AppOpenAdManager::InitInfo() {
  engine::services::IAdNetwork* network = Outside().adNetwork;
  if (!network) {
    engine::LogError("AppOpenAd: no ad network service");
    return;
  }
  engine::Ref<AppOpenAdManager> self(this);
  network->Initialize([self] {
    AppOpenAdManager* me = self.Get();
    if (!me) return;
    me->LoadAd();
    me->listening_ = true;  // foreground changes ask for an ad from now on
  });
}

void AppOpenAdManager::OnApplicationPause(bool paused) {
  if (!paused && listening_) ShowAdIfAvailable();
}

// The limit itself is excluded: an ad loaded at 1000 is valid at 15399 and expired at 15400.
bool AppOpenAdManager::IsAdAvailable() const { return ad && UtcNow() - loadTime < kValidSeconds; }

void AppOpenAdManager::ShowFirst() {
  if (!showFirstOpen) ShowAdIfAvailable();
}

void AppOpenAdManager::ShowAdIfAvailable() {
  if (Suppressed() || isShowingAd) return;
  // A missing or expired ad is not shown late: this call only starts a load, and a later call
  // shows the result.
  if (!IsAdAvailable()) {
    LoadAd();
    return;
  }
  engine::Ref<AppOpenAdManager> self(this);
  engine::services::FullScreenCallbacks callbacks;
  callbacks.opened = [self] {
    if (AppOpenAdManager* me = self.Get()) {
      me->isShowingAd = true;
      me->showFirstOpen = true;
    }
  };
  callbacks.failedToShow = [self](const engine::services::ServiceError& error) {
    AppOpenAdManager* me = self.Get();
    if (!me) return;
    me->DebugLog("failed to show: " + error.message);
    me->ad.reset();
    me->LoadAd();
  };
  callbacks.closed = [self] {
    AppOpenAdManager* me = self.Get();
    if (!me) return;
    me->ad.reset();
    me->isShowingAd = false;
    me->LoadAd();
  };
  ad->SetCallbacks(std::move(callbacks));
  ad->Show();
}

void AppOpenAdManager::LoadAd() {
  if (Suppressed() || loading_) return;
  engine::services::IAdNetwork* network = Outside().adNetwork;
  if (!network) return;
  // The old ad goes before the request is sent, so IsAdAvailable is false until the new one
  // arrives.
  if (ad) {
    ad->Destroy();
    ad.reset();
  }
  DebugLog("loading " + ID_TIER_3_ANDROID);
  loading_ = true;
  engine::Ref<AppOpenAdManager> self(this);
  network->LoadAppOpenAd(
      ID_TIER_3_ANDROID, engine::services::ScreenOrientation::Portrait,
      [self](std::unique_ptr<engine::services::IAppOpenAd> loaded, const std::optional<engine::services::ServiceError>& error) {
        AppOpenAdManager* me = self.Get();
        if (!me) return;
        // Cleared before the error check, because a failed load would otherwise block later LoadAd
        // calls.
        me->loading_ = false;
        if (error || !loaded) {
          me->DebugLog("load failed: " + (error ? error->message : std::string("no ad")));
          return;
        }
        me->ad = std::move(loaded);
        me->loadTime = UtcNow();
      });
}

}  // namespace idlefort
