#pragma once
// The ad mediation service: rewarded videos, interstitials and a bottom banner from many ad networks,
// with impression reports (revenue per shown ad).
//
// Listeners: one per ad kind, registered with the Set...Listener calls (nullptr removes it). Every
// method has a no-op default. A callback is delivered to the listener registered when it runs, so a
// listener that removes itself before it goes is never called afterwards.
#include <string>

#include "engine/services/ServiceTypes.h"

namespace engine::services {

struct ImpressionReport {
  std::string adUnit;        // "rewarded_video", "interstitial", "banner"
  std::string adNetwork;     // the network that filled it; empty when unknown
  std::string instanceName;  // the network's instance, used as the ad format label
  std::string placement;
  std::string country;       // ISO code
  double revenue = 0;        // US dollars
};

class IMediationListener {
public:
  virtual ~IMediationListener() = default;
  virtual void OnInitCompleted() {}
  virtual void OnImpression(const ImpressionReport&) {}
};

class IInterstitialListener {
public:
  virtual ~IInterstitialListener() = default;
  virtual void OnInterstitialReady() {}
  virtual void OnInterstitialLoadFailed(const ServiceError&) {}
  virtual void OnInterstitialOpened() {}
  virtual void OnInterstitialShowSucceeded() {}
  virtual void OnInterstitialShowFailed(const ServiceError&) {}
  virtual void OnInterstitialClicked() {}
  virtual void OnInterstitialClosed() {}
};

class IRewardedListener {
public:
  virtual ~IRewardedListener() = default;
  virtual void OnRewardedOpened() {}
  virtual void OnRewardedStarted() {}
  virtual void OnRewardedEnded() {}
  virtual void OnRewardedRewarded(const std::string& /*placement*/) {}
  virtual void OnRewardedShowFailed(const ServiceError&) {}
  virtual void OnRewardedClicked(const std::string& /*placement*/) {}
  virtual void OnRewardedClosed() {}
  virtual void OnRewardedAvailabilityChanged(bool /*available*/) {}
};

class IBannerListener {
public:
  virtual ~IBannerListener() = default;
  virtual void OnBannerLoaded() {}
  virtual void OnBannerLoadFailed(const ServiceError&) {}
  virtual void OnBannerClicked() {}
};

class IAdMediation {
public:
  virtual ~IAdMediation() = default;

  virtual void SetMediationListener(IMediationListener* listener) = 0;
  virtual void SetInterstitialListener(IInterstitialListener* listener) = 0;
  virtual void SetRewardedListener(IRewardedListener* listener) = 0;
  virtual void SetBannerListener(IBannerListener* listener) = 0;

  // Set-up, before Init.
  virtual void SetNetworkTracking(bool on) = 0;
  virtual void SetClientSideCallbacks(bool on) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  // Starts the service; OnInitCompleted follows (or never, when it cannot start).
  virtual void Init(const std::string& appKey) = 0;
  // Test builds only.
  virtual void SetAdapterDebug(bool on) = 0;
  virtual void ValidateIntegration() = 0;

  // Interstitials: load one (OnInterstitialReady or OnInterstitialLoadFailed follows), ask, show.
  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() = 0;
  virtual void ShowInterstitial(const std::string& placement) = 0;

  // Rewarded videos load by themselves; availability changes are reported.
  virtual bool IsRewardedVideoReady() = 0;
  virtual void ShowRewardedVideo(const std::string& placement) = 0;

  // The bottom banner: load (OnBannerLoaded or OnBannerLoadFailed follows; a loaded banner shows),
  // display and hide again, destroy.
  virtual void LoadBanner(BannerSize size, BannerPosition position) = 0;
  virtual void DisplayBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;

  virtual void OnApplicationPause(bool paused) = 0;
};

}  // namespace engine::services
