/*
 * Plays out the scenario over time. Tick, called once a frame, applies the scripted connection and
 * clock changes, moves the current ad from waiting to opened, ended and closed, makes scripted
 * consent and review choices, and refreshes the banners. The services begin work through
 * StartPlayback, ShowConsentForm and ShowReviewSheet, and results go back to the game through
 * Later, from the main loop rather than from inside the call. Deadlines are kept in real seconds,
 * as given by Now.
 */
#include "engine/services/standin/StandInState.h"

#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/services/standin/StandInOverlay.h"

namespace engine::services {
namespace {
constexpr double kRepeatedCloseDelay = 0.1;  // real seconds
}  // namespace

// The failure counts are copied out of the scenario because they run down during play, while the
// scenario stays as given.
StandInState::StandInState(Runtime& runtime, Scenario s, EventLog l)
    : rt(runtime), scenario(std::move(s)), log(std::move(l)) {
  startedAt = rt.clock().realTime();
  internet = scenario.internet.on;
  clockOffset = scenario.clock.offsetSeconds;
  interstitialFailuresLeft = scenario.interstitial.loadFailures;
  bannerFailuresLeft = scenario.banner.loadFailures;
  adaptiveFailuresLeft = scenario.adaptiveBanner.loadFailures;
}

// Defined here because destroying the overlay pointer needs the complete StandInOverlay type,
// which the header only declares.
StandInState::~StandInState() = default;

void StandInState::Later(double delay, std::function<void(StandInState&)> f) {
  // A weak pointer keeps queued work from prolonging the state's life; if the state has gone, the
  // work is dropped. The state must be owned by a shared_ptr, otherwise this pointer is empty and
  // nothing posted would run.
  std::weak_ptr<StandInState> weak = weak_from_this();
  rt.mainLoop().PostAfter(delay, [weak, f = std::move(f)] {
    if (auto self = weak.lock()) f(*self);
  });
}

void StandInState::Note(std::string call) {
  LogDebug("stand-in: " + call);
  journal.push_back(std::move(call));
}

double StandInState::Now() const { return rt.clock().realTime(); }

double StandInState::UtcNow() const {
  using namespace std::chrono;
  const double system = duration<double>(system_clock::now().time_since_epoch()).count();
  // The offset shifts only this clock. Ad, consent and review timers use Now, so a clock jump does
  // not disturb them.
  return system + clockOffset;
}

void StandInState::Tick() {
  const double run = Now() - startedAt;
  const auto& changes = scenario.internet.changes;
  // A loop, so a slow frame catches up: with changes at 1 and 2 seconds, a frame at 2.5 applies
  // both. It stops at the first future entry, so the list must be in time order.
  while (nextInternetChange < changes.size() && changes[nextInternetChange].at <= run + 1e-9) {
    internet = changes[nextInternetChange++].value;
    Note(internet ? "internet.On" : "internet.Off");
  }
  const auto& jumps = scenario.clock.jumps;
  while (nextClockJump < jumps.size() && jumps[nextClockJump].at <= run + 1e-9) {
    // Jumps add up: 60 and then -10 leave the clock 50 seconds beyond its starting offset.
    clockOffset += jumps[nextClockJump++].value;
    Note("clock.Jump");
  }

  if (playing) {
    // This refers into `playing`, so it must not be used once ClosePlayback has reset that.
    Playback& p = *playing;
    const double now = Now();
    if (!p.opened && now >= p.openAt - 1e-9) OnPlaybackOpened(p);
    if (p.opened && !p.ended && now >= p.openAt + p.ad.length - 1e-9) OnPlaybackEnded(p);
    if (playing && p.opened) {
      // The timed close counts from the opening, not from the end. Opened at 10 with closeAt 3,
      // the ad closes at 13; if its length is 5, it never reaches its end and an at-end reward is
      // not given.
      const bool closeNow = (p.ad.close == ScriptedAd::Close::AtEnd && p.ended) ||
                            (p.ad.close == ScriptedAd::Close::At && now >= p.openAt + p.ad.closeAt - 1e-9);
      if (closeNow) ClosePlayback();
      else if (overlay) overlay->UpdateAd(p, std::max(0.0, p.openAt + p.ad.length - now));
    }
  }

  if (consentFormShown && consentChooseAt >= 0 && Now() >= consentChooseAt - 1e-9) {
    ChooseConsent(scenario.consent.choice == ConsentScenario::Choice::Accept);
  }
  if (reviewSheetShown && reviewCloseAt >= 0 && Now() >= reviewCloseAt - 1e-9) CloseReviewSheet();
  if (overlay) {
    // The strip settings affect only the drawing; the visibility methods leave them out.
    overlay->SetBanners(scenario.banner.strip && MediationBannerVisible(),
                        scenario.adaptiveBanner.strip && AdaptiveBannerVisible());
  }
}

void StandInState::StartPlayback(Playback p) {
  if (playing) ClosePlayback();  // a real service never shows two; the newer one wins
  p.openAt = Now() + p.ad.delay;
  playing = std::move(p);
}

void StandInState::OnPlaybackOpened(Playback& p) {
  p.opened = true;
  // Ads with no length are over at once and show nothing, unless the player must close them.
  if (overlay && (p.ad.length > 0 || p.ad.close != ScriptedAd::Close::AtEnd)) overlay->ShowAd(p);
  switch (p.kind) {
    // Listener calls are posted, not made here, so a listener that starts another ad cannot
    // replace the playback in the middle of Tick.
    case Playback::Kind::Rewarded:
      Later(0, [](StandInState& s) {
        if (s.rewardedListener) s.rewardedListener->OnRewardedOpened();
      });
      Later(0, [](StandInState& s) {
        if (s.rewardedListener) s.rewardedListener->OnRewardedStarted();
      });
      ReportImpression("rewarded_video", p.placement);
      break;
    case Playback::Kind::Interstitial:
      Later(0, [](StandInState& s) {
        if (s.interstitialListener) s.interstitialListener->OnInterstitialOpened();
      });
      Later(0, [](StandInState& s) {
        if (s.interstitialListener) s.interstitialListener->OnInterstitialShowSucceeded();
      });
      ReportImpression("interstitial", p.placement);
      break;
    case Playback::Kind::AppOpen: {
      std::weak_ptr<AppOpenAdState> ad = p.appOpen;
      Later(0, [ad](StandInState&) {
        auto a = ad.lock();
        if (a && !a->dead && a->callbacks.opened) a->callbacks.opened();
      });
      break;
    }
  }
}

void StandInState::OnPlaybackEnded(Playback& p) {
  p.ended = true;
  if (p.kind != Playback::Kind::Rewarded || p.ad.reward != ScriptedAd::Reward::AtEnd) return;
  // Copied because the playback may be gone when the posted call runs.
  const std::string placement = p.placement;
  Later(0, [](StandInState& s) {
    if (s.rewardedListener) s.rewardedListener->OnRewardedEnded();
  });
  Later(0, [placement](StandInState& s) {
    if (s.rewardedListener) s.rewardedListener->OnRewardedRewarded(placement);
  });
}

void StandInState::ClosePlayback() {
  if (!playing) return;
  // Taken out and cleared first, so from here on the state has no ad playing and a second close
  // returns early.
  Playback p = std::move(*playing);
  playing.reset();
  if (overlay) overlay->HideAd();
  // An ad closed or replaced before it opened leaves no journal entry and sends no closed report.
  if (!p.opened) return;
  Note("ad.Closed");
  // A repeated "closed" comes a little later, as a second report from the service would.
  const int closes = p.ad.duplicateClose ? 2 : 1;
  for (int i = 0; i < closes; ++i) {
    const double after = i == 0 ? 0 : kRepeatedCloseDelay;
    switch (p.kind) {
      case Playback::Kind::Rewarded:
        Later(after, [](StandInState& s) {
          if (s.rewardedListener) s.rewardedListener->OnRewardedClosed();
        });
        break;
      case Playback::Kind::Interstitial:
        Later(after, [](StandInState& s) {
          if (s.interstitialListener) s.interstitialListener->OnInterstitialClosed();
        });
        break;
      case Playback::Kind::AppOpen: {
        std::weak_ptr<AppOpenAdState> ad = p.appOpen;
        Later(after, [ad](StandInState&) {
          auto a = ad.lock();
          if (a && !a->dead && a->callbacks.closed) a->callbacks.closed();
        });
        break;
      }
    }
  }
  // Does not depend on the ad having ended. With a delay of 0.05 and a repeated close, the reward
  // lands between the two closed reports.
  if (p.kind == Playback::Kind::Rewarded && p.ad.reward == ScriptedAd::Reward::AfterClose) {
    const std::string placement = p.placement;
    Later(p.ad.rewardDelay, [placement](StandInState& s) {
      if (s.rewardedListener) s.rewardedListener->OnRewardedRewarded(placement);
    });
  }
}

void StandInState::ShowConsentForm(Completion dismissed) {
  consentDismissed = std::move(dismissed);
  consentFormShown = true;
  consentChooseAt = scenario.consent.choice == ConsentScenario::Choice::Player ? -1 : Now() + scenario.consent.chooseAfter;
  if (overlay) overlay->SetConsent(true);
  Note("consent.FormShown");
}

// Either choice counts as answered and dismisses the form without an error; only the journal tells
// them apart.
void StandInState::ChooseConsent(bool accept) {
  if (!consentFormShown) return;
  consentFormShown = false;
  consentChooseAt = -1;
  consentAnswered = true;
  if (overlay) overlay->SetConsent(false);
  Note(accept ? "consent.Accepted" : "consent.Rejected");
  Completion done = std::move(consentDismissed);
  // A moved-from function has an unspecified value, so it is emptied explicitly.
  consentDismissed = nullptr;
  Later(scenario.consent.delay, [done](StandInState&) {
    if (done) done(std::nullopt);
  });
}

void StandInState::ShowReviewSheet(std::weak_ptr<ReviewClientState> client, Completion done) {
  reviewClient = std::move(client);
  reviewDone = std::move(done);
  reviewSheetShown = true;
  reviewCloseAt = scenario.review.sheetByPlayer ? -1 : Now() + scenario.review.sheetSeconds;
  if (overlay) overlay->SetReviewSheet(true);
  Note("review.SheetShown");
}

void StandInState::CloseReviewSheet() {
  if (!reviewSheetShown) return;
  reviewSheetShown = false;
  reviewCloseAt = -1;
  if (overlay) overlay->SetReviewSheet(false);
  Note("review.SheetClosed");
  Completion done = std::move(reviewDone);
  reviewDone = nullptr;
  std::weak_ptr<ReviewClientState> client = reviewClient;
  Later(scenario.review.delay, [done, client](StandInState&) {
    auto c = client.lock();
    // The sheet may outlast the client that launched it, so the client is checked again at
    // delivery.
    if (done && c && !c->dead) done(std::nullopt);
  });
}

// The displayed flag starts out true, so a loaded banner is visible without a DisplayBanner call.
bool StandInState::MediationBannerVisible() const { return bannerLoaded && bannerDisplayed; }

bool StandInState::AdaptiveBannerVisible() const {
  for (const auto& weak : bannerViews) {
    auto v = weak.lock();
    if (v && !v->dead && v->loaded && !v->hidden) return true;
  }
  return false;
}

void StandInState::ReportImpression(const std::string& adUnit, const std::string& placement) {
  ImpressionReport r;
  r.adUnit = adUnit;
  r.adNetwork = "standin_network";
  // Any unit other than the two tested here is reported as an interstitial.
  r.instanceName = adUnit == "rewarded_video" ? "Rewarded Video" : adUnit == "banner" ? "Banner" : "Interstitial";
  r.placement = placement;
  r.country = "VN";
  r.revenue = adUnit == "rewarded_video" ? 0.012 : adUnit == "banner" ? 0.0004 : 0.006;
  Later(0, [r](StandInState& s) {
    if (s.mediationListener) s.mediationListener->OnImpression(r);
  });
}

}  // namespace engine::services
