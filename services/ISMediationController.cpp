/*
 * Connects the game's ad requests to the mediation service and turns the service's callbacks into
 * rewards, close actions and reloads. InitInfo waits for the internet, registers this object as
 * listener and starts the service; OnInitCompleted then opens the way for interstitial and banner
 * loads. A show call keeps the caller's action in a member, and the closing callbacks run it. The
 * no-ads flags on the root are checked before the service is used. Banner and interstitial loads
 * that fail are tried again after a delay, and each ad impression is passed on to Analytics.
 */
#include "services/ISMediationController.h"

#include <algorithm>

#include "core/EventName.h"
#include "core/KSEventManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/services/Reachability.h"
#include "services/Analytics.h"
#include "services/AppFlyerManager.h"
#include "services/FireBaseRemoteConfig.h"
#include "services/FirebaseManager.h"
#include "services/ISAdQuanlityController.h"
#include "services/KestruneConfig.h"
#include "services/SDKKSManager.h"
#include "services/ServicesRun.h"

namespace idlefort {
namespace {

using engine::services::BannerPosition;
using engine::services::BannerSize;
using engine::services::IAdMediation;

IAdMediation* Mediation() { return Outside().mediation; }

// With no reachability service the internet counts as available, so its absence does not block
// ads.
bool Reachable() {
  const engine::services::IReachability* r = Outside().reachability;
  return !r || r->IsReachable();
}

const SDKKSManager* Root() { return SDKKSManager::Instance(); }

}  // namespace

void ISMediationController::DebugLog(const std::string& line) const {
  if (_isShowDebugLog) engine::LogInfo("ISMediation: " + line);
}

// The test switch or either of the two no-ads flags is enough to skip interstitials.
bool ISMediationController::SkipInterstitials() const {
  const SDKKSManager* root = Root();
  return root && (root->_isNoAds || root->_isNoAdsVip || root->_isTestNoAds);
}

// Owning a no-ads flag hides the banner only when _isHideBannerNoads is set too. The test switch
// hides it regardless.
bool ISMediationController::SkipBanner() const {
  const SDKKSManager* root = Root();
  return root && (root->_isTestNoAds || (root->IsNoAds() && root->_isHideBannerNoads));
}

// --- start ---------------------------------------------------------------------------------------------

void ISMediationController::OnCreate() {
  // The remote values may have arrived before this object existed, and the event would then not
  // come again. Otherwise the listener below does the check. CheckAdQuality acts once, so passing
  // through both paths does no harm.
  if (FireBaseRemoteConfig::IsRequestSuccess()) CheckAdQuality();
  engine::Ref<ISMediationController> self(this);
  KSEventManager::StartListening(EventName::EV_INIT_REMOTE_FIREBASE_SUCCESS, gameObject(), [self] {
    if (ISMediationController* me = self.Get()) me->CheckAdQuality();
  });
}

void ISMediationController::OnDestroyed() { Unregister(); }

void ISMediationController::InitInfo() {
  // The second flag covers the time the routine spends waiting for the internet, when _isInited is
  // still false.
  if (_isInited || initRunning_) return;
  StartRoutine(InitRoutine());
}

engine::Routine ISMediationController::InitRoutine() {
  initRunning_ = true;
  while (!_isInited) {
    if (!Reachable()) {
      co_await engine::WaitRealSeconds(kInternetRetrySeconds);
      continue;
    }
    // Set before the service is looked up, so a missing service ends the start for good and is not
    // retried like a missing connection.
    _isInited = true;
    IAdMediation* m = Mediation();
    if (!m) {
      engine::LogError("ISMediation: no ad mediation service");
      break;
    }
    // The listeners and the user identifier are set before Init, so an answer given during Init
    // already finds its listener.
    Register();
    m->SetNetworkTracking(true);
    m->SetClientSideCallbacks(true);
    m->SetUserId(AppFlyerManager::AttributionId());
    m->Init(ANDROID_AppKey);
    if (_isShowDebugAdapter) {
      m->SetAdapterDebug(true);
      m->ValidateIntegration();
    }
  }
  initRunning_ = false;
}

void ISMediationController::Register() {
  IAdMediation* m = Mediation();
  if (!m) return;
  // Ad types left out of TypeAdsUse get no listener here, and OnInitCompleted does not load them
  // either.
  if (HasFlag(TypeAdsUse, TypeAdsUseKS::Inter)) m->SetInterstitialListener(this);
  if (HasFlag(TypeAdsUse, TypeAdsUseKS::Reward)) m->SetRewardedListener(this);
  if (HasFlag(TypeAdsUse, TypeAdsUseKS::Banner)) m->SetBannerListener(this);
  m->SetMediationListener(this);
  registered_ = true;
}

void ISMediationController::Unregister() {
  if (!registered_) return;
  // Cleared first, so a second call does nothing.
  registered_ = false;
  engine::Runtime* rt = engine::Runtime::Current();
  // This can run while the game shuts down. Mediation() reads the outside services, so the runtime
  // and its services must be known to exist before it is called.
  if (!rt || !engine::services::OutsideServices::Installed(*rt)) return;
  if (IAdMediation* m = Mediation()) {
    m->SetInterstitialListener(nullptr);
    m->SetRewardedListener(nullptr);
    m->SetBannerListener(nullptr);
    m->SetMediationListener(nullptr);
  }
}

void ISMediationController::OnInitCompleted() {
  DebugLog("initialised");
  // Must come before the loads below, which return at once while it is false. A banner asked for
  // before this point was only noted in bannerWanted_ and is loaded now.
  initCompleted_ = true;
  if (HasFlag(TypeAdsUse, TypeAdsUseKS::Banner) && bannerWanted_) LoadBanner();
  if (HasFlag(TypeAdsUse, TypeAdsUseKS::Inter)) LoadInterstitial();
  // Rewarded videos load by themselves once the service has started.
}

void ISMediationController::CheckAdQuality() {
  // A setting that reads false leaves the flag unset, so the remote event can still start the
  // monitor later.
  if (_isInitAdQuanlity || !FireBaseRemoteConfig::GetBoolConfig(RemoteKeys::acitve_adquanlity, false)) return;
  _isInitAdQuanlity = true;
  DebugLog("acitve_adquanlity");
  // The namespace is spelled out because a member here has the same name as the class.
  if (idlefort::ISAdQuanlityController* quality = ISAdQuanlityController.Get()) quality->Init(ANDROID_AppKey);
}

void ISMediationController::OnApplicationPause(bool paused) {
  if (IAdMediation* m = Mediation()) m->OnApplicationPause(paused);
}

// --- rewarded video ------------------------------------------------------------------------------------

void ISMediationController::ShowVideo(const std::string& placement, AdAction onRewarded) {
  ShowRewardedAdsStatus(std::move(onRewarded), placement, true, true);
}

AdStatus ISMediationController::ShowRewardedAdsStatus(AdAction actionReward, const std::string& placement,
                                                      bool isUseNoAdsVip, bool /*isAutoLogFirebase*/) {
  const SDKKSManager* root = Root();
  // Pays the reward without a video, and does so before the internet check, so it works offline.
  // The test switch always leads here, but the VIP flag only when the caller allows it. The plain
  // no-ads flag still gets the video.
  if (root && (root->_isTestNoAds || (isUseNoAdsVip && root->_isNoAdsVip))) {
    actionReward.Run(placement);
    return AdStatus::ShowVideoReward;
  }
  if (!Reachable()) return AdStatus::NoInternet;
  IAdMediation* m = Mediation();
  // On NoInternet and NoVideo the action is neither run nor kept. The caller learns of it only
  // through the returned status, because the show-failed report is used for videos that were
  // accepted.
  if (!m || !m->IsRewardedVideoReady()) return AdStatus::NoVideo;
  // A new show: nothing of the previous video carries over.
  _actionReward = std::move(actionReward);
  rewardPlacement_ = placement;
  // The reward, end and failure callbacks and the fallback replace this value. RewardRoutine pays
  // only on Finished.
  _showResult = ShowAdsResult::Skipped;
  _ieFinishAds.Stop();
  _ieFinishAds = StartRoutine(FallbackRoutine());
  // Called last, because callbacks may arrive during the call and must find the new action and
  // result in place.
  m->ShowRewardedVideo(placement);
  return AdStatus::ShowVideoReward;
}

// Stands in for a missing reward callback: if the video is still open after kFallbackSeconds, it
// counts as watched. Nothing is paid here; that happens in RewardRoutine after the close.
engine::Routine ISMediationController::FallbackRoutine() {
  co_await engine::WaitRealSeconds(kFallbackSeconds);
  _showResult = ShowAdsResult::Finished;
}

// Runs after the close, because the reward callback may come later than the close callback. With
// the default of 15 the first look is at the end of the frame and the others follow at 1 to 14 s.
// One second after the last look the action is dropped. A remote value of 0 or less still gives
// one look.
engine::Routine ISMediationController::RewardRoutine() {
  const int looks = std::max(1, FireBaseRemoteConfig::GetIntConfig(RemoteKeys::time_wait_ads,
                                                                    RemoteKeys::time_wait_ads_default));
  co_await engine::EndOfFrame{};
  // The video is closed, so the fallback must not turn a skipped video into a finished one during
  // the looks below.
  _ieFinishAds.Stop();
  for (int look = 0; look < looks; ++look) {
    if (look > 0) co_await engine::WaitRealSeconds(1);
    if (_showResult == ShowAdsResult::Finished) {
      // Taken out of the member before it runs, so an action that starts another video does not
      // have its new action wiped afterwards.
      AdAction action = std::move(_actionReward);
      _actionReward = AdAction{};
      action.Run(rewardPlacement_);
      co_return;
    }
  }
  co_await engine::WaitRealSeconds(1);
  if (_actionReward.Alive()) DebugLog("no reward for '" + rewardPlacement_ + "'");
  _actionReward = AdAction{};
}

void ISMediationController::OnRewardedRewarded(const std::string& placement) {
  DebugLog("rewarded " + placement);
  _showResult = ShowAdsResult::Finished;
}

void ISMediationController::OnRewardedEnded() {
  DebugLog("video ended");
  // Reaching the end counts as earned even if the reward callback does not come.
  _showResult = ShowAdsResult::Finished;
}

void ISMediationController::OnRewardedShowFailed(const engine::services::ServiceError& error) {
  engine::LogWarning("ISMediation: rewarded video '" + rewardPlacement_ + "' failed to show: " + error.message);
  _showResult = ShowAdsResult::Failed;
  _ieFinishAds.Stop();
  // The action is told of the failure once and is gone from the member, so a close that still
  // follows has nothing to pay.
  AdAction dropped = std::move(_actionReward);
  _actionReward = AdAction{};
  dropped.ReportShowFailed(AdStatus::NoVideo);
}

void ISMediationController::OnRewardedClosed() {
  DebugLog("video closed");
  // A repeated close restarts the wait, so two of them do not run side by side.
  _ieReward.Stop();
  _ieReward = StartRoutine(RewardRoutine());
}

void ISMediationController::OnRewardedOpened() { DebugLog("video opened"); }
void ISMediationController::OnRewardedStarted() { DebugLog("video started"); }
void ISMediationController::OnRewardedClicked(const std::string& placement) { DebugLog("video clicked " + placement); }
void ISMediationController::OnRewardedAvailabilityChanged(bool available) {
  DebugLog(available ? "video available" : "video unavailable");
}

// Does not look at the internet, so a show can still return NoInternet after this was true.
bool ISMediationController::IsReadyVideoRewards() {
  IAdMediation* m = Mediation();
  return m && m->IsRewardedVideoReady();
}

// --- interstitial --------------------------------------------------------------------------------------

void ISMediationController::ShowInterstitial(const std::string& placement, AdAction adsClosed) {
  ShowInterAdsStatus(std::move(adsClosed), placement, true);
}

AdStatus ISMediationController::ShowInterAdsStatus(AdAction actionClose, const std::string& placement,
                                                   bool /*isAutoLogFirebase*/) {
  // The close action runs at once, so the game goes on as if an ad had been closed. The status is
  // the same as for a real show, and the caller cannot tell them apart.
  if (SkipInterstitials()) {
    actionClose.Run(placement);
    return AdStatus::ShowInterstitial;
  }
  if (!Reachable()) return AdStatus::NoInternet;
  IAdMediation* m = Mediation();
  // As with videos, a refused show neither runs nor keeps the close action.
  if (!m || !m->IsInterstitialReady()) return AdStatus::NoVideo;
  _actionCloseInter = std::move(actionClose);
  interPlacement_ = placement;
  m->ShowInterstitial(placement);
  return AdStatus::ShowInterstitial;
}

void ISMediationController::LoadInterstitial() {
  // Allows one load at a time, and none before the service has started. An interstitial that is
  // ready is kept and not loaded again.
  if (SkipInterstitials() || interLoading_ || !initCompleted_) return;
  IAdMediation* m = Mediation();
  if (!m || m->IsInterstitialReady()) return;
  // Set before the request, since the answer may come during the call and clears it.
  interLoading_ = true;
  m->LoadInterstitial();
}

// The load methods test their conditions again after the wait, so a no-ads flag gained in the
// meantime ends the retries.
engine::Routine ISMediationController::LoadLater(double seconds, bool banner) {
  co_await engine::WaitRealSeconds(seconds);
  if (banner) LoadBanner();
  else LoadInterstitial();
}

void ISMediationController::OnInterstitialReady() {
  DebugLog("interstitial ready");
  interLoading_ = false;
}

void ISMediationController::OnInterstitialLoadFailed(const engine::services::ServiceError& error) {
  DebugLog("interstitial load failed: " + error.message);
  // Cleared before the retry is scheduled, as LoadInterstitial would otherwise refuse to run.
  interLoading_ = false;
  StartRoutine(LoadLater(kInterstitialRetrySeconds, false));
}

void ISMediationController::OnInterstitialOpened() {
  Analytics::SendAttributionEvent("event_interstitial_ad_impression",
                                  {{"event_interstitial_ad_impression", "event_interstitial_ad_impression"}});
}

void ISMediationController::OnInterstitialShowFailed(const engine::services::ServiceError& error) {
  // The kept close action waits for a later close.
  engine::LogWarning("ISMediation: interstitial '" + interPlacement_ + "' failed to show: " + error.message);
}

void ISMediationController::OnInterstitialClicked() {
  Analytics::SendAttributionEvent("event_interstitial_ad_clicked", {{"interstitial_ad_clicked", "interstitial_ad_clicked"}});
}

void ISMediationController::OnInterstitialClosed() {
  DebugLog("interstitial closed");
  // The next interstitial is requested before the game's action runs. The action is then moved out
  // of its member first, so it may show another interstitial and store a new action.
  LoadInterstitial();
  AdAction action = std::move(_actionCloseInter);
  _actionCloseInter = AdAction{};
  action.Run(interPlacement_);
}

bool ISMediationController::IsReadyInterstitial() {
  IAdMediation* m = Mediation();
  return m && m->IsInterstitialReady();
}

// --- banner --------------------------------------------------------------------------------------------

void ISMediationController::LoadBanner() {
  // A loaded banner is reused: _isBannerLoaded stops further loads, and ActiveBanner only shows or
  // hides it.
  if (SkipBanner() || bannerLoading_ || _isBannerLoaded || !initCompleted_) return;
  IAdMediation* m = Mediation();
  if (!m) return;
  bannerLoading_ = true;
  m->LoadBanner(BannerSize::Standard, BannerPosition::Bottom);
}

void ISMediationController::ActiveBanner(bool isActive) {
  // Noted even when there is no service or the start is not complete. OnInitCompleted and
  // OnBannerLoaded read it later to catch up.
  bannerWanted_ = isActive;
  IAdMediation* m = Mediation();
  if (!m) return;
  if (!isActive) {
    m->HideBanner();
    return;
  }
  if (SkipBanner()) return;
  if (!_isBannerLoaded) LoadBanner();  // shown once it has loaded
  else m->DisplayBanner();
}

void ISMediationController::OnBannerLoaded() {
  DebugLog("banner loaded");
  bannerLoading_ = false;
  _isBannerLoaded = true;
  if (IAdMediation* m = Mediation()) {
    // The wish may have changed while the banner was loading, so it is decided here whether to
    // show or hide it.
    if (bannerWanted_ && !SkipBanner()) m->DisplayBanner();
    else m->HideBanner();
  }
}

void ISMediationController::OnBannerLoadFailed(const engine::services::ServiceError& error) {
  DebugLog("banner load failed: " + error.message);
  bannerLoading_ = false;
  // Retried even when the banner is not wanted at the moment. Once loaded it stays hidden until
  // ActiveBanner(true) shows it.
  StartRoutine(LoadLater(kBannerRetrySeconds, true));
}

// --- impressions ---------------------------------------------------------------------------------------

void ISMediationController::OnImpression(const engine::services::ImpressionReport& report) {
  // A report that names no ad network is not passed on.
  if (report.adNetwork.empty()) return;
  ImpressionData data;
  // This field carries the instance name. The format worked out from the ad unit goes to SendEvent
  // as a separate argument.
  data.AdFormat = report.instanceName;
  data.AdUnitIdentifier = report.adUnit;
  data.CountryCode = report.country;
  data.NetworkName = report.adNetwork;
  data.Placement = report.placement;
  data.Revenue = report.revenue;
  // The names must match exactly, and any other ad unit counts as an interstitial.
  const AdFormatAds format = report.adUnit == "rewarded_video" ? AdFormatAds::video_rewarded
                             : report.adUnit == "banner"       ? AdFormatAds::banner
                                                               : AdFormatAds::interstitial;
  DebugLog("impression " + report.adUnit + " " + report.adNetwork + " " + std::to_string(report.revenue));
  // Both identifiers are read for each impression, so they may be empty for early ones and filled
  // in for later ones.
  Analytics::SendEvent(data, format, AppFlyerManager::AttributionId(), FirebaseManager::FirebaseID(),
                       std::string(KestruneConfig::PackageId));
}

}  // namespace idlefort
