#pragma once
// The ad façade every screen uses (SDKKSManager::Instance()->AdsManager()). Each operation forwards to
// its implementation, the mediation controller; with none set, shows answer NoVideo and the rest do
// nothing.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "services/AdTypes.h"

namespace idlefort {

class AdsManager : public engine::Cloneable<AdsManager>, public IAds {
public:
  // Designer-set: the implementation, a behaviour that is also an IAds.
  template <class T>
  void SetAds(T& ads) {
    adsObject_ = engine::Ref<engine::Behaviour>(&ads);
    ads_ = &ads;
  }
  IAds* Ads() const { return adsObject_.Get() ? ads_ : nullptr; }

  void InitInfo() override;
  void ShowInterstitial(const std::string& placement, AdAction adsClosed) override;
  void ShowVideo(const std::string& placement, AdAction onRewarded) override;
  AdStatus ShowRewardedAdsStatus(AdAction actionReward, const std::string& placement, bool isUseNoAdsVip,
                                 bool isAutoLogFirebase) override;
  AdStatus ShowInterAdsStatus(AdAction actionClose, const std::string& placement, bool isAutoLogFirebase) override;
  void ActiveBanner(bool isActive) override;
  bool IsReadyVideoRewards() override;
  bool IsReadyInterstitial() override;

  void OnCloned(const engine::CloneMap& map) override;

private:
  engine::Ref<engine::Behaviour> adsObject_;
  IAds* ads_ = nullptr;
};

}  // namespace idlefort
