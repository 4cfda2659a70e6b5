#pragma once
// The monthly ticket packs pop-up: the regular pack (10 ad tickets a day, 4 more offline hours) and the
// VIP pack (30 a day, 8 hours), each granted through ShopPurchase and refused while it runs (its button
// is disabled then). A running pack shows its time left, "{0}d {1}h {2}m {3}s", redrawn each frame;
// when it runs out the packs are worked out again (GameManager::GetInitMothlyPack) and the offline store
// recomputes its rates.
#include <cstdint>
#include <string>

#include "core/UIBase.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class GameObject;
class Text;
}

namespace idlefort {

class RewardOffline;

class PremiumPass : public engine::Cloneable<PremiumPass, UIBase> {
public:
  engine::Ref<engine::Text> textTimerTicket, textTimerTicketVip;
  engine::Ref<engine::GameObject> timeTicket, timeTicketVip;
  engine::Ref<engine::Button> btnTicket, btnTicketVip;
  engine::Ref<RewardOffline> rewardOffline;
  int64_t secondsTicket = 0, secondsTicketVip = 0;  // the packs' end times

  // The time-left text of `seconds` (translated "{0}d {1}h {2}m {3}s").
  static std::string TimerText(int64_t seconds);

  void BuyTicket();
  void BuyVipTicket();
  // Loads the end times and shows the timers and buttons of the packs that run.
  void SetupTimers();
  void Refresh(int64_t now);

  void ShowUi() override;
  void Start() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;

private:
  void Buy(bool vip);
};

}  // namespace idlefort
