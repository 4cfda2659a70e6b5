#pragma once
// The service root: the one object through which the game reaches every outside service. It is
// created with the first scene, survives every scene change and is never destroyed; a second root that
// a later scene brings along destroys itself at once, so there is only ever one set of services.
//
// At its creation it reads the no-ads flags, starts attribution and analytics (with remote
// configuration), then the consent step; when consent has ended, whatever its outcome, it starts the
// app-open ads and then the ad mediation. So no ad service starts before consent, and attribution and
// analytics start before it.
//
// The no-ads flags: "no_ads" (the no-ads pack) and "no_ads_vip" (the stronger grant, which can also
// waive rewarded videos), read from the preference store at the start (default false) and written
// whenever they change. What each flag switches off:
//   interstitial                     no-ads, no-ads VIP or the test switch; the close action runs at once
//   rewarded video                   the test switch, or the caller allows it and no-ads VIP; pays at once
//   mediation banner                 the test switch, or a no-ads flag with IsHideBannerNoads
//   collapsible banner, app-open ad  a no-ads flag
#include <functional>

#include "core/Types.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "services/AdTypes.h"

namespace engine {
class GameObject;
class Runtime;
}

namespace idlefort {

class AdsManager;
class AppFlyerManager;
class AppOpenAdManager;
class CollapsibleBanner;
class FirebaseManager;
class RequestConsent;

// Designer switches of the root, set when it is built.
struct ServiceRootSettings {
  bool isTestNoAds = false;        // no interstitial, banner or video anywhere; every reward at once
  bool isHideBannerNoads = true;   // a no-ads flag also removes the mediation banner
  bool isDebugConsent = false;     // run the consent step in test mode
  bool showDebugLog = false;       // the ad controllers log their callbacks
  TypeAdsUseKS typeAdsUse = kAllAdKinds;
};

class SDKKSManager : public engine::Cloneable<SDKKSManager> {
public:
  static SDKKSManager* Instance();
  // The root with its service objects as children, created in the current scene (it then survives
  // scene loads). Returns the existing root when there is one.
  static SDKKSManager& Create(engine::Runtime& rt, const ServiceRootSettings& settings = {});
  // Builds a root object whatever exists (a scene that carries its own copy); a second one destroys
  // itself when it is created.
  static engine::GameObject& BuildRoot(engine::Runtime& rt, const ServiceRootSettings& settings);

  // Designer-set.
  bool _isTestNoAds = false;
  bool _isHideBannerNoads = true;
  engine::Ref<idlefort::AdsManager> _adsManager;
  engine::Ref<idlefort::FirebaseManager> _firebaseManager;
  engine::Ref<idlefort::AppFlyerManager> _appFlyerManager;
  engine::Ref<idlefort::AppOpenAdManager> _appOpenAdManager;
  engine::Ref<idlefort::RequestConsent> requestConsent;
  engine::Ref<idlefort::CollapsibleBanner> CollapsibleBanner;

  // Where the player is (the application manager's record); the collapsible banner retries only in the
  // lobby. The app wires it to the application manager; unset it reads LOADING.
  std::function<EScene()> currentScene;
  EScene CurrentScene() const { return currentScene ? currentScene() : EScene::LOADING; }

  bool _isNoAds = false;
  bool _isNoAdsVip = false;

  idlefort::AdsManager* AdsManager() const;
  idlefort::FirebaseManager* FirebaseManager() const;
  idlefort::AppFlyerManager* AppFlyerManager() const;
  idlefort::AppOpenAdManager* AppOpenAdManager() const;
  bool IsTestNoAds() const { return _isTestNoAds; }
  bool IsHideBannerNoads() const { return _isHideBannerNoads; }

  // Either flag.
  bool IsNoAds() const { return _isNoAds || _isNoAdsVip; }
  bool IsNoAdsVip() const { return _isNoAdsVip; }
  // Sets a flag, stores it and tells the bus ("EV_PURCHASED_NOADS"). A true flag also removes the
  // collapsible banner, and, with IsHideBannerNoads, hides the mediation banner.
  void SetNoAds(bool value);
  void SetNoAdsVip(bool value);

  // The consent step has ended (whatever its outcome): start the app-open ads, then the mediation.
  void OnConsentDone();
  bool consentDone() const { return consentDone_; }

  void OnCreate() override;
  void Update() override;
  void OnDestroyed() override;

private:
  bool isInstance_ = false;
  bool consentDone_ = false;
  int lastScene_ = -1;
};

}  // namespace idlefort
