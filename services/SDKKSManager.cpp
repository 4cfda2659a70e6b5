/*
 * Builds the tree of service objects, then drives their start order and keeps the no-ads flags.
 * BuildRoot wires settings, keys and handles inside one build; OnCreate then claims the runtime's
 * single instance slot, loads the flags and runs the start sequence, which pauses at the consent
 * step and resumes in OnConsentDone. Update watches only for scene changes. The service handles
 * are looked up at each use and a null one is skipped, so a root without some of its services
 * still runs the rest.
 */
#include "services/SDKKSManager.h"

#include "core/EventName.h"
#include "core/KSEventManager.h"
#include "core/KSPlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "services/AdsManager.h"
#include "services/AppFlyerManager.h"
#include "services/AppOpenAdManager.h"
#include "services/CollapsibleBanner.h"
#include "services/FirebaseManager.h"
#include "services/ISAdQuanlityController.h"
#include "services/ISMediationController.h"
#include "services/KestruneConfig.h"
#include "services/RequestConsent.h"
#include "services/ServicesRun.h"

namespace idlefort {
namespace {
constexpr const char* kKeyNoAds = "no_ads";
constexpr const char* kKeyNoAdsVip = "no_ads_vip";
}  // namespace

ServicesRun& ServicesRun::Get() { return engine::Runtime::Get().Service<ServicesRun>(); }

const engine::services::ServiceSet& Outside() { return engine::services::OutsideServices::Of(engine::Runtime::Get()); }

SDKKSManager* SDKKSManager::Instance() {
  engine::Runtime* rt = engine::Runtime::Current();
  // Null both when no runtime is current and when no root has claimed the slot, so callers must
  // check the result.
  return rt ? rt->GetInstance<SDKKSManager>() : nullptr;
}

SDKKSManager& SDKKSManager::Create(engine::Runtime& rt, const ServiceRootSettings& settings) {
  // A repeated call ignores its settings: the existing root keeps those it was built with.
  if (SDKKSManager* root = rt.GetInstance<SDKKSManager>()) return *root;
  return *BuildRoot(rt, settings).GetComponent<SDKKSManager>();
}

engine::GameObject& SDKKSManager::BuildRoot(engine::Runtime& rt, const ServiceRootSettings& settings) {
  // One build, so every service object has its designer values before any of them is created.
  rt.BeginBuild();
  engine::GameObject& object = rt.CreateObject("SDKKSManager");
  auto& root = object.AddComponent<SDKKSManager>();
  root._isTestNoAds = settings.isTestNoAds;
  root._isHideBannerNoads = settings.isHideBannerNoads;

  auto& adsObject = rt.CreateObject("AdsManager", &object);
  auto& ads = adsObject.AddComponent<idlefort::AdsManager>();
  auto& mediation = adsObject.AddComponent<ISMediationController>();
  auto& quality = adsObject.AddComponent<idlefort::ISAdQuanlityController>();
  mediation.TypeAdsUse = settings.typeAdsUse;
  mediation.ANDROID_AppKey = std::string(KestruneConfig::MediationAppKey);
  mediation._isShowDebugLog = settings.showDebugLog;
  // The mediation controller reaches the quality monitor only through this handle, so both
  // components must exist before it is set.
  mediation.ISAdQuanlityController = engine::Ref<idlefort::ISAdQuanlityController>(&quality);
  // AdsManager gets the mediation controller as its ad provider here, inside the build, so it is
  // in place before OnConsentDone calls the manager's InitInfo.
  ads.SetAds(mediation);
  root._adsManager = engine::Ref<idlefort::AdsManager>(&ads);

  auto& firebase = rt.CreateObject("FirebaseManager", &object).AddComponent<idlefort::FirebaseManager>();
  root._firebaseManager = engine::Ref<idlefort::FirebaseManager>(&firebase);

  auto& flyer = rt.CreateObject("AppFlyerManager", &object).AddComponent<idlefort::AppFlyerManager>();
  flyer.devKeyAndroid = std::string(KestruneConfig::AttributionDevKey);
  root._appFlyerManager = engine::Ref<idlefort::AppFlyerManager>(&flyer);

  auto& appOpen = rt.CreateObject("AppOpenAdManager", &object).AddComponent<idlefort::AppOpenAdManager>();
  appOpen.ID_TIER_1_ANDROID = std::string(KestruneConfig::AppOpenTier1);
  appOpen.ID_TIER_2_ANDROID = std::string(KestruneConfig::AppOpenTier2);
  appOpen.ID_TIER_3_ANDROID = std::string(KestruneConfig::AppOpenTier3);
  appOpen._isShowDebugLog = settings.showDebugLog;
  root._appOpenAdManager = engine::Ref<idlefort::AppOpenAdManager>(&appOpen);

  auto& consent = rt.CreateObject("RequestConsent", &object).AddComponent<idlefort::RequestConsent>();
  consent.IsDebugTest = settings.isDebugConsent;
  root.requestConsent = engine::Ref<idlefort::RequestConsent>(&consent);

  auto& banner = rt.CreateObject("CollapsibleBanner", &object).AddComponent<idlefort::CollapsibleBanner>();
  banner._adUnitId = std::string(KestruneConfig::CollapsibleBannerUnit);
  root.CollapsibleBanner = engine::Ref<idlefort::CollapsibleBanner>(&banner);
  rt.EndBuild();
  return object;
}

idlefort::AdsManager* SDKKSManager::AdsManager() const { return _adsManager.Get(); }
idlefort::FirebaseManager* SDKKSManager::FirebaseManager() const { return _firebaseManager.Get(); }
idlefort::AppFlyerManager* SDKKSManager::AppFlyerManager() const { return _appFlyerManager.Get(); }
idlefort::AppOpenAdManager* SDKKSManager::AppOpenAdManager() const { return _appOpenAdManager.Get(); }

void SDKKSManager::OnCreate() {
  SDKKSManager* existing = Instance();
  // A duplicate leaves before it sets isInstance_, reads the flags or starts a service, so its
  // later destruction cannot clear the first root's slot.
  if (existing && existing != this) {
    runtime().Destroy(gameObject());  // a scene brought its own root: the first one stays
    return;
  }
  runtime().SetInstance(this);
  isInstance_ = true;
  gameObject().SetSurvivesSceneLoad(true);
  // Taking the current index now keeps the first Update from treating the initial -1 as a scene
  // change.
  lastScene_ = runtime().scenes().activeIndex();

  // The flags are loaded before any service starts, so the ad code started below already sees the
  // stored purchases.
  _isNoAds = KSPlayerPrefs::GetBool(kKeyNoAds, false);
  _isNoAdsVip = KSPlayerPrefs::GetBool(kKeyNoAdsVip, false);

  if (idlefort::AppFlyerManager* flyer = _appFlyerManager.Get()) flyer->InitInfo();
  if (idlefort::FirebaseManager* firebase = _firebaseManager.Get()) firebase->InitInfo();
  idlefort::RequestConsent* consent = requestConsent.Get();
  if (!consent) {
    engine::LogError("SDKKSManager: no consent step; the ads start without it");
    OnConsentDone();
    return;
  }
  engine::Ref<SDKKSManager> self(this);
  // The listener must be added before InitInfo: with no consent service the step ends inside that
  // call, and a listener added afterwards would never run. The handle keeps a late answer from
  // reaching a destroyed root.
  consent->InitSuccess.push_back([self] {
    if (SDKKSManager* root = self.Get()) root->OnConsentDone();
  });
  consent->InitInfo();
}

void SDKKSManager::OnConsentDone() {
  // Makes a second call harmless, since this method is public and would otherwise start both ad
  // services again.
  if (consentDone_) return;
  consentDone_ = true;
  if (idlefort::AppOpenAdManager* appOpen = _appOpenAdManager.Get()) appOpen->InitInfo();
  if (idlefort::AdsManager* ads = _adsManager.Get()) ads->InitInfo();
}

void SDKKSManager::Update() {
  // A scene change cancels the collapsible banner's pending lobby retry.
  const int scene = runtime().scenes().activeIndex();
  // Moving from scene 0 to scene 2 cancels once: the index is stored first, so the next Update
  // compares 2 with 2 and does nothing.
  if (scene != lastScene_) {
    lastScene_ = scene;
    if (idlefort::CollapsibleBanner* banner = CollapsibleBanner.Get()) banner->CancelRetry();
  }
}

void SDKKSManager::OnDestroyed() {
  // Only the root that claimed the slot, and still holds it, empties it; Instance then returns
  // null.
  if (isInstance_ && runtime().GetInstance<SDKKSManager>() == this) runtime().SetInstance<SDKKSManager>(nullptr);
}

void SDKKSManager::SetNoAds(bool value) {
  // Field and store are both written before the event goes out, so a listener that asks IsNoAds
  // gets the new value.
  _isNoAds = value;
  KSPlayerPrefs::SetBool(kKeyNoAds, value);
  // Only true tears ads down. False stores the flag and raises the same event, but brings no
  // banner back here.
  if (value) {
    if (_isHideBannerNoads) {
      if (idlefort::AdsManager* ads = _adsManager.Get()) ads->ActiveBanner(false);
    }
    if (idlefort::CollapsibleBanner* banner = CollapsibleBanner.Get()) banner->DestroyAd();
  }
  KSEventManager::EmitEvent(EventName::EV_PURCHASED_NOADS);
}

void SDKKSManager::SetNoAdsVip(bool value) {
  // Independent of the other flag: clearing this one while _isNoAds is true still leaves IsNoAds
  // true.
  _isNoAdsVip = value;
  KSPlayerPrefs::SetBool(kKeyNoAdsVip, value);
  if (value) {
    if (idlefort::CollapsibleBanner* banner = CollapsibleBanner.Get()) banner->DestroyAd();
  }
  KSEventManager::EmitEvent(EventName::EV_PURCHASED_NOADS);
}

}  // namespace idlefort
