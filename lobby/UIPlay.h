#pragma once
// The play panel (tab 2): the zone carousel with its arrows and play button, the candy-mode button and
// the event shortcuts with their countdowns.
//
// At start: the open zones' cards show and each card is filled; candy mode is locked until the best
// wave of zone 2 (index 1) reaches 10, and its notice shows while the run's first loading lasts; each
// event's shortcut shows while its event runs and the first zone has been played (best wave above 0),
// decided again whenever the schedule announces a change; the events' end times are read again when
// the remote configuration arrives (the bus event EV_INIT_REMOTE_FIREBASE_SUCCESS); the countdowns
// follow the once-a-second tick (under a day "{0}h {1}m {2}s", else "{0}d {1}h {2}m").
//
// Every subscription (the tick, the two announcements, the bus event) is owned by the panel's object,
// so none of them can reach the panel after the lobby has been left.
#include <vector>

#include "core/KSHelper.h"
#include "data/PlayerRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/EventSchedule.h"

namespace engine {
class GameObject;
class Text;
}

namespace idlefort {

class SwipeZone;
class UILobby;
class UnlockZone;
class ZoneController;

class UIPlay : public engine::Cloneable<UIPlay> {
public:
  engine::Ref<SwipeZone> swipeZone;
  std::vector<engine::Ref<ZoneController>> zoneController;
  engine::Ref<engine::GameObject> btnLeft, btnRight;
  engine::Ref<UnlockZone> unlockZone;
  engine::Ref<UILobby> _uiLobby;

  // Candy mode.
  engine::Ref<engine::GameObject> lockMode, unLockMode, notiMode;

  // Event shortcuts.
  engine::Ref<engine::GameObject> iconValentine, bgValentine, iconPackKestruneRush;
  engine::Ref<engine::Text> timeValentienHome, timeValentinePopup, timeNewYearPopup;
  InfoTimeEvent infoTimeEventValentine, infoTimeEventNewYear;
  TimeSpan _timeSpanEventValentine{0}, _timeSpanEventNewYear{0};

  ZoneReward zoneReward;  // the first zone's record
  int numberZone = 0;     // shown zone cards

  void BtnLeftZone();
  void BtnRightZone();
  void SetZoneButton(int count, int countChild);
  // Starts the battle of the carousel's zone (zone 0 when the carousel sits between zones).
  void BtnLoadGamePlay();
  // Candy mode: a notice while it is locked or not built yet, else its scene.
  void BtnLoadMode();
  bool candyUnlocked() const { return candyUnlocked_; }

  void CheckEvents();
  void ReadEventTimes();
  // One tick of the countdowns at `now` (Unix seconds).
  void UpdateCountdowns(int64_t now);

  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;

private:
  bool candyUnlocked_ = false;
};

}  // namespace idlefort
