#pragma once
// The stand-ins' screens, built with the engine's UI widgets under the stand-ins' driver object (which
// survives scene loads): the full-screen ad (canvas order 1000, above every screen; its backdrop takes
// every press), the two banner strips at the bottom (990), the consent form (1010) and the store's
// review sheet (1010). Texts are translated when shown.
#include <functional>

#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Text;
}

namespace engine::services {

struct Playback;

class StandInOverlay {
public:
  static constexpr int kAdOrder = 1000, kBannerOrder = 990, kConsentOrder = 1010;

  // `onClose` runs when the ad's close button is pressed, `onConsent` with true for Accept,
  // `onReviewDone` when the review sheet's button is pressed.
  StandInOverlay(GameObject& parent, std::function<void()> onClose, std::function<void(bool)> onConsent,
                 std::function<void()> onReviewDone);

  void ShowAd(const Playback& p);
  // The countdown: `left` real seconds of the ad still to run (0 once it has ended).
  void UpdateAd(const Playback& p, double left);
  void HideAd();
  void SetBanners(bool mediation, bool adaptive);
  void SetConsent(bool shown);
  void SetReviewSheet(bool shown);

  bool adShown() const;
  bool consentShown() const;
  bool reviewSheetShown() const;
  bool bannerShown() const;
  bool adaptiveShown() const;

private:
  Ref<GameObject> ad_, banner_, adaptive_, consent_, review_;
  Ref<Text> title_, placement_, countdown_, sample_, note_, closeLabel_;
  Ref<Text> bannerLabel_, adaptiveLabel_;
  Ref<Text> consentTitle_, consentBody_, acceptLabel_, rejectLabel_;
  Ref<Text> reviewTitle_, reviewBody_, reviewDoneLabel_;
  int lastLeft_ = -1;
};

}  // namespace engine::services
