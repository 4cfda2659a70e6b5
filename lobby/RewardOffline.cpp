/*
 * Turns one stored moment, the time at which the store is full, into the amounts, bars and timer
 * of the dialog and the home button. Setup derives the rates and the capacity, loads that moment
 * and starts a store if there is none. Each tick then goes through Refresh, which computes the
 * amounts and passes them on to ShowAmounts and ShowTimer. BtnClaimReward pays what the last
 * Refresh left in the fields, so Setup has to come before Refresh, and Refresh before a claim.
 */
#include "lobby/RewardOffline.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <string>

#include "core/KSHelper.h"
#include "core/Tick.h"
#include "core/UIBase.h"
#include "data/GameProfile.h"
#include "data/MonthlyTicketPacks.h"
#include "data/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/i18n/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "lobby/OfflineStore.h"
#include "lobby/Setting.h"
#include "lobby/SetupNoti.h"
#include "lobby/UILobby.h"
#include "lobby/WallClock.h"

namespace idlefort {

namespace {
// Reads the flags anew on each call, so Setup and Restart each work with the packs that run at
// that moment.
OfflineStore::Packs PacksOfRun() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return {};
  const MonthlyTicketPacks& packs = gm->TicketPacks();
  return {packs.isTicket, packs.isTicketVip};
}
void SetText(const engine::Ref<engine::Text>& ref, const std::string& s) {
  if (engine::Text* t = ref.Get()) t->text = s;
}
}  // namespace

void RewardOffline::OnCloned(const engine::CloneMap& map) {
  ProcessRewardOffline = map.Map(ProcessRewardOffline);
  TimerText = map.Map(TimerText);
  goldText = map.Map(goldText);
  crystalText = map.Map(crystalText);
  poisonText = map.Map(poisonText);
  chestText = map.Map(chestText);
  capacityText = map.Map(capacityText);
  btnClaim = map.Map(btnClaim);
  dialog = map.Map(dialog);
  homeBar = map.Map(homeBar);
  homeTimer = map.Map(homeTimer);
  _uiLobby = map.Map(_uiLobby);
  _noti = map.Map(_noti);
}

void RewardOffline::Start() {
  if (GameManager* gm = GameManager::Instance()) sumWave = gm->Player().GetZoneReward(0).bestPlayer;
  Setup();
  // The listeners hold a handle instead of `this` and test it on each call, so a late event finds
  // null and does nothing.
  engine::Ref<RewardOffline> self(this);
  Tick::TICK_UPDATE_TIME().AddListener(gameObject(), [self] {
    if (RewardOffline* r = self.Get()) r->Refresh(WallClock::Now());
  });
  // The amounts are plain numbers; just the timer and capacity texts are translated, so a language
  // change needs no new calculation.
  Setting::EV_Change_Language().AddListener(gameObject(), [self] {
    if (RewardOffline* r = self.Get()) r->ShowTimer();
  });
  Refresh(WallClock::Now());
}

void RewardOffline::Setup() {
  const OfflineStore::Packs packs = PacksOfRun();
  timeIntervalGold = OfflineStore::GoldInterval(sumWave, packs);
  sumTimer = OfflineStore::Capacity(packs);
  timeInteralCrystal = OfflineStore::kCrystalSeconds;
  GameManager* gm = GameManager::Instance();
  _timer = gm ? gm->Profile().GetTimeRewardOffline() : 0;
  // Lets the next Refresh recompute a store that is already full; with the flag still set it would
  // return early and keep the amounts of the old rates.
  isFull = false;
  if (SetupNoti* noti = _noti.Get()) noti->SetupRewardOffline();
  if (_timer == 0) Restart(WallClock::Now());
  ShowTimer();
}

void RewardOffline::Restart(int64_t now) {
  const int64_t capacity = OfflineStore::Capacity(PacksOfRun());
  // Stops at the largest value instead of overflowing. The test subtracts the capacity from the
  // maximum, so the sum is formed only when it fits.
  _timer = now > std::numeric_limits<int64_t>::max() - capacity ? std::numeric_limits<int64_t>::max() : now + capacity;
  if (GameManager* gm = GameManager::Instance()) gm->Profile().SetTimeRewardOffline(_timer);
}

void RewardOffline::Refresh(int64_t now) {
  const int64_t elapsed = OfflineStore::Elapsed(_timer, now, sumTimer);
  // With a capacity of 7200 s and a full time 5400 s ahead, 1800 s have elapsed: 5400 are left and
  // the share below is 0.25.
  _timeSpan = sumTimer - elapsed;
  const bool full = now >= _timer;
  if (full && isFull) return;  // nothing changes until it is paid
  // Set before ShowTimer, which picks its text by this flag. The first call at or past the full
  // time still gets here and writes the final amounts; the later ones return above.
  isFull = full;
  const OfflineStore::Amounts a = OfflineStore::AmountsFor(elapsed, timeIntervalGold);
  gold = a.gold;
  crystal = a.crystal;
  poison = a.poison;
  chest = a.chest;
  // A capacity of 0 counts as full and avoids the division.
  const float share = sumTimer > 0 ? static_cast<float>(elapsed) / static_cast<float>(sumTimer) : 1.0f;
  if (engine::Image* bar = ProcessRewardOffline.Get()) bar->fillAmount = share;
  if (engine::Image* bar = homeBar.Get()) bar->fillAmount = share;
  ShowAmounts();
  ShowTimer();
  if (full) {
    if (SetupNoti* noti = _noti.Get()) noti->SetupRewardOffline();
  }
}

void RewardOffline::ShowAmounts() {
  SetText(goldText, std::to_string(gold));
  SetText(crystalText, std::to_string(crystal));
  SetText(poisonText, std::to_string(poison));
  SetText(chestText, std::to_string(chest));
  // The same limit as in BtnClaimReward, so the button can be pressed exactly when a claim would
  // pay.
  if (engine::Button* b = btnClaim.Get()) b->interactable = gold > OfflineStore::kMostGoldUnpaid;
}

void RewardOffline::ShowTimer() {
  const std::string text = isFull ? KSHelper::GetTranslation("TextRewardOffline")
                                  : KSHelper::UpdateTime(std::chrono::seconds(_timeSpan));
  SetText(TimerText, text);
  SetText(homeTimer, text);
  // Whole hours only: 9000 s gives 2.
  SetText(capacityText, engine::Format(KSHelper::GetTranslation("Offline_Capacity"), static_cast<int>(sumTimer / 3600)));
}

void RewardOffline::BtnClaimReward() {
  if (gold <= OfflineStore::kMostGoldUnpaid) return;
  isFull = false;
  const int paidChests = chest;
  // Gold, crystals and poison take one of two ways, through the lobby or straight to the profile,
  // never both. The chests are added below in either case, since AddAsset is not given them.
  if (UILobby* lobby = _uiLobby.Get()) {
    lobby->AddAsset(gold, crystal, poison);
    lobby->SetAnimationText("Shop_TextChest", paidChests);
  } else if (GameManager* gm = GameManager::Instance()) {
    gm->Profile().AddGold(gold);
    gm->Profile().AddCrystal(crystal);
    gm->Profile().AddPoison(poison);
  }
  if (GameManager* gm = GameManager::Instance()) gm->Profile().AddChest(paidChests);
  // One reading serves both calls, so no second can pass between them. Refresh must follow
  // Restart: until then the fields still hold the amounts just paid.
  const int64_t now = WallClock::Now();
  Restart(now);
  // SetupRewardOffline reads the full time from the profile, so it has to come after Restart has
  // stored the new one.
  if (SetupNoti* noti = _noti.Get()) noti->SetupRewardOffline();
  Refresh(now);
  if (UIBase* d = dialog.Get(); d && d->gameObject().activeSelf()) d->HideUi();
}

}  // namespace idlefort
