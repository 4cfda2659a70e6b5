/*
 * Shows the two ticket packs' countdowns and buttons and starts their purchase. SetupTimers copies
 * the end times from the profile and sets the visible state from the pack flags, then Refresh
 * writes the time left on every frame. When a running pack passes its end, Refresh has the packs
 * recomputed and goes back to SetupTimers, so the flags and the copied times must change together.
 */
#include "lobby/PremiumPass.h"

#include "core/KSHelper.h"
#include "data/GameProfile.h"
#include "data/MonthlyTicketPacks.h"
#include "engine/core/GameObject.h"
#include "engine/i18n/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "lobby/RewardOffline.h"
#include "lobby/ShopPurchase.h"
#include "lobby/WallClock.h"

namespace idlefort {

void PremiumPass::OnCloned(const engine::CloneMap& map) {
  UIBase::OnCloned(map);
  textTimerTicket = map.Map(textTimerTicket);
  textTimerTicketVip = map.Map(textTimerTicketVip);
  timeTicket = map.Map(timeTicket);
  timeTicketVip = map.Map(timeTicketVip);
  btnTicket = map.Map(btnTicket);
  btnTicketVip = map.Map(btnTicketVip);
  rewardOffline = map.Map(rewardOffline);
}

std::string PremiumPass::TimerText(int64_t s) {
  // Each unit is cut from the remainder of the larger one: 93784 seconds become 1 day, 2 hours, 3
  // minutes and 4 seconds.
  return engine::Format(KSHelper::GetTranslation("PremiumPass_Timer"), s / 86400, s % 86400 / 3600, s % 3600 / 60, s % 60);
}

void PremiumPass::Start() { SetupTimers(); }

void PremiumPass::ShowUi() {
  SetupTimers();
  UIBase::ShowUi();
}

void PremiumPass::SetupTimers() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  const MonthlyTicketPacks& packs = gm->TicketPacks();
  secondsTicket = gm->Profile().GetTimeTicketPackage();
  secondsTicketVip = gm->Profile().GetTimeTicketVipPackage();
  if (engine::GameObject* t = timeTicket.Get()) t->SetActive(packs.isTicket);
  if (engine::GameObject* t = timeTicketVip.Get()) t->SetActive(packs.isTicketVip);
  if (engine::Button* b = btnTicket.Get()) b->interactable = !packs.isTicket;
  if (engine::Button* b = btnTicketVip.Get()) b->interactable = !packs.isTicketVip;
  Refresh(WallClock::Now());
}

void PremiumPass::Update() { Refresh(WallClock::Now()); }

void PremiumPass::Refresh(int64_t now) {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  MonthlyTicketPacks& packs = gm->TicketPacks();
  bool ended = false;
  // The rows copy the end times and flags, so both packs are judged on the same state; recomputing
  // waits until the loop is over.
  const struct {
    int64_t end;
    bool running;
    const engine::Ref<engine::Text>& text;
  } rows[] = {{secondsTicket, packs.isTicket, textTimerTicket}, {secondsTicketVip, packs.isTicketVip, textTimerTicketVip}};
  for (const auto& r : rows) {
    const int64_t left = r.end - now;
    if (left > 0) {
      // A pack ends at exactly 0 seconds left. One that is past its end and not running is
      // ignored, so a pack nobody owns does not trigger a recompute each frame.
      if (engine::Text* t = r.text.Get()) t->text = TimerText(left);
    } else if (r.running) {
      ended = true;
    }
  }
  if (!ended) return;
  // SetupTimers calls Refresh again, so this call must first clear the flag of a pack that has
  // ended; the two functions would otherwise keep calling each other.
  gm->GetInitMothlyPack(now);
  SetupTimers();
  if (RewardOffline* o = rewardOffline.Get()) o->Setup();
}

void PremiumPass::BuyTicket() { Buy(false); }
void PremiumPass::BuyVipTicket() { Buy(true); }

void PremiumPass::Buy(bool vip) {
  engine::Button* b = (vip ? btnTicketVip : btnTicket).Get();
  // A purchase that does not go through leaves the pop-up open and the store's rates as they were.
  if (!ShopPurchase::Purchase(vip ? "TicketVipPack" : "TicketPack", b ? &b->gameObject() : nullptr)) return;
  if (RewardOffline* o = rewardOffline.Get()) o->Setup();
  SetupTimers();
  HideUi();
}

}  // namespace idlefort
