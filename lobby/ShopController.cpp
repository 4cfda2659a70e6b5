/*
 * Runs the shop tab: shows its contents only while the tab is selected, scrolls to the speed-up
 * card, hands pack purchases to ShopPurchase and runs the multiplier trial. The trial goes from
 * BtnStartPackDemo through TickDemo to EndDemo. Its state lies in the profile as the trial's shop
 * id, the end time and KEY_DEMO_DONE; isRunDemo and _timeDemo are working copies that Start loads,
 * so a countdown goes on after a restart.
 */
#include "lobby/ShopController.h"

#include <chrono>
#include <string>

#include "core/Const.h"
#include "core/KSHelper.h"
#include "core/Tick.h"
#include "data/GameProfile.h"
#include "data/ShopTables.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "lobby/ItemShop.h"
#include "lobby/LobbyConst.h"
#include "lobby/SetupNoti.h"
#include "lobby/ShopPurchase.h"
#include "lobby/UILobby.h"
#include "lobby/WallClock.h"

namespace idlefort {

void ShopController::OnCloned(const engine::CloneMap& map) {
  for (auto& i : items) i = map.Map(i);
  scroll = map.Map(scroll);
  view = map.Map(view);
  target = map.Map(target);
  packDemo = map.Map(packDemo);
  speedCard = map.Map(speedCard);
  timePackDemo = map.Map(timePackDemo);
  textTicket = map.Map(textTicket);
  textStone1 = map.Map(textStone1);
  textStone2 = map.Map(textStone2);
  textStone3 = map.Map(textStone3);
  for (auto& b : packButtons) b = map.Map(b);
}

void ShopController::Start() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  GameProfile& profile = gm->Profile();
  if (engine::GameObject* p = packDemo.Get()) p->SetActive(!profile.GetShop(ShopTimers::kTrialId));
  _timeDemo = profile.GetTimeDemoStarterPack();
  // True for a trial that has ended as well: it says that one was started, and KEY_DEMO_DONE tells
  // whether it is over.
  isRunDemo = profile.GetShop(ShopTimers::kTrialId);
  const int64_t now = WallClock::Now();
  if (engine::Text* t = timePackDemo.Get()) t->gameObject().SetActive(isRunDemo && _timeDemo > now);
  engine::Ref<ShopController> self(this);
  Tick::TICK_UPDATE_TIME().AddListener(gameObject(), [self] {
    ShopController* s = self.Get();
    if (!s) return;
    const int64_t t = WallClock::Now();
    s->TickDemo(t);
    // The free bundle's dot on the tab, while the cards are hidden behind another tab.
    GameManager* g = GameManager::Instance();
    UILobby* lobby = UILobby::Instance();
    SetupNoti* noti = lobby ? lobby->_setupNoti.Get() : nullptr;
    if (g && noti)
      if (engine::GameObject* dot = noti->freeBundle.Get()) dot->SetActive(ShopTimers::FreeBundleReady(g->Profile().GetTimeFreeCrystal(), t));
  });
  if (UILobby* lobby = UILobby::Instance()) {
    lobby->onTargetSpeedTime.AddListener([self] {
      if (ShopController* s = self.Get()) s->TargetSpeedTime();
    });
    lobby->onTabChanged.AddListener([self](int tab) {
      if (ShopController* s = self.Get())
        if (engine::GameObject* v = s->view.Get()) v->SetActive(tab == LobbyConst::kShopTab);
    });
    // onTabChanged reports later changes only, so the tab selected now is applied by hand.
    if (engine::GameObject* v = view.Get()) v->SetActive(lobby->_index == LobbyConst::kShopTab);
  }
  // A trial that ran out while the game was closed ends here, without waiting for the first tick.
  TickDemo(now);
}

void ShopController::BuyNewPack(int index) { ClaimItemPackNew(index); }

void ShopController::ClaimItemPackNew(int index) {
  // An index without a button gives a null origin. The purchase is still tried, only with no place
  // for icons to fly from.
  engine::GameObject* origin =
      index >= 0 && index < static_cast<int>(packButtons.size()) ? packButtons[static_cast<size_t>(index)].Get() : nullptr;
  ShopPurchase::Purchase("NewPack" + std::to_string(index), origin);
}

// The trial can be taken once. The shop id is tested before the video, to offer none in vain, and
// again when the reward arrives, since the profile may have changed in between.
void ShopController::BtnStartPackDemo() {
  GameManager* gm = GameManager::Instance();
  if (!gm || gm->Profile().GetShop(ShopTimers::kTrialId)) return;
  engine::Ref<ShopController> self(this);
  gm->ShowVideo(AdAction(gameObject(), [self] {
                  ShopController* s = self.Get();
                  GameManager* g = GameManager::Instance();
                  if (!s || !g) return;
                  GameProfile& profile = g->Profile();
                  if (profile.GetShop(ShopTimers::kTrialId)) return;  // a late second reward
                  const int64_t end = WallClock::Now() + ShopTimers::kTrialSeconds;
                  // The three values belong together: the id alone would use up the trial without
                  // its bonus, and the bonus without an end time would have no countdown to end
                  // it.
                  g->Store().Together([&] {
                    profile.SetShop(ShopTimers::kTrialId);
                    profile.SetTimeDemoStarterPack(end);
                    profile.SetXGold(ShopTimers::kTrialXGold);
                  });
                  // Both copies must be set before TickDemo below, which returns at once while
                  // isRunDemo is false.
                  s->isRunDemo = true;
                  s->_timeDemo = end;
                  if (engine::GameObject* p = s->packDemo.Get()) p->SetActive(false);
                  if (UILobby* lobby = UILobby::Instance()) {
                    lobby->SetAnimationText("Shop_Textgold", ShopTimers::kTrialXGold);
                    lobby->SetupXGold();
                  }
                  if (engine::Text* t = s->timePackDemo.Get()) t->gameObject().SetActive(true);
                  s->TickDemo(WallClock::Now());
                }),
                Placement::Video_PackDemo, 0, true, true);
}

void ShopController::TickDemo(int64_t now) {
  GameManager* gm = GameManager::Instance();
  if (!gm || !isRunDemo || gm->Profile().GetIntToName(KEY_DEMO_DONE) == 1) return;
  // The end second itself already counts as over: with an end at 10,000 the text shows 60 s at
  // 9,940, and at 10,000 the trial ends.
  if (now >= _timeDemo) return EndDemo();
  if (engine::Text* t = timePackDemo.Get()) t->text = KSHelper::UpdateTime(std::chrono::seconds(_timeDemo - now));
}

void ShopController::EndDemo() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  GameProfile& profile = gm->Profile();
  // Keeps the deduction to a single time, as EndDemo can also be called from outside the
  // countdown.
  if (profile.GetIntToName(KEY_DEMO_DONE) == 1) return;
  const int x = profile.GetXGold();
  gm->Store().Together([&] {
    profile.SetIntToName(KEY_DEMO_DONE, 1);
    // Passes the difference, not the new value. From 5 the trial's end leaves 3, so -2 is added;
    // from 1 it leaves 0, so -1 is added. The done flag is stored in the same transaction, so the
    // steps cannot come off twice after a crash.
    profile.SetXGold(ShopTimers::XGoldAfterTrial(x) - x);  // SetXGold adds
  });
  if (engine::Text* t = timePackDemo.Get()) t->gameObject().SetActive(false);
  if (UILobby* lobby = UILobby::Instance()) lobby->SetupXGold();
}

void ShopController::ReloadShop() {
  for (auto& i : items)
    if (ItemShop* item = i.Get()) item->CheckItemShop();
}

void ShopController::TargetSpeedTime() {
  engine::RectTransform* content = target.Get();
  engine::GameObject* card = speedCard.Get();
  if (!content || !card) return;
  // Otherwise a scroll still in motion would carry the content away from the position set below.
  if (engine::ScrollRect* s = scroll.Get()) s->StopMovement();
  // The content's top edge moves up by the card's distance below it, less a margin.
  if (auto* rect = card->GetComponent<engine::RectTransform>()) {
    engine::Vec2 p = content->anchoredPosition;
    // A card at y = -500 gives 480, which leaves 20 units of space above it.
    p.y = -rect->anchoredPosition.y - 20;
    content->anchoredPosition = p;
  }
}

}  // namespace idlefort
