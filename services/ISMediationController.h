#pragma once
// The mediation controller: rewarded videos, interstitials and the bottom banner through the ad
// mediation service, with their retries, and ad-impression revenue forwarded to analytics. Every path
// first consults the root's no-ads flags (SDKKSManager.h). All its routines count real time, so the
// global time scale (a battle tutorial runs at 1e-7) does not stretch them.
//
// Rewarded video: the show keeps the reward action, resets the result to Skipped and starts a 28 s
// fallback that counts the video as finished. "rewarded" or "ended" mark it finished. On "closed" the
// reward routine waits for the end of the frame, stops the fallback, then looks at the result once at
// once and once a second after, "time_wait_ads" times in all (a remote integer, at least 1; default
// 15): when it is finished the kept action runs, once, and is forgotten; after the last look and one
// more second the reward is not given. A "closed" that comes again restarts the routine, which finds
// nothing left to pay. "show failed" stops the fallback, drops the action and tells the caller NoVideo.
//
// Interstitial: the kept close action runs once when the ad closes; the next interstitial loads after
// every close; a failed load is tried again 1 s later. Banner: a failed load is tried again 3 s later;
// a loaded banner shows when it is wanted. One load at a time per ad kind.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/services/AdMediationService.h"
#include "services/AdTypes.h"

namespace idlefort {

class ISAdQuanlityController;

class ISMediationController : public engine::Cloneable<ISMediationController>,
                              public IAds,
                              public engine::services::IMediationListener,
                              public engine::services::IInterstitialListener,
                              public engine::services::IRewardedListener,
                              public engine::services::IBannerListener {
public:
  // Real seconds after which a shown rewarded video counts as finished.
  static constexpr double kFallbackSeconds = 28;
  static constexpr double kInternetRetrySeconds = 2;
  static constexpr double kInterstitialRetrySeconds = 1;
  static constexpr double kBannerRetrySeconds = 3;

  // Designer-set.
  TypeAdsUseKS TypeAdsUse = kAllAdKinds;
  engine::Ref<idlefort::ISAdQuanlityController> ISAdQuanlityController;
  std::string ANDROID_AppKey;
  bool _isShowDebugAdapter = false;
  bool _isShowDebugLog = false;

  // State.
  AdAction _actionReward;
  AdAction _actionCloseInter;
  ShowAdsResult _showResult = ShowAdsResult::Skipped;
  engine::RoutineHandle _ieFinishAds, _ieReward;
  bool _isInitAdQuanlity = false;
  bool _isInited = false;
  bool _isBannerLoaded = false;

  // IAds.
  void InitInfo() override;
  void ShowInterstitial(const std::string& placement, AdAction adsClosed) override;
  void ShowVideo(const std::string& placement, AdAction onRewarded) override;
  AdStatus ShowRewardedAdsStatus(AdAction actionReward, const std::string& placement, bool isUseNoAdsVip,
                                 bool isAutoLogFirebase) override;
  AdStatus ShowInterAdsStatus(AdAction actionClose, const std::string& placement, bool isAutoLogFirebase) override;
  void ActiveBanner(bool isActive) override;
  bool IsReadyVideoRewards() override;
  bool IsReadyInterstitial() override;

  void LoadInterstitial();
  void LoadBanner();
  // Starts the ad-quality monitor once, when the remote switch "acitve_adquanlity" is on.
  void CheckAdQuality();
  bool bannerWanted() const { return bannerWanted_; }

  // The service's callbacks (on the main loop).
  void OnInitCompleted() override;
  void OnImpression(const engine::services::ImpressionReport& report) override;
  void OnInterstitialReady() override;
  void OnInterstitialLoadFailed(const engine::services::ServiceError& error) override;
  void OnInterstitialOpened() override;
  void OnInterstitialShowFailed(const engine::services::ServiceError& error) override;
  void OnInterstitialClicked() override;
  void OnInterstitialClosed() override;
  void OnRewardedOpened() override;
  void OnRewardedStarted() override;
  void OnRewardedEnded() override;
  void OnRewardedRewarded(const std::string& placement) override;
  void OnRewardedShowFailed(const engine::services::ServiceError& error) override;
  void OnRewardedClicked(const std::string& placement) override;
  void OnRewardedClosed() override;
  void OnRewardedAvailabilityChanged(bool available) override;
  void OnBannerLoaded() override;
  void OnBannerLoadFailed(const engine::services::ServiceError& error) override;

  void OnCreate() override;
  void OnDestroyed() override;
  void OnApplicationPause(bool paused) override;

private:
  engine::Routine InitRoutine();
  engine::Routine FallbackRoutine();
  engine::Routine RewardRoutine();
  engine::Routine LoadLater(double seconds, bool banner);
  void Register();
  void Unregister();
  bool SkipInterstitials() const;
  bool SkipBanner() const;
  void DebugLog(const std::string& line) const;

  std::string rewardPlacement_, interPlacement_;
  bool interLoading_ = false;
  bool bannerLoading_ = false;
  bool bannerWanted_ = true;
  bool registered_ = false;
  bool initRunning_ = false;
  bool initCompleted_ = false;
};

}  // namespace idlefort
