/*
 * Pays the daily-login reward and keeps the pop-up in step with the stored day and cycle counter.
 * Setup turns those two values into the day shown, the tile states and the button visibility, and
 * RedrawTexts fills the panel from the matching table row. Both claim buttons end in Claim, which
 * marks the day, pays, and then updates the widgets by hand to the state Setup would give. A tick
 * listener watches for the day to change, once for the lobby's dots and once for an open pop-up.
 */
#include "lobby/DailyController.h"

#include <algorithm>
#include <string>

#include "core/Const.h"
#include "core/KSHelper.h"
#include "core/Tick.h"
#include "data/DataSystem.h"
#include "data/GameProfile.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "lobby/DailyItem.h"
#include "lobby/DailyLoopsConst.h"
#include "lobby/Setting.h"
#include "lobby/SetupNoti.h"
#include "lobby/UILobby.h"
#include "lobby/WallClock.h"

namespace idlefort {

namespace {
int Today() { return KSHelper::UtcDayOfMonth(WallClock::Now()); }
void SetText(const engine::Ref<engine::Text>& t, const std::string& s) {
  if (engine::Text* x = t.Get()) x->text = s;
}
}  // namespace

// The base class remaps its own handles first; the two vectors are remapped element by element, so
// their sizes stay as they were.
void DailyController::OnCloned(const engine::CloneMap& map) {
  UIBase::OnCloned(map);
  for (auto& i : items) i = map.Map(i);
  textDay = map.Map(textDay);
  textGold = map.Map(textGold);
  textCrystal = map.Map(textCrystal);
  textPoison = map.Map(textPoison);
  textChest = map.Map(textChest);
  _chest = map.Map(_chest);
  for (auto& b : btnClaim) b = map.Map(b);
  comeBack = map.Map(comeBack);
  _uiLobby = map.Map(_uiLobby);
}

void DailyController::OnCreate() {
  engine::Ref<DailyController> self(this);
  Setting::EV_Change_Language().AddListener(gameObject(), [self] {
    if (DailyController* d = self.Get()) d->RedrawTexts();
  });
  // At midnight the lobby's dots are worked out again, and a pop-up left open offers the new day's
  // reward.
  tickDay_ = Today();
  // The two day marks are compared separately. `tickDay_` follows the clock even while the pop-up
  // is hidden, so the lobby's dots change at midnight; `setupDay_` matters only while it is
  // visible, since ShowUi runs Setup anyway.
  Tick::TICK_UPDATE_TIME().AddListener(gameObject(), [self] {
    DailyController* d = self.Get();
    if (!d) return;
    const int today = Today();
    if (today != d->tickDay_) {
      d->tickDay_ = today;
      UILobby* lobby = d->_uiLobby.Get();
      if (SetupNoti* noti = lobby ? lobby->_setupNoti.Get() : nullptr) noti->Noti();
    }
    if (d->gameObject().activeInHierarchy() && today != d->setupDay_) d->Setup();
  });
}

void DailyController::ShowUi() {
  UIBase::ShowUi();
  Setup();
}

// Answers false when there is no manager too, so callers that go on to pay check the manager
// themselves.
bool DailyController::ClaimedToday() const {
  GameManager* gm = GameManager::Instance();
  return gm && gm->Profile().GetDayDaily() == Today();
}

void DailyController::Setup() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  GameProfile& profile = gm->Profile();
  setupDay_ = Today();
  indexSelected = profile.GetCountDaily();
  _day = profile.GetDayDaily();
  const bool taken = _day == setupDay_;
  for (auto& b : btnClaim) {
    if (engine::GameObject* o = b.Get()) o->SetActive(!taken);
  }
  if (engine::GameObject* c = comeBack.Get()) c->SetActive(taken);
  // A claim has already moved the counter on, so the day just received lies one step back: counter
  // 3 shows index 2, and counter 0, after the wrap, shows index 14.
  if (taken) indexSelected = indexSelected == 0 ? DailyLoopsConst::kLoginDays - 1 : indexSelected - 1;
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    DailyItem* item = items[static_cast<size_t>(i)].Get();
    if (!item) continue;
    // Counter 3 with today's reward still open gives index 3 and tiles 0-2 received. Counter 3
    // after today's claim gives index 2, and the second condition adds tile 2 itself. After the
    // last day's claim the index is 14 and the whole row of tiles is done.
    const bool received = i < indexSelected || (taken && i == indexSelected);
    // The second argument means "still to be received", hence the negation.
    item->SetupItem(i == indexSelected, !received, i + 1);
  }
  RedrawTexts();
}

void DailyController::RedrawTexts() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  const auto& rows = gm->Data().DataDaily().Data;
  SetText(textDay, KSHelper::GetTranslation("Popup_Play_Rewarday") + ": " + std::to_string(indexSelected + 1));
  // The title is already written at this point; an index outside the table leaves the reward texts
  // as they were.
  if (indexSelected < 0 || indexSelected >= static_cast<int>(rows.size())) return;
  const DailyLoginElement& row = rows[static_cast<size_t>(indexSelected)];
  SetText(textGold, std::to_string(row.gold));
  SetText(textCrystal, std::to_string(row.cry));
  SetText(textPoison, std::to_string(row.poison));
  if (engine::GameObject* c = _chest.Get()) c->SetActive(row.chest > 0);
  if (row.chest > 0) SetText(textChest, std::to_string(row.chest));
}

// `factor` multiplies every amount: 1 for the plain claim, 2 for the one paid by a video. The day
// check is made here as well as in the buttons' path, because a video can finish after the day has
// been claimed.
void DailyController::Claim(int factor) {
  GameManager* gm = GameManager::Instance();
  if (!gm || ClaimedToday()) return;
  GameProfile& profile = gm->Profile();
  const auto& rows = gm->Data().DataDaily().Data;
  // Taken before SetCountDaily moves the counter on; the row paid and the tile marked below both
  // depend on this old value.
  const int index = profile.GetCountDaily();
  if (index >= static_cast<int>(rows.size())) return;
  const DailyLoginElement& row = rows[static_cast<size_t>(index)];
  // The day is marked taken before anything is paid, so nothing a payment triggers can pay it again.
  profile.SetDayDaily(Today());
  profile.SetCountDaily();
  // A negative product counts as no chests, so the profile and the event never receive one.
  const int chests = std::max(0, factor * row.chest);
  UILobby* lobby = _uiLobby.Get();
  if (!lobby) lobby = UILobby::Instance();
  // Without a lobby the same three amounts go straight to the profile, so the reward does not
  // depend on the animation. Chests take the profile route in both cases.
  if (lobby) {
    lobby->AddAsset(factor * row.gold, factor * row.cry, factor * row.poison);
  } else {
    profile.AddGold(factor * row.gold);
    profile.AddCrystal(factor * row.cry);
    profile.AddPoison(factor * row.poison);
  }
  if (chests > 0) profile.AddChest(chests);
  // Keeps the claimed day on show, as Setup would: after index 14 the counter is back at 0, and
  // Setup would step back to 14.
  indexSelected = index;
  if (index < static_cast<int>(items.size())) {
    if (DailyItem* item = items[static_cast<size_t>(index)].Get()) item->ClaimItem();
  }
  _day = profile.GetDayDaily();
  for (auto& b : btnClaim) {
    if (engine::GameObject* o = b.Get()) o->SetActive(false);
  }
  if (engine::GameObject* c = comeBack.Get()) c->SetActive(true);
  // Raised after the chests have been added, so a listener that reads the profile's count finds
  // them there.
  if (chests > 0) onChestsAdded.Invoke(chests);
  if (lobby) {
    if (SetupNoti* noti = lobby->_setupNoti.Get()) noti->Noti();
  }
}

void DailyController::ClaimItemX2() {
  GameManager* gm = GameManager::Instance();
  // Checked before the video starts, so nobody watches one for a day already taken; Claim repeats
  // the check when the video pays.
  if (!gm || ClaimedToday()) return;
  engine::Ref<DailyController> self(this);
  gm->ShowVideo(AdAction(gameObject(), [self] {
                  if (DailyController* d = self.Get()) d->Claim(2);
                }),
                Placement::Video_X2Reward, DailyLoopsConst::kVideoPriority, true, true);
}

}  // namespace idlefort
