/*
 * Fills the lobby's play panel from the saved zone records and the event schedule, then keeps it
 * current through listeners. Start does the one-time work and makes the subscriptions; after that
 * the schedule's announcements lead to CheckEvents, the remote configuration to ReadEventTimes and
 * the tick to UpdateCountdowns. The countdowns work from the end times that ReadEventTimes last
 * copied, while whether an event runs is asked of the schedule on each call. The play and mode
 * buttons end in a scene change, so whatever the next scene needs is stored before it.
 */
#include "lobby/UIPlay.h"

#include <algorithm>
#include <limits>

#include "core/EventName.h"
#include "core/KSEventManager.h"
#include "core/Tick.h"
#include "data/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "game/SceneLoadingManager.h"
#include "lobby/LobbyConst.h"
#include "lobby/SwipeZone.h"
#include "lobby/UILobby.h"
#include "lobby/UnlockZone.h"
#include "lobby/WallClock.h"
#include "lobby/ZoneController.h"

namespace idlefort {

namespace {
void Show(const engine::Ref<engine::GameObject>& o, bool shown) {
  if (engine::GameObject* g = o.Get()) g->SetActive(shown);
}
void SetText(const engine::Ref<engine::Text>& ref, const std::string& s) {
  if (engine::Text* t = ref.Get()) t->text = s;
}
std::string Countdown(TimeSpan left) {
  return KSHelper::IsTimeSpanLessThanOneDay(left) ? KSHelper::UpdateTime(left) : KSHelper::CovertToDay(left);
}
}  // namespace

// Passes every wired handle through the clone map, so that a copied panel works on its own
// counterparts. A new handle field needs its line here too.
void UIPlay::OnCloned(const engine::CloneMap& map) {
  swipeZone = map.Map(swipeZone);
  for (auto& z : zoneController) z = map.Map(z);
  btnLeft = map.Map(btnLeft);
  btnRight = map.Map(btnRight);
  unlockZone = map.Map(unlockZone);
  _uiLobby = map.Map(_uiLobby);
  lockMode = map.Map(lockMode);
  unLockMode = map.Map(unLockMode);
  notiMode = map.Map(notiMode);
  iconValentine = map.Map(iconValentine);
  bgValentine = map.Map(bgValentine);
  iconPackKestruneRush = map.Map(iconPackKestruneRush);
  timeValentienHome = map.Map(timeValentienHome);
  timeValentinePopup = map.Map(timeValentinePopup);
  timeNewYearPopup = map.Map(timeNewYearPopup);
}

void UIPlay::Start() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  zoneReward = gm->Player().GetZoneReward(0);
  if (UnlockZone* unlock = unlockZone.Get()) unlock->Setup();
  // The position in the list is the zone number given to the card, so an empty entry is skipped
  // without shifting the cards after it.
  for (size_t i = 0; i < zoneController.size(); ++i) {
    if (ZoneController* card = zoneController[i].Get()) card->InitZone(static_cast<int>(i));
  }

  // Decided once here; BtnLoadMode tests this stored flag and does not read the record again.
  candyUnlocked_ = gm->Player().GetZoneReward(LobbyConst::kCandyZone).bestPlayer >= LobbyConst::kCandyWave;
  Show(lockMode, !candyUnlocked_);
  Show(unLockMode, candyUnlocked_);
  Show(notiMode, gm->isFirstLoading);

  // The listeners hold a handle instead of a bare pointer and look the panel up when they fire, so
  // a call that finds no panel does nothing.
  engine::Ref<UIPlay> self(this);
  auto call = [self](void (UIPlay::*f)()) {
    return [self, f] {
      if (UIPlay* p = self.Get()) (p->*f)();
    };
  };
  EventSchedule& schedule = EventSchedule::Current();
  schedule.CHECK_EVENT.AddListener(gameObject(), call(&UIPlay::CheckEvents));
  schedule.CHECK_EVENT_2.AddListener(gameObject(), call(&UIPlay::CheckEvents));
  // The announcements only report later changes, so the first state has to be worked out here.
  CheckEvents();
  ReadEventTimes();
  KSEventManager::StartListening(EventName::EV_INIT_REMOTE_FIREBASE_SUCCESS, gameObject(), call(&UIPlay::ReadEventTimes));
  Tick::TICK_UPDATE_TIME().AddListener(gameObject(), [self] {
    if (UIPlay* p = self.Get()) p->UpdateCountdowns(WallClock::Now());
  });
}

void UIPlay::CheckEvents() {
  const EventSchedule& schedule = EventSchedule::Current();
  const bool played = zoneReward.bestPlayer > 0;
  const bool valentine = played && schedule.isRunEvent();
  Show(iconValentine, valentine);
  Show(bgValentine, valentine);
  Show(iconPackKestruneRush, played && schedule.isRunEvent2());
}

void UIPlay::ReadEventTimes() {
  const EventSchedule& schedule = EventSchedule::Current();
  infoTimeEventValentine = schedule.GetTimeEvent();
  infoTimeEventNewYear = schedule.GetTimeEvent2();
}

// The time left is the end time minus `now`: an end 90 seconds ahead shows as 0h 1m 30s. While an
// event is not running its texts are left as they were.
void UIPlay::UpdateCountdowns(int64_t now) {
  const EventSchedule& schedule = EventSchedule::Current();
  if (schedule.isRunEvent()) {
    _timeSpanEventValentine = TimeSpan(infoTimeEventValentine.TimeEnd - now);
    const std::string text = Countdown(_timeSpanEventValentine);
    SetText(timeValentienHome, text);
    SetText(timeValentinePopup, text);
  }
  if (schedule.isRunEvent2()) {
    _timeSpanEventNewYear = TimeSpan(infoTimeEventNewYear.TimeEnd - now);
    SetText(timeNewYearPopup, Countdown(_timeSpanEventNewYear));
  }
}

void UIPlay::BtnLeftZone() {
  if (SwipeZone* s = swipeZone.Get()) s->MoveToPreviousZone();
}

void UIPlay::BtnRightZone() {
  if (SwipeZone* s = swipeZone.Get()) s->MoveToNextZone();
}

// `countChild` equal to the index plus one means the last card: with 3 cards, index 2 hides the
// right arrow and index 1 shows both. Without a carousel the index is -1, and a single card then
// hides both arrows. `count` only decides whether the opposite arrow is switched on at either end;
// below 2 that arrow keeps its state.
void UIPlay::SetZoneButton(int count, int countChild) {
  const SwipeZone* s = swipeZone.Get();
  const int z = s ? s->GetCurrentZoneIndex() : -1;
  if (z == 0) {
    Show(btnLeft, false);
    if (count >= 2) Show(btnRight, true);
  } else if (countChild == z + 1) {
    Show(btnRight, false);
    if (count >= 2) Show(btnLeft, true);
  } else if (countChild == 1) {
    Show(btnLeft, false);
    Show(btnRight, false);
  } else {
    Show(btnLeft, true);
    Show(btnRight, true);
  }
}

void UIPlay::BtnLoadGamePlay() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  const SwipeZone* s = swipeZone.Get();
  const int z = std::max(s ? s->GetCurrentZoneIndex() : 0, 0);
  gm->Zone = z;
  ZoneReward zone = gm->Player().GetZoneReward(z);
  // Stops at the largest int, because one more increment would overflow a signed value.
  if (zone.timesPlayer < std::numeric_limits<int>::max()) ++zone.timesPlayer;
  gm->Player().SaveZoneReward(z, zone);
  SceneLoadingManager::LeaveScene(SceneLoadingManager::IndexSceneGameplay, {.killTweens = true});
}

void UIPlay::BtnLoadMode() {
  UILobby* lobby = _uiLobby.Get();
  if (!lobby) lobby = UILobby::Instance();
  if (!candyUnlocked_) {
    if (lobby) lobby->GetText("Candy_Locked", LobbyConst::kCandyWave);
    return;
  }
  if (!runtime().scenes().Has(SceneLoadingManager::IndexSceneMode)) {
    if (lobby) lobby->GetText("Candy_ComingSoon", 0);
    return;
  }
  SceneLoadingManager::LeaveScene(SceneLoadingManager::IndexSceneMode, {});
}

}  // namespace idlefort
