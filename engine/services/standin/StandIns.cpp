/*
 * Implements the engine's service interfaces on top of one shared StandInState. A typical call
 * writes a journal entry, reads the scenario to choose the outcome and posts the answer through
 * Later, so callbacks arrive from the main loop. StandIns::Create wires it together: the state, a
 * driver object that ticks it each frame, the overlay, and a Bundle holding the services, which
 * the returned set keeps alive through its owner. The remaining StandIns methods let a caller
 * press buttons, switch the connection and read back what happened.
 */
#include "engine/services/standin/StandIns.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/services/AdQualityService.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/AttributionService.h"
#include "engine/services/ConsentService.h"
#include "engine/services/Reachability.h"
#include "engine/services/RemoteConfigService.h"
#include "engine/services/ReviewService.h"
#include "engine/services/standin/StandInOverlay.h"
#include "engine/services/standin/StandInState.h"

namespace engine::services {
namespace {

using State = StandInState;
using Ptr = std::shared_ptr<State>;

ServiceError NoConnection() { return {2, "stand-in: no internet connection"}; }

// --- consent -------------------------------------------------------------------------------------------

class Consent final : public IConsentService {
public:
  explicit Consent(Ptr s) : s_(std::move(s)) {}
  void Reset() override {
    s_->Note("consent.Reset");
    // Makes the form required again, because LoadAndShowFormIfRequired skips it once an answer has
    // been given.
    s_->consentAnswered = false;
  }
  void RequestInfoUpdate(const ConsentRequest& request, Completion done) override {
    s_->Note(request.debug ? "consent.Update(debug)" : "consent.Update");
    const auto& c = s_->scenario.consent;
    // With this outcome the callback is dropped and the caller gets no answer at all.
    if (c.outcome == ConsentScenario::Outcome::Never) return;
    std::optional<ServiceError> error;
    // Only the update error is reported at this step. A scenario with a form error still succeeds
    // here and fails in LoadAndShowFormIfRequired.
    if (c.outcome == ConsentScenario::Outcome::UpdateError) error = ServiceError{1, "stand-in: consent information could not be updated"};
    s_->Later(c.delay, [done, error](State&) {
      if (done) done(error);
    });
  }
  void LoadAndShowFormIfRequired(Completion dismissed) override {
    s_->Note("consent.LoadAndShowForm");
    const auto& c = s_->scenario.consent;
    if (c.outcome == ConsentScenario::Outcome::Never) return;
    // Once the player has answered, a form scenario falls through to the plain success below,
    // without showing anything.
    if (c.outcome == ConsentScenario::Outcome::Form && !s_->consentAnswered) {
      // The callback travels with the form and runs after the choice, with the consent delay
      // applied a second time. With a delay of 0.5 and a scripted choice after 2 seconds, it runs
      // about 3 seconds after this call.
      s_->Later(c.delay, [dismissed](State& s) { s.ShowConsentForm(dismissed); });
      return;
    }
    std::optional<ServiceError> error;
    if (c.outcome == ConsentScenario::Outcome::FormError) error = ServiceError{3, "stand-in: the consent form could not be loaded"};
    s_->Later(c.delay, [dismissed, error](State&) {
      if (dismissed) dismissed(error);
    });
  }

private:
  Ptr s_;
};

// --- mediation -----------------------------------------------------------------------------------------

class Mediation final : public IAdMediation {
public:
  explicit Mediation(Ptr s) : s_(std::move(s)) {}
  // Listeners are plain pointers that the state does not own. Posted work reads them when it runs,
  // so setting null drops pending reports, and a listener must be replaced or cleared before it is
  // destroyed.
  void SetMediationListener(IMediationListener* l) override { s_->mediationListener = l; }
  void SetInterstitialListener(IInterstitialListener* l) override { s_->interstitialListener = l; }
  void SetRewardedListener(IRewardedListener* l) override { s_->rewardedListener = l; }
  void SetBannerListener(IBannerListener* l) override { s_->bannerListener = l; }
  void SetNetworkTracking(bool on) override { s_->Note(on ? "mediation.NetworkTracking" : "mediation.NoNetworkTracking"); }
  void SetClientSideCallbacks(bool on) override { s_->Note(on ? "mediation.ClientSideCallbacks" : "mediation.NoClientSideCallbacks"); }
  void SetUserId(const std::string& id) override { s_->Note("mediation.UserId(" + id + ")"); }
  void Init(const std::string& appKey) override {
    s_->Note("mediation.Init(" + appKey + ")");
    const auto& m = s_->scenario.mediation;
    // Without completion the mediation stays uninitialised, so rewarded videos also stay
    // unavailable.
    if (!m.initCompletes) return;
    s_->Later(m.delay, [](State& s) {
      s.mediationInited = true;
      if (s.mediationListener) s.mediationListener->OnInitCompleted();
      // Rewarded videos have no load call here; their availability is announced once, after
      // initialisation.
      if (s.rewardedListener) s.rewardedListener->OnRewardedAvailabilityChanged(s.scenario.rewarded.ready);
    });
  }
  void SetAdapterDebug(bool on) override { s_->Note(on ? "mediation.AdapterDebug" : "mediation.NoAdapterDebug"); }
  void ValidateIntegration() override { s_->Note("mediation.ValidateIntegration"); }

  void LoadInterstitial() override {
    s_->Note("interstitial.Load");
    const auto& i = s_->scenario.interstitial;
    // Stays true until the load answers, which means for good when the scenario has no fill.
    s_->interstitialLoading = true;
    if (!i.ready) return;  // no fill: the load never answers
    s_->Later(i.loadDelay, [](State& s) {
      s.interstitialLoading = false;
      // The connection and the failure count are checked when the answer is due, not when the load
      // was requested, so a change during the delay counts.
      if (!s.internet || s.interstitialFailuresLeft > 0) {
        // A load that fails offline does not use up a scripted failure. With two scripted
        // failures, one offline load and then three online ones give three failures and a success.
        if (s.internet) --s.interstitialFailuresLeft;
        s.Note("interstitial.LoadFailed");
        if (s.interstitialListener) {
          s.interstitialListener->OnInterstitialLoadFailed(s.internet ? ServiceError{509, "stand-in: no fill"} : NoConnection());
        }
        return;
      }
      s.interstitialLoaded = true;
      if (s.interstitialListener) s.interstitialListener->OnInterstitialReady();
    });
  }
  bool IsInterstitialReady() override { return s_->interstitialLoaded; }
  void ShowInterstitial(const std::string& placement) override {
    s_->Note("interstitial.Show(" + placement + ")");
    // The counter moves on for each call, including those that end up failing, so the scripted
    // shows line up with the calls the game makes.
    const ScriptedAd& ad = s_->scenario.interstitial.shows.ForCall(s_->interstitialShows++);
    if (!s_->interstitialLoaded || ad.showFails) {
      s_->Later(ad.delay, [](State& s) {
        if (s.interstitialListener) s.interstitialListener->OnInterstitialShowFailed({520, "stand-in: show failed"});
      });
      return;
    }
    // A show that starts uses up the loaded ad, and another load is needed before the next. A show
    // that the script makes fail returns earlier and leaves the ad loaded.
    s_->interstitialLoaded = false;
    Playback p;
    p.kind = Playback::Kind::Interstitial;
    p.ad = ad;
    p.placement = placement;
    s_->StartPlayback(std::move(p));
  }

  // Depends on initialisation and the script alone; the connection is not considered, and showing
  // a video does not use up its availability.
  bool IsRewardedVideoReady() override { return s_->mediationInited && s_->scenario.rewarded.ready; }
  void ShowRewardedVideo(const std::string& placement) override {
    s_->Note("rewarded.Show(" + placement + ")");
    const ScriptedAd& ad = s_->scenario.rewarded.shows.ForCall(s_->rewardedShows++);
    // Asks the same question the game can ask, so a show before initialisation fails even if the
    // script has an ad for it.
    if (!IsRewardedVideoReady() || ad.showFails) {
      s_->Later(ad.delay, [](State& s) {
        if (s.rewardedListener) s.rewardedListener->OnRewardedShowFailed({1022, "stand-in: show failed"});
      });
      return;
    }
    Playback p;
    p.kind = Playback::Kind::Rewarded;
    p.ad = ad;
    p.placement = placement;
    s_->StartPlayback(std::move(p));
  }

  // Size and position are ignored; the overlay draws the strip at a fixed place and size.
  void LoadBanner(BannerSize, BannerPosition) override {
    s_->Note("banner.Load");
    s_->bannerLoading = true;
    s_->Later(s_->scenario.banner.loadDelay, [](State& s) {
      s.bannerLoading = false;
      if (!s.internet || s.bannerFailuresLeft > 0) {
        // As with interstitials, only failures that happen online count against the script.
        if (s.internet) --s.bannerFailuresLeft;
        s.Note("banner.LoadFailed");
        if (s.bannerListener) s.bannerListener->OnBannerLoadFailed(s.internet ? ServiceError{606, "stand-in: no fill"} : NoConnection());
        return;
      }
      s.bannerLoaded = true;
      if (s.bannerListener) s.bannerListener->OnBannerLoaded();
      // The impression is reported on loading, whether or not the banner is displayed at that
      // moment.
      s.ReportImpression("banner", "");
    });
  }
  void DisplayBanner() override {
    s_->Note("banner.Display");
    s_->bannerDisplayed = true;
  }
  void HideBanner() override {
    s_->Note("banner.Hide");
    s_->bannerDisplayed = false;
  }
  void DestroyBanner() override {
    s_->Note("banner.Destroy");
    // Clears only the loaded flag. A banner hidden before this stays hidden after a new load until
    // DisplayBanner is called.
    s_->bannerLoaded = false;
  }
  void OnApplicationPause(bool paused) override { s_->Note(paused ? "mediation.Pause" : "mediation.Resume"); }

private:
  Ptr s_;
};

// --- ad network ----------------------------------------------------------------------------------------

class AppOpenAd final : public IAppOpenAd {
public:
  explicit AppOpenAd(Ptr s) : s_(std::move(s)), ad_(std::make_shared<AppOpenAdState>()) {}
  // The state is marked dead here as well as in Destroy, so callbacks still queued for this ad are
  // dropped when they come due.
  ~AppOpenAd() override { ad_->dead = true; }
  void SetCallbacks(FullScreenCallbacks callbacks) override { ad_->callbacks = std::move(callbacks); }
  void Show() override {
    s_->Note("appopen.Show");
    const ScriptedAd& ad = s_->scenario.appOpen.shows.ForCall(s_->appOpenShows++);
    if (ad.showFails || ad_->dead) {
      // The posted failure holds the ad weakly and checks it again. Showing an ad that was already
      // destroyed therefore reports nothing to its callbacks.
      std::weak_ptr<AppOpenAdState> weak = ad_;
      s_->Later(ad.delay, [weak](State&) {
        auto a = weak.lock();
        if (a && !a->dead && a->callbacks.failedToShow) a->callbacks.failedToShow({3, "stand-in: show failed"});
      });
      return;
    }
    Playback p;
    p.kind = Playback::Kind::AppOpen;
    p.ad = ad;
    p.placement = "app_open";
    // Stored as a weak pointer: an ad on screen does not keep the game's object state alive, and
    // runs on to its close without callbacks if that state goes.
    p.appOpen = ad_;
    s_->StartPlayback(std::move(p));
  }
  void Destroy() override {
    s_->Note("appopen.Destroy");
    ad_->dead = true;
  }

private:
  Ptr s_;
  std::shared_ptr<AppOpenAdState> ad_;
};

class BannerView final : public IBannerView {
public:
  explicit BannerView(Ptr s) : s_(std::move(s)), v_(std::make_shared<BannerViewState>()) {
    // The shared list holds only a weak reference, used to work out whether any view is visible.
    // The view itself owns its state.
    s_->bannerViews.push_back(v_);
  }
  ~BannerView() override { v_->dead = true; }
  void SetCallbacks(BannerViewCallbacks callbacks) override { v_->callbacks = std::move(callbacks); }
  void Load(const std::map<std::string, std::string>& extras) override {
    std::string text;
    // Joins the extras in key order, since the map is sorted: a=1 and b=2 are written as
    // "adaptive.Load(a=1,b=2)", and no extras as "adaptive.Load()".
    for (const auto& [k, v] : extras) text += (text.empty() ? "" : ",") + k + "=" + v;
    s_->Note("adaptive.Load(" + text + ")");
    v_->loading = true;
    std::weak_ptr<BannerViewState> weak = v_;
    s_->Later(s_->scenario.adaptiveBanner.loadDelay, [weak](State& s) {
      auto v = weak.lock();
      // A view destroyed during the delay ends the load here, before it can use up a scripted
      // failure or add a journal entry.
      if (!v || v->dead) return;
      v->loading = false;
      if (!s.internet || s.adaptiveFailuresLeft > 0) {
        if (s.internet) --s.adaptiveFailuresLeft;
        s.Note("adaptive.LoadFailed");
        if (v->callbacks.loadFailed) v->callbacks.loadFailed(s.internet ? ServiceError{3, "stand-in: no fill"} : NoConnection());
        return;
      }
      // Nothing resets this flag, so a later load that fails leaves the earlier banner visible.
      v->loaded = true;
      if (v->callbacks.loaded) v->callbacks.loaded();
    });
  }
  void Show() override {
    s_->Note("adaptive.Show");
    // The hidden flag starts out false, so a view that has loaded is visible even if Show was not
    // called.
    v_->hidden = false;
  }
  void Hide() override {
    s_->Note("adaptive.Hide");
    v_->hidden = true;
  }
  void Destroy() override {
    s_->Note("adaptive.Destroy");
    // There is no way back from this: the view stops counting as visible and loads still pending
    // are dropped.
    v_->dead = true;
  }
  std::string ResponseInfo() const override {
    return v_->loaded ? "stand-in network: standard banner, collapsible" : "stand-in network: no response yet";
  }

private:
  Ptr s_;
  std::shared_ptr<BannerViewState> v_;
};

class AdNetwork final : public IAdNetwork {
public:
  explicit AdNetwork(Ptr s) : s_(std::move(s)) {}
  void Initialize(std::function<void()> done) override {
    s_->Note("adnetwork.Initialize");
    // The completion callback is dropped when the scenario says initialisation does not finish.
    if (!s_->scenario.appOpen.initCompletes) return;
    s_->Later(0, [done](State&) {
      if (done) done();
    });
  }
  void LoadAppOpenAd(const std::string& adUnit, ScreenOrientation, AppOpenLoaded loaded) override {
    s_->Note("appopen.Load(" + adUnit + ")");
    // Copied so the posted work has its own entry. The counter moves on per load call, separately
    // from the counter for shows.
    const AppOpenScenario::Load load = s_->scenario.appOpen.loads.ForCall(s_->appOpenLoads++);
    s_->Later(load.delay, [load, loaded](State& s) {
      // Without a callback there is nobody to take the ad, so nothing is created or journalled.
      if (!loaded) return;
      // When the script fails the load and the connection is off as well, the connection error is
      // the one reported.
      if (load.fails || !s.internet) {
        s.Note("appopen.LoadFailed");
        loaded(nullptr, s.internet ? ServiceError{3, "stand-in: no fill"} : NoConnection());
        return;
      }
      // The new ad takes a shared pointer to the state, so an ad the game still holds keeps the
      // state alive. The callback receives ownership of the ad.
      loaded(std::make_unique<AppOpenAd>(s.shared_from_this()), std::nullopt);
    });
  }
  std::unique_ptr<IBannerView> CreateBannerView(const std::string& adUnit, BannerSize, BannerPosition) override {
    s_->Note("adaptive.Create(" + adUnit + ")");
    // The caller owns the view; size and position are not used.
    return std::make_unique<BannerView>(s_);
  }

private:
  Ptr s_;
};

// --- ad quality, analytics, attribution ----------------------------------------------------------------

class AdQuality final : public IAdQuality {
public:
  explicit AdQuality(Ptr s) : s_(std::move(s)) {}
  void Initialize(const std::string& appKey, const AdQualityConfig& config) override {
    s_->Note("adquality.Initialize(" + appKey + ")");
    // Only the listener is copied, since the configuration is a reference that may not outlast
    // this call.
    auto listener = config.listener;
    s_->Later(0, [listener](State& s) {
      // The first argument is true on success, and the reason is then empty.
      if (listener) listener(!s.scenario.adQuality.fails, s.scenario.adQuality.fails ? s.scenario.adQuality.reason : "");
    });
  }

private:
  Ptr s_;
};

// Keeps the order of the parameters and their type, text or number. A value that is not a string
// must hold a double, otherwise std::get throws.
EventParams ToParams(std::span<const AnalyticsParam> params) {
  EventParams out;
  for (const auto& p : params) {
    if (const auto* s = std::get_if<std::string>(&p.value)) out.emplace_back(p.name, *s);
    else out.emplace_back(p.name, std::get<double>(p.value));
  }
  return out;
}

class Analytics final : public IAnalytics {
public:
  explicit Analytics(Ptr s) : s_(std::move(s)) {}
  void CheckAndFixDependencies(std::function<void(bool)> answer) override {
    s_->Note("analytics.CheckDependencies");
    using D = AnalyticsScenario::Dependencies;
    const auto& a = s_->scenario.analytics;
    // Thrown straight from the call, with no answer posted, so the caller meets this outcome as an
    // exception and not as false.
    if (a.dependencies == D::Throws) throw std::runtime_error("stand-in: the dependency check cannot be asked");
    if (a.dependencies == D::Never) return;
    const bool available = a.dependencies == D::Available;
    s_->Later(a.delay, [answer, available](State&) {
      if (answer) answer(available);
    });
  }
  void SetCollectionEnabled(bool on) override { s_->Note(on ? "analytics.CollectionOn" : "analytics.CollectionOff"); }
  // Hands over an empty parameter list; the other overload does the journalling, so the event is
  // noted once.
  void LogEvent(const std::string& name) override { LogEvent(name, {}); }
  void LogEvent(const std::string& name, std::span<const AnalyticsParam> params) override {
    s_->Note("analytics.Log(" + name + ")");
    s_->log.Write("analytics", name, ToParams(params), s_->UtcNow(), s_->Now() - s_->startedAt);
  }
  void GetInstanceId(std::function<void(const std::optional<std::string>&, const std::optional<ServiceError>&)> answer) override {
    s_->Note("analytics.GetInstanceId");
    s_->Later(0, [answer](State& s) {
      if (!answer) return;
      // Exactly one of the two arguments is set, the id or the error.
      if (s.scenario.analytics.instanceIdFails) answer(std::nullopt, ServiceError{4, "stand-in: no instance id"});
      else answer(s.scenario.analytics.instanceId, std::nullopt);
    });
  }

private:
  Ptr s_;
};

class Attribution final : public IAttribution {
public:
  explicit Attribution(Ptr s) : s_(std::move(s)) {}
  void SetDebug(bool on) override { s_->Note(on ? "attribution.Debug" : "attribution.NoDebug"); }
  void Init(const std::string& devKey, IConversionListener* listener) override {
    s_->Note("attribution.Init(" + devKey + ")");
    // Kept as a plain pointer until RemoveConversionListener or another Init, so the listener has
    // to live at least that long.
    s_->conversionListener = listener;
  }
  // Also stops conversion data already on its way, because the posted call looks the listener up
  // when it runs.
  void RemoveConversionListener() override { s_->conversionListener = nullptr; }
  void Start() override {
    s_->Note("attribution.Start");
    s_->Later(0, [](State& s) {
      // The reply is a fixed JSON text describing an organic first launch; the scenario does not
      // vary it.
      if (s.conversionListener) s.conversionListener->OnConversionData("{\"af_status\":\"Organic\",\"is_first_launch\":true}");
    });
  }
  void StartAdRevenue(bool debug) override { s_->Note(debug ? "attribution.AdRevenue(debug)" : "attribution.AdRevenue"); }
  void SendEvent(const std::string& name, const StringMap& values) override {
    s_->Note("attribution.Event(" + name + ")");
    EventParams params;
    for (const auto& [k, v] : values) params.emplace_back(k, v);
    // Goes into the same log as the analytics events, told apart by the first argument.
    s_->log.Write("attribution", name, params, s_->UtcNow(), s_->Now() - s_->startedAt);
  }
  void LogAdRevenue(const AdRevenue& r) override {
    s_->Note("attribution.AdRevenue(" + r.networkName + ")");
    EventParams params{{"network", r.networkName}, {"mediation_network", r.mediationNetwork},
                       {"currency", r.currency}, {"revenue", r.amount}};
    // The extras follow the four fixed fields, so one that repeats a fixed name is added as a
    // further entry and does not replace it.
    for (const auto& [k, v] : r.extras) params.emplace_back(k, v);
    s_->log.Write("attribution", "ad_revenue", params, s_->UtcNow(), s_->Now() - s_->startedAt);
  }
  std::string AttributionId() const override { return s_->scenario.attribution.id; }

private:
  Ptr s_;
};

// --- remote configuration, reachability, clock ---------------------------------------------------------

class RemoteConfig final : public IRemoteConfig {
public:
  explicit RemoteConfig(Ptr s) : s_(std::move(s)), info_(std::make_shared<FetchInfo>()) {}
  // Fetched values are kept apart from active ones: a fetch fills `fetched_`, Activate copies that
  // to `active_`, and the getters read only the active copy. New values therefore have no effect
  // until Activate is called.
  void Fetch(double cacheSeconds, std::function<void(FetchCompletion)> done) override {
    // The cache time is only journalled, with its fraction cut off, so 90.7 is written as 90. It
    // does not save a fetch from running.
    s_->Note("remote.Fetch(" + std::to_string(static_cast<int>(cacheSeconds)) + ")");
    using F = RemoteConfigScenario::Fetch;
    const auto& r = s_->scenario.remoteConfig;
    // Set at once, so Info reports a pending fetch during the delay. In the scenario that stays
    // pending, it is not changed again by this fetch.
    info_->status = LastFetchStatus::Pending;
    if (r.fetch == F::Pending) return;
    // The posted work shares ownership of these two, so it writes to the same objects that Info
    // and Activate read.
    auto info = info_;
    auto fetched = fetched_;
    s_->Later(r.delay, [info, fetched, done](State& s) {
      const auto& r = s.scenario.remoteConfig;
      FetchCompletion completion = FetchCompletion::Completed;
      // The order of the tests decides mixed cases: a scripted cancel wins over a lost connection,
      // which in turn wins over throttling.
      if (r.fetch == F::Cancelled) {
        completion = FetchCompletion::Cancelled;
        info->status = LastFetchStatus::Failure;
        info->reason = FetchFailureReason::Error;
      } else if (r.fetch == F::Offline || !s.internet) {
        completion = FetchCompletion::Faulted;
        // Failures leave the fetched values and the last fetch time alone, so values from an
        // earlier successful fetch can still be activated.
        info->status = LastFetchStatus::Failure;
        info->reason = FetchFailureReason::Error;
      } else if (r.fetch == F::Throttled) {
        completion = FetchCompletion::Faulted;
        info->status = LastFetchStatus::Failure;
        info->reason = FetchFailureReason::Throttled;
        // Measured on the services' wall clock: at time 1000 with 60 throttled seconds the end is
        // 1060, and a later clock jump brings it nearer or moves it away.
        info->throttledEnd = s.UtcNow() + r.throttledSeconds;
      } else {
        info->status = LastFetchStatus::Success;
        info->fetchTime = s.UtcNow();
        *fetched = r.values;
      }
      if (done) done(completion);
    });
  }
  // Returns a copy, so a caller waiting for a fetch has to ask again to see its outcome.
  FetchInfo Info() const override { return *info_; }
  void Activate(std::function<void(bool)> done) override {
    s_->Note("remote.Activate");
    // Compared before the copy, since afterwards the two would be equal. A second Activate without
    // new values in between answers false.
    const bool changed = *fetched_ != active_;
    // The values take effect here, before the posted callback reports them.
    active_ = *fetched_;
    s_->Later(0, [done, changed](State&) {
      if (done) done(changed);
    });
  }
  std::vector<std::string> Keys() const override {
    std::vector<std::string> keys;
    for (const auto& [k, v] : active_) keys.push_back(k);
    return keys;
  }
  std::optional<std::string> GetValue(const std::string& key) const override {
    auto it = active_.find(key);
    // Lets the caller tell a missing key from one whose value is empty.
    if (it == active_.end()) return std::nullopt;
    return it->second;
  }

private:
  Ptr s_;
  std::shared_ptr<FetchInfo> info_;
  std::shared_ptr<std::map<std::string, std::string>> fetched_ = std::make_shared<std::map<std::string, std::string>>();
  std::map<std::string, std::string> active_;
};

class Reachability final : public IReachability {
public:
  explicit Reachability(Ptr s) : s_(std::move(s)) {}
  // Reads the live flag, so scripted changes and SetInternet show up at the next call.
  bool IsReachable() const override { return s_->internet; }

private:
  Ptr s_;
};

class WallClock final : public IWallClock {
public:
  explicit WallClock(Ptr s) : s_(std::move(s)) {}
  double UtcNow() const override { return s_->UtcNow(); }

private:
  Ptr s_;
};

// Advances the stand-ins once a frame.
class StandInDriver : public Cloneable<StandInDriver> {
public:
  std::weak_ptr<State> state;
  void Update() override {
    if (auto s = state.lock()) s->Tick();
  }
};

// --- the store's in-app review -----------------------------------------------------------------------------

class ReviewClient final : public IReviewClient {
public:
  explicit ReviewClient(Ptr s) : s_(std::move(s)), client_(std::make_shared<State::ReviewClientState>()) {}
  ~ReviewClient() override {
    client_->dead = true;
    // The store's sheet stays until it closes; its answer then reaches nobody.
  }
  void RequestReviewFlow(ReviewInfoDone done) override {
    s_->Note("review.Request");
    const auto& r = s_->scenario.review;
    std::optional<ServiceError> error;
    // The token stays empty unless the request succeeds, and LaunchReviewFlow turns down an empty
    // token as unknown.
    ReviewInfo info;
    // The connection is checked at the time of the request and before the script, so an offline
    // request gets an error even where the script would give no answer.
    if (!s_->internet) error = NoConnection();
    else if (r.request == ReviewScenario::Request::Never) return;
    else if (r.request == ReviewScenario::Request::Error) error = ServiceError{5, "stand-in: no review flow available"};
    else info.token = "standin-review-" + std::to_string(++s_->reviewTokens);
    // The answer is tied to the client: if the game lets go of it during the delay, the callback
    // is not run.
    std::weak_ptr<State::ReviewClientState> client = client_;
    s_->Later(r.delay, [done, error, info, client](State&) {
      auto c = client.lock();
      if (done && c && !c->dead) done(error, info);
    });
  }
  void LaunchReviewFlow(const ReviewInfo& info, Completion done) override {
    s_->Note("review.Launch");
    const auto& r = s_->scenario.review;
    // A prefix test, as rfind from position 0 can match only at the start. The number after the
    // prefix is not checked, so "standin-review-7" passes whether or not it was handed out, and a
    // token can be used again.
    const bool known = info.token.rfind("standin-review-", 0) == 0;
    std::weak_ptr<State::ReviewClientState> client = client_;
    // Only one sheet can be up, so a launch while one is showing is answered with the launch
    // error.
    if (!known || r.launchFails || s_->reviewSheetShown) {
      const ServiceError error = !known ? ServiceError{6, "stand-in: unknown review token"}
                                        : ServiceError{7, "stand-in: the review flow could not be launched"};
      s_->Later(r.delay, [done, error, client](State&) {
        auto c = client.lock();
        if (done && c && !c->dead) done(error);
      });
      return;
    }
    // The callback is passed on to the sheet and answered after it closes, with the review delay
    // applied again. With a delay of 0.5 and a sheet of 2 seconds, it runs about 3 seconds after
    // the launch.
    s_->Later(r.delay, [done, client](State& s) { s.ShowReviewSheet(client, done); });
  }

private:
  Ptr s_;
  std::shared_ptr<State::ReviewClientState> client_;
};

class Review final : public IReviewService {
public:
  explicit Review(Ptr s) : s_(std::move(s)) {}
  std::unique_ptr<IReviewClient> CreateClient() override { return std::make_unique<ReviewClient>(s_); }

private:
  Ptr s_;
};

// Everything the set owns, kept alive together.
struct Bundle {
  Ptr state;
  Consent consent;
  Mediation mediation;
  AdNetwork adNetwork;
  AdQuality adQuality;
  Analytics analytics;
  Attribution attribution;
  RemoteConfig remoteConfig;
  Reachability reachability;
  WallClock clock;
  Review review;
  StandIns standIns;
  // Each service gets its own shared pointer to the one state, which is how a call on one service
  // can affect what another reports.
  explicit Bundle(Ptr s)
      : state(s), consent(s), mediation(s), adNetwork(s), adQuality(s), analytics(s), attribution(s), remoteConfig(s),
        reachability(s), clock(s), review(s), standIns(s) {}
  ~Bundle() {
    // Runs before the members are destroyed, so the state is still there to be asked. The runtime
    // must outlive the bundle. The overlay's canvases are children of the driver and belong to the
    // same object tree.
    if (GameObject* d = state->driver.Get()) state->rt.Destroy(*d);
  }
};

}  // namespace

// The order matters: the state must be in a shared_ptr before weak pointers to it are taken, and
// the driver must exist before the overlay, which builds its canvases under it.
ServiceSet StandIns::Create(Runtime& rt, const Scenario& scenario, const StandInOptions& options) {
  auto state = std::make_shared<State>(rt, scenario, EventLog(options.eventLog));
  GameObject& driver = rt.CreateObject("OutsideServices (stand-ins)");
  // A scene change would otherwise take away the frame updates and the screens along with the
  // driver.
  driver.SetSurvivesSceneLoad(true);
  driver.AddComponent<StandInDriver>().state = state;
  // Remembered so that the bundle can destroy the driver at the end.
  state->driver = driver.ref();
  // The state owns the overlay and the overlay keeps these callbacks, so a shared pointer in them
  // would form a cycle and the state would not be freed.
  std::weak_ptr<State> weak = state;
  state->overlay = std::make_unique<StandInOverlay>(
      driver,
      [weak] {
        if (auto s = weak.lock()) s->ClosePlayback();
      },
      [weak](bool accept) {
        if (auto s = weak.lock()) s->ChooseConsent(accept);
      },
      [weak] {
        if (auto s = weak.lock()) s->CloseReviewSheet();
      });

  auto bundle = std::make_shared<Bundle>(state);
  ServiceSet set;
  set.consent = &bundle->consent;
  set.mediation = &bundle->mediation;
  set.adNetwork = &bundle->adNetwork;
  set.adQuality = &bundle->adQuality;
  set.analytics = &bundle->analytics;
  set.attribution = &bundle->attribution;
  set.remoteConfig = &bundle->remoteConfig;
  set.reachability = &bundle->reachability;
  set.clock = &bundle->clock;
  set.review = &bundle->review;
  set.standIns = &bundle->standIns;
  // The pointers above lead into the bundle and own nothing. They are valid only while this owner,
  // or a copy of it, is held.
  set.owner = bundle;
  return set;
}

const Scenario& StandIns::scenario() const { return state_->scenario; }
// Takes effect at once and lasts until the next scripted change, which overwrites it. The journal
// entry is written even if the value stays the same.
void StandIns::SetInternet(bool on) {
  state_->internet = on;
  state_->Note(on ? "internet.On" : "internet.Off");
}
bool StandIns::internet() const { return state_->internet; }
// Adds to the scenario's offset and jumps. Unlike a scripted jump, it leaves no journal entry.
void StandIns::AddClockOffset(double seconds) { state_->clockOffset += seconds; }

bool StandIns::PressClose() {
  // An ad still waiting out its opening delay cannot be closed this way; it stays queued and the
  // answer is false.
  if (!state_->playing || !state_->playing->opened) return false;
  state_->ClosePlayback();
  return true;
}

bool StandIns::PressConsent(bool accept) {
  // Takes the same path as the buttons on the form; false means no form was up and nothing
  // changed.
  if (!state_->consentFormShown) return false;
  state_->ChooseConsent(accept);
  return true;
}

bool StandIns::PressReviewDone() {
  // Checks first so the caller learns whether there was a sheet to close, as CloseReviewSheet
  // itself returns nothing.
  if (!state_->reviewSheetShown) return false;
  state_->CloseReviewSheet();
  return true;
}

bool StandIns::ReviewSheetOnScreen() const { return state_->reviewSheetShown; }

// Asks the overlay and not the playback, because an ad of no length that closes at its end opens
// without being drawn.
bool StandIns::AdOnScreen() const { return state_->overlay && state_->overlay->adShown(); }
bool StandIns::ConsentFormOnScreen() const { return state_->consentFormShown; }
// True for a loaded and displayed banner even if the scenario turns its strip off, so nothing need
// be drawn.
bool StandIns::BannerOnScreen() const { return state_->MediationBannerVisible(); }
bool StandIns::AdaptiveBannerOnScreen() const { return state_->AdaptiveBannerVisible(); }
const std::vector<std::string>& StandIns::Journal() const { return state_->journal; }
int StandIns::CountOf(std::string_view call) const {
  return static_cast<int>(std::count_if(state_->journal.begin(), state_->journal.end(), [&](const std::string& j) {
    // Counts the bare name and the name followed by arguments: "interstitial.Show" matches
    // "interstitial.Show(home)", while "interstitial.Load" does not match
    // "interstitial.LoadFailed". The size test comes first so that the index after the name is
    // within the string.
    return j == call || (j.size() > call.size() && j.compare(0, call.size(), call) == 0 && j[call.size()] == '(');
  }));
}
const std::vector<std::string>& StandIns::EventLines() const { return state_->log.Lines(); }

}  // namespace engine::services
