/*
 * Draws the day's missions from the saved model and pays their rewards. Setup first lets the model
 * change day, then redraws every row and the mission dot; it runs on opening and, while the pop-up
 * is visible, on each tick and language change. Claim checks the row again, marks and saves it,
 * credits gold and points, and only then starts the lobby's effects. Counters, targets, rewards
 * and widgets are all matched by the same row index, so their order must agree.
 */
#include "lobby/DailyMission.h"

#include <algorithm>
#include <string>

#include "core/AnimFly.h"
#include "core/Const.h"
#include "core/KSHelper.h"
#include "core/Tick.h"
#include "data/GameProfile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/DailyMissionData.h"
#include "game/GameManager.h"
#include "game/SoundManager.h"
#include "lobby/DailyLoopsConst.h"
#include "lobby/LobbyConst.h"
#include "lobby/Setting.h"
#include "lobby/SetupNoti.h"
#include "lobby/UILobby.h"

namespace idlefort {

namespace {
// The coin sound and the redrawn balances, as the first coins arrive; run on the lobby so that closing
// the pop-up does not cut it.
engine::Routine ClaimSound(engine::Ref<UILobby> lobby) {
  // The handle is a by-value parameter, so it lives in the coroutine across the wait; the manager
  // and the lobby are looked up only afterwards, as either may have gone by then.
  co_await engine::WaitSeconds(LobbyConst::kClaimSoundSeconds);
  if (GameManager* gm = GameManager::Instance()) gm->Sound().PlayFXSound(ESound::GETCOIN);
  if (UILobby* l = lobby.Get()) l->GetAsset(true);
}
}  // namespace

void DailyMission::OnCloned(const engine::CloneMap& map) {
  UIBase::OnCloned(map);
  for (int i = 0; i < kRows; ++i) {
    sliderItem[i] = map.Map(sliderItem[i]);
    textTitle[i] = map.Map(textTitle[i]);
    text[i] = map.Map(text[i]);
    btnClaim[i] = map.Map(btnClaim[i]);
    textBtnClaim[i] = map.Map(textBtnClaim[i]);
    transformItem[i] = map.Map(transformItem[i]);
  }
  uiLobby = map.Map(uiLobby);
}

void DailyMission::OnCreate() {
  engine::Ref<DailyMission> self(this);
  Setting::EV_Change_Language().AddListener(gameObject(), [self] {
    // A hidden pop-up skips the redraw, because ShowUi runs Setup before it is seen again.
    if (DailyMission* d = self.Get(); d && d->gameObject().activeInHierarchy()) d->Setup();
  });
  Tick::TICK_UPDATE_TIME().AddListener(gameObject(), [self] {
    if (DailyMission* d = self.Get(); d && d->gameObject().activeInHierarchy()) d->Setup();
  });
}

void DailyMission::ShowUi() {
  UIBase::ShowUi();
  Setup();
}

void DailyMission::Setup() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  // Must come before the rows are drawn, or the first draw after midnight would show the previous
  // day's counters and claims.
  gm->Slot<DailyMissionData>().ApplyDayChange();
  for (int i = 0; i < kRows; ++i) DrawRow(i);
  UILobby* lobby = uiLobby.Get();
  if (SetupNoti* noti = lobby ? lobby->_setupNoti.Get() : nullptr) noti->NotiMission();
}

void DailyMission::DrawRow(int i) {
  // The manager is used without a check: Setup and Claim have both checked it before they call
  // this.
  const DailyMissionModel& m = GameManager::Instance()->Slot<DailyMissionData>().model();
  const int v = m.Counter(i);
  const int t = Const::LIST_DAILYMISSION[static_cast<size_t>(i)];
  const bool reached = v >= t;
  const bool claimed = m.isClaimReward[static_cast<size_t>(i)];
  // With target 100, a counter of 40 turns the button off, 100 turns it on, and 100 with the claim
  // flag set turns it off again with the received label.
  if (engine::Button* b = btnClaim[i].Get()) b->interactable = reached && !claimed;
  if (engine::Text* l = textBtnClaim[i].Get()) l->text = KSHelper::GetTranslation(reached && claimed ? "Popup_Play_Received" : "Claim");
  // Needs a target above 0. The bar stops at 1.0 while the text below shows the raw counter, so
  // 120 of 100 is a full bar with "120/100".
  if (engine::Image* bar = sliderItem[i].Get()) bar->fillAmount = std::min(static_cast<float>(v) / static_cast<float>(t), 1.0f);
  if (engine::Text* x = text[i].Get()) x->text = std::to_string(v) + "/" + std::to_string(t);
  if (engine::Text* x = textTitle[i].Get()) {
    std::string goal = KSHelper::GetTranslation(DailyLoopsConst::kMissionKeys[static_cast<size_t>(i)]);
    // Replaces the first "(n)", three characters long; a translation without it is shown
    // unchanged.
    if (const size_t at = goal.find("(n)"); at != std::string::npos) goal.replace(at, 3, std::to_string(t));
    x->text = goal;
  }
}

void DailyMission::Claim(int i) {
  GameManager* gm = GameManager::Instance();
  if (!gm || i < 0 || i >= kRows) return;
  DailyMissionData& data = gm->Slot<DailyMissionData>();
  DailyMissionModel& m = data.model();
  // What the button allows: a reached row not yet claimed (a second press pays nothing).
  if (m.isClaimReward[static_cast<size_t>(i)] || m.Counter(i) < Const::LIST_DAILYMISSION[static_cast<size_t>(i)]) return;
  const int gold = DailyLoopsConst::kMissionGold[static_cast<size_t>(i)];
  const int points = DailyLoopsConst::kMissionPoints[static_cast<size_t>(i)];
  // The flag is set and saved before the gold and points are added, so whatever those calls set
  // off already finds the row claimed.
  m.isClaimReward[static_cast<size_t>(i)] = true;
  data.SaveModel();
  GameProfile& profile = gm->Profile();
  profile.AddGold(gold);
  // Row 0, for example, adds 500 gold and 30 points. The points are added to the stored total,
  // from which the battle-pass display reads them.
  profile.AddIntToName(Const::KEY_BATTLEPASS, points);
  UILobby* lobby = uiLobby.Get();
  if (!lobby) lobby = UILobby::Instance();
  // From here on it is effects and dots only; the reward is already credited, so a missing lobby,
  // animator or start object costs nothing but the show.
  if (lobby) {
    AnimFly* fly = lobby->_animFly.Get();
    if (engine::GameObject* from = transformItem[i].Get(); fly && from) fly->AniGoldShop(gold, *from, DailyLoopsConst::kMissionCoinIcons);
    lobby->StartRoutine(ClaimSound(engine::Ref<UILobby>(lobby)));
    if (SetupNoti* noti = lobby->_setupNoti.Get()) noti->Noti();
  }
  DrawRow(i);
  // Comes last, when the points are stored and the row shows its claimed state.
  onPassPoints.Invoke(points);
}

}  // namespace idlefort
