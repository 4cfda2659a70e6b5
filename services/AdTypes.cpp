/*
 * Runs the callbacks that screens hand in with an ad request, after checking that the owner they
 * are tied to still exists.
 */
#include "services/AdTypes.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace idlefort {

const char* FormatName(AdFormatAds format) {
  switch (format) {
    case AdFormatAds::interstitial: return "interstitial";
    case AdFormatAds::video_rewarded: return "video_rewarded";
    case AdFormatAds::rewarded_interstitial: return "rewarded_interstitial";
    case AdFormatAds::banner: return "banner";
  }
  return "interstitial";
}

// An empty owner_ alone cannot tell an action that never had an owner from one whose owner is
// gone. owned_ does: the first still runs, the second does not.
bool AdAction::Alive() const { return action_ && (!owned_ || owner_.Get() != nullptr); }

bool AdAction::Run(const std::string& placement) const {
  if (!action_) return false;
  if (owned_ && !owner_.Get()) {
    engine::LogInfo("Ads: the action of '" + placement + "' is dropped: the screen that asked is gone");
    return false;
  }
  try {
    action_();
  } catch (const std::exception& e) {
    engine::LogError("Ads: the action of '" + placement + "' failed: " + e.what());
  } catch (...) {
    engine::LogError("Ads: the action of '" + placement + "' failed with an unknown error");
  }
  // Also true after a caught exception: the result says that the action was started, not that it
  // succeeded.
  return true;
}

void AdAction::ReportShowFailed(AdStatus status) const {
  if (showFailed_ && (!owned_ || owner_.Get())) showFailed_(status);
}

}  // namespace idlefort
