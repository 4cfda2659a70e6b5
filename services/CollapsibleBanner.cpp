/*
 * Drives one banner view whose loading and showing are separate steps. ShowAd records the wish in
 * wanted_ and shows the view at once if it has loaded, otherwise it starts a load. The loaded
 * callback then shows or hides the view according to that wish. A failed load in the lobby starts
 * a delayed retry, which DestroyAd and CancelRetry stop.
 */
#include "services/CollapsibleBanner.h"

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "services/SDKKSManager.h"
#include "services/ServicesRun.h"

namespace idlefort {

bool CollapsibleBanner::NoAds() const {
  const SDKKSManager* root = SDKKSManager::Instance();
  return root && root->IsNoAds();
}

void CollapsibleBanner::CreateBannerView() {
  // DestroyAd also clears wanted_. LoadAd calls this method only when there is no view, so a wish
  // recorded by ShowAd survives there.
  if (_bannerView) DestroyAd();
  engine::services::IAdNetwork* network = Outside().adNetwork;
  if (!network) return;
  _bannerView = network->CreateBannerView(_adUnitId, engine::services::BannerSize::Standard,
                                          engine::services::BannerPosition::Bottom);
  loaded_ = false;
  engine::Ref<CollapsibleBanner> self(this);
  engine::services::BannerViewCallbacks callbacks;
  callbacks.fullScreenOpened = [self] {
    if (CollapsibleBanner* me = self.Get()) me->_isShowing = true;
    engine::LogInfo("Banner view full screen content opened.");
  };
  callbacks.loaded = [self] {
    CollapsibleBanner* me = self.Get();
    if (!me) return;
    me->loading_ = false;
    me->loaded_ = true;
    // Both conditions are tested again here, since HideAd may have been called or a no-ads flag
    // gained during the load.
    if (me->wanted_ && !me->NoAds()) {
      me->_bannerView->Show();
      me->_isShowing = true;
    } else {
      me->_bannerView->Hide();
    }
  };
  callbacks.loadFailed = [self](const engine::services::ServiceError& error) {
    CollapsibleBanner* me = self.Get();
    if (!me) return;
    me->loading_ = false;
    me->_isShowing = false;
    engine::LogInfo("CollapsibleBanner: load failed: " + error.message);
    const SDKKSManager* root = SDKKSManager::Instance();
    if (root && root->CurrentScene() == EScene::LOBBY) {
      // The earlier retry is stopped first, so at most one is pending.
      me->retry_.Stop();
      me->retry_ = me->StartRoutine(me->RetryLater());
    }
  };
  _bannerView->SetCallbacks(std::move(callbacks));
}

void CollapsibleBanner::LoadAd() {
  if (NoAds() || loading_) return;
  if (!_bannerView) CreateBannerView();
  if (!_bannerView) return;
  loading_ = true;
  _bannerView->Load({{"collapsible", "bottom"}});
}

void CollapsibleBanner::ShowAd() {
  if (NoAds() || _isShowing) return;
  wanted_ = true;
  // The wish is already recorded here, so a call made during a load is honoured when that load
  // ends, although LoadAd itself returns at once.
  if (!_bannerView || !loaded_) {
    LoadAd();  // shown once it has loaded
    return;
  }
  _bannerView->Show();
  _isShowing = true;
}

void CollapsibleBanner::HideAd() {
  wanted_ = false;
  if (_bannerView) _bannerView->Hide();
  _isShowing = false;
}

void CollapsibleBanner::DestroyAd() {
  CancelRetry();
  wanted_ = false;
  // A load may still be running when the view goes. Without this reset the next LoadAd would
  // return early.
  loading_ = false;
  loaded_ = false;
  if (!_bannerView) return;
  _bannerView->Destroy();
  _bannerView.reset();
  _isShowing = false;
}

void CollapsibleBanner::CancelRetry() { retry_.Stop(); }

// Calls LoadAd and not ShowAd, so a banner hidden during the wait loads but stays hidden.
engine::Routine CollapsibleBanner::RetryLater() {
  co_await engine::WaitRealSeconds(kRetrySeconds);
  LoadAd();
}

void CollapsibleBanner::LogResponseInfo() const {
  if (_bannerView) engine::LogInfo("CollapsibleBanner: " + _bannerView->ResponseInfo());
}

}  // namespace idlefort
