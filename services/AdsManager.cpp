/*
 * Passes ad calls on to the controller set with SetAds, which is looked up through Ads() on each
 * call, so a destroyed controller counts as none. The two shorthand shows go through this class's
 * own status calls and so share their warning and NoVideo answer.
 */
#include "services/AdsManager.h"

#include "engine/core/Log.h"

namespace idlefort {

void AdsManager::OnCloned(const engine::CloneMap&) {
  // A copy is wired to its controller by whoever builds it (SetAds).
  adsObject_.Reset();
  // Cleared together with adsObject_, since the two work as a pair: adsObject_ tells whether the
  // controller still exists, and ads_ is handed out only while it does.
  ads_ = nullptr;
}

void AdsManager::InitInfo() {
  if (IAds* a = Ads()) a->InitInfo();
}

void AdsManager::ShowInterstitial(const std::string& placement, AdAction adsClosed) {
  ShowInterAdsStatus(std::move(adsClosed), placement, true);
}

void AdsManager::ShowVideo(const std::string& placement, AdAction onRewarded) {
  ShowRewardedAdsStatus(std::move(onRewarded), placement, true, true);
}

AdStatus AdsManager::ShowRewardedAdsStatus(AdAction actionReward, const std::string& placement, bool isUseNoAdsVip,
                                           bool isAutoLogFirebase) {
  IAds* a = Ads();
  if (!a) {
    engine::LogWarning("AdsManager: no ad controller for '" + placement + "'");
    // actionReward is not run on this path, so no reward is given for a video that could not be
    // shown.
    return AdStatus::NoVideo;
  }
  return a->ShowRewardedAdsStatus(std::move(actionReward), placement, isUseNoAdsVip, isAutoLogFirebase);
}

AdStatus AdsManager::ShowInterAdsStatus(AdAction actionClose, const std::string& placement, bool isAutoLogFirebase) {
  IAds* a = Ads();
  if (!a) {
    engine::LogWarning("AdsManager: no ad controller for '" + placement + "'");
    return AdStatus::NoVideo;
  }
  return a->ShowInterAdsStatus(std::move(actionClose), placement, isAutoLogFirebase);
}

void AdsManager::ActiveBanner(bool isActive) {
  if (IAds* a = Ads()) a->ActiveBanner(isActive);
}

bool AdsManager::IsReadyVideoRewards() {
  IAds* a = Ads();
  return a && a->IsReadyVideoRewards();
}

bool AdsManager::IsReadyInterstitial() {
  IAds* a = Ads();
  return a && a->IsReadyInterstitial();
}

}  // namespace idlefort
