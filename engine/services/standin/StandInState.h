#pragma once
// Inside the stand-ins: the shared state every stand-in service works on, the full-screen playback and
// the overlays. Not for game code (see StandIns.h).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/services/AdMediationService.h"
#include "engine/services/AdNetworkService.h"
#include "engine/services/AttributionService.h"
#include "engine/services/standin/EventLog.h"
#include "engine/services/standin/Scenario.h"

namespace engine {
class GameObject;
class Runtime;
class MainLoopQueue;
class Text;
}

namespace engine::services {

class StandInOverlay;

// What an app-open ad or a banner view handed to the game shares with the stand-ins; the game's object
// going away marks it dead, and callbacks of a dead one are dropped.
struct AppOpenAdState {
  FullScreenCallbacks callbacks;
  bool dead = false;
};
struct BannerViewState {
  BannerViewCallbacks callbacks;
  bool loading = false, loaded = false, hidden = false, dead = false;
};

// The full-screen ad being shown (one at a time).
struct Playback {
  enum class Kind { Rewarded, Interstitial, AppOpen };
  Kind kind = Kind::Rewarded;
  ScriptedAd ad;
  std::string placement;
  double openAt = 0;  // real seconds
  bool opened = false, ended = false;
  std::weak_ptr<AppOpenAdState> appOpen;
};

class StandInState : public std::enable_shared_from_this<StandInState> {
public:
  StandInState(Runtime& rt, Scenario scenario, EventLog log);
  ~StandInState();

  Runtime& rt;
  Scenario scenario;
  EventLog log;
  std::vector<std::string> journal;
  double startedAt = 0;  // real seconds when installed
  size_t nextInternetChange = 0, nextClockJump = 0;
  bool internet = true;
  double clockOffset = 0;

  // Mediation.
  IMediationListener* mediationListener = nullptr;
  IInterstitialListener* interstitialListener = nullptr;
  IRewardedListener* rewardedListener = nullptr;
  IBannerListener* bannerListener = nullptr;
  bool mediationInited = false;
  bool interstitialLoading = false, interstitialLoaded = false;
  int interstitialFailuresLeft = 0;
  size_t interstitialShows = 0, rewardedShows = 0;
  bool bannerLoading = false, bannerLoaded = false, bannerDisplayed = true;
  int bannerFailuresLeft = 0;

  IConversionListener* conversionListener = nullptr;

  // Ad network.
  size_t appOpenLoads = 0, appOpenShows = 0;
  int adaptiveFailuresLeft = 0;
  std::vector<std::weak_ptr<BannerViewState>> bannerViews;

  // Consent.
  bool consentAnswered = false;
  bool consentFormShown = false;
  double consentChooseAt = -1;  // real seconds for the scripted player's choice (-1: none)
  Completion consentDismissed;

  // Review. A client's state is marked dead when the game's client goes, and its answers are dropped.
  struct ReviewClientState {
    bool dead = false;
  };
  int reviewTokens = 0;                  // tokens handed out so far ("standin-review-N")
  bool reviewSheetShown = false;
  double reviewCloseAt = -1;             // real seconds for the scripted close (-1: the player closes it)
  std::weak_ptr<ReviewClientState> reviewClient;
  Completion reviewDone;

  std::optional<Playback> playing;
  std::unique_ptr<StandInOverlay> overlay;
  Ref<GameObject> driver;

  // Runs `f` on the main loop after `delay` real seconds, while the stand-ins live.
  void Later(double delay, std::function<void(StandInState&)> f);
  void Note(std::string call);
  double Now() const;      // real seconds
  double UtcNow() const;   // the services' wall clock

  // One frame: scripted switches, the playback, the scripted consent choice, the overlays.
  void Tick();
  void StartPlayback(Playback p);
  void ClosePlayback();
  void ShowConsentForm(Completion dismissed);
  void ChooseConsent(bool accept);
  void ShowReviewSheet(std::weak_ptr<ReviewClientState> client, Completion done);
  void CloseReviewSheet();
  bool MediationBannerVisible() const;
  bool AdaptiveBannerVisible() const;
  // The mediation's impression report for a shown ad (the stand-in fills every ad itself).
  void ReportImpression(const std::string& adUnit, const std::string& placement);

private:
  void OnPlaybackOpened(Playback& p);
  void OnPlaybackEnded(Playback& p);
};

}  // namespace engine::services
