/*
 * Shows each seasonal icon while its event runs and writes the time left under it. Start
 * subscribes both updates, then runs each once, so the panel is right before the first
 * announcement or tick.
 */
#include "events/EventShortcuts.h"

#include "core/KSHelper.h"
#include "core/Tick.h"
#include "data/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "lobby/WallClock.h"

namespace idlefort {

// Without this a clone would go on driving the source's icons and labels.
void EventShortcuts::OnCloned(const engine::CloneMap& map) {
  for (auto& r : icon) r = map.Map(r);
  for (auto& r : time) r = map.Map(r);
}

void EventShortcuts::Start() {
  engine::Ref<EventShortcuts> self(this);
  EventSchedule::Current().CHECK_SEASONS.AddListener(gameObject(), [self] {
    if (EventShortcuts* s = self.Get()) s->CheckEvents();
  });
  Tick::TICK_UPDATE_TIME().AddListener(gameObject(), [self] {
    if (EventShortcuts* s = self.Get()) s->UpdateCountdowns(WallClock::Now());
  });
  CheckEvents();
  UpdateCountdowns(WallClock::Now());
}

void EventShortcuts::CheckEvents() {
  GameManager* gm = GameManager::Instance();
  // With no game manager this is false, which hides the icons.
  const bool played = gm && gm->Player().GetZoneReward(0).bestPlayer > 0;
  const EventSchedule& schedule = EventSchedule::Current();
  for (size_t i = 0; i < kEvents.size(); ++i)
    if (engine::GameObject* g = icon[i].Get()) g->SetActive(played && schedule.IsRunning(kEvents[i]));
}

void EventShortcuts::UpdateCountdowns(int64_t now) {
  const EventSchedule& schedule = EventSchedule::Current();
  for (size_t i = 0; i < kEvents.size(); ++i) {
    engine::Text* t = time[i].Get();
    // A stopped event's label keeps its last text; CheckEvents is what hides the icon.
    if (!t || !schedule.IsRunning(kEvents[i])) continue;
    // TimeEnd is the last running second, so zero is a possible value here.
    const TimeSpan left(schedule.GetTime(kEvents[i]).TimeEnd - now);
    t->text = KSHelper::IsTimeSpanLessThanOneDay(left) ? KSHelper::UpdateTime(left) : KSHelper::CovertToDay(left);
  }
}

}  // namespace idlefort
