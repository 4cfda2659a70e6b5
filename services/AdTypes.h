#pragma once
// The ad façade's types: results, flags, formats, impression records, the actions screens hand in, and
// the IAds interface that the mediation controller implements. AdStatus, the answer of every ad
// request, is in core/Types.h.
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "core/Types.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace idlefort {

enum class ShowAdsResult { Skipped = 0, Finished = 1, Failed = 2 };

// Which ad kinds the mediation controller uses (flags).
enum class TypeAdsUseKS : unsigned { Inter = 1, Banner = 2, Reward = 4 };
constexpr TypeAdsUseKS operator|(TypeAdsUseKS a, TypeAdsUseKS b) {
  return static_cast<TypeAdsUseKS>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasFlag(TypeAdsUseKS set, TypeAdsUseKS flag) {
  return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) != 0;
}
constexpr TypeAdsUseKS kAllAdKinds = TypeAdsUseKS::Inter | TypeAdsUseKS::Banner | TypeAdsUseKS::Reward;

enum class AdFormatAds { interstitial = 0, video_rewarded = 1, rewarded_interstitial = 2, banner = 3 };
const char* FormatName(AdFormatAds format);

// One ad impression as reported to analytics.
struct ImpressionData {
  std::string CountryCode;
  std::string NetworkName;
  std::string AdUnitIdentifier;
  std::string Placement;
  double Revenue = 0;  // US dollars
  std::string AdFormat;
};

// What a screen wants done when its video pays or its interstitial closes. An action handed in with
// its owner object is tied to that object's life: once the object is destroyed the action reads as
// gone and is dropped, never run (a reward can come many seconds after the screen that asked has
// closed). An action without an owner lives for the run. An empty action is never called.
//
// A rewarded video may also fail after its show has been answered ShowVideoReward (the service reports
// "show failed" later); `OnShowFailed` is told NoVideo then, so the caller can show its no-video
// pop-up. It belongs to the same owner.
class AdAction {
public:
  AdAction() = default;
  AdAction(std::nullptr_t) {}  // NOLINT: "no action" reads naturally
  template <class F, class = std::enable_if_t<std::is_invocable_v<F&> && !std::is_same_v<std::decay_t<F>, AdAction>>>
  AdAction(F action) : action_(std::move(action)) {}  // NOLINT: a plain function is an action for the run
  template <class F>
  AdAction(const engine::GameObject& owner, F action) : action_(std::move(action)), owner_(&owner), owned_(true) {}

  AdAction& OnShowFailed(std::function<void(AdStatus)> handler) {
    showFailed_ = std::move(handler);
    return *this;
  }

  // There is something to run and its owner (if any) is still there.
  bool Alive() const;
  // Runs the action once, if alive. An error it throws is caught and logged with `placement`; the game
  // carries on. Returns whether it ran.
  bool Run(const std::string& placement) const;
  // Tells the show-failed handler, if alive.
  void ReportShowFailed(AdStatus status) const;

private:
  std::function<void()> action_;
  std::function<void(AdStatus)> showFailed_;
  engine::Ref<const engine::GameObject> owner_;
  bool owned_ = false;
};

// The ad operations every screen uses (through AdsManager), in this order.
class IAds {
public:
  virtual ~IAds() = default;
  virtual void InitInfo() = 0;
  // Shorthand: ShowInterAdsStatus(adsClosed, placement, true).
  virtual void ShowInterstitial(const std::string& placement, AdAction adsClosed) = 0;
  // Shorthand: ShowRewardedAdsStatus(onRewarded, placement, true, true).
  virtual void ShowVideo(const std::string& placement, AdAction onRewarded) = 0;
  // Shows a rewarded video; `actionReward` runs once the video has earned its reward (at once when the
  // no-ads rules waive the video). Answers NoInternet, ShowVideoReward or NoVideo.
  virtual AdStatus ShowRewardedAdsStatus(AdAction actionReward, const std::string& placement, bool isUseNoAdsVip,
                                         bool isAutoLogFirebase) = 0;
  // Shows an interstitial; `actionClose` runs once when it closes (at once when no-ads rules skip it).
  // Answers NoInternet, ShowInterstitial or NoVideo. `isAutoLogFirebase` is accepted and has no effect.
  virtual AdStatus ShowInterAdsStatus(AdAction actionClose, const std::string& placement, bool isAutoLogFirebase) = 0;
  virtual void ActiveBanner(bool isActive) = 0;
  virtual bool IsReadyVideoRewards() = 0;
  virtual bool IsReadyInterstitial() = 0;
};

}  // namespace idlefort
