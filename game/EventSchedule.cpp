/*
 * Hands out the run's one schedule from a slot held by the manager or, without a manager, by the
 * engine runtime.
 */
#include "game/EventSchedule.h"

#include "engine/core/Runtime.h"
#include "game/GameManager.h"

namespace idlefort {

namespace {
EventSchedule::Slot& SlotOfRun() {
  if (GameManager* gm = GameManager::Instance()) return gm->Slot<EventSchedule::Slot>();
  return engine::Runtime::Get().Service<EventSchedule::Slot>();
}
}  // namespace

EventSchedule& EventSchedule::Current() {
  Slot& slot = SlotOfRun();
  if (!slot.schedule) slot.schedule = std::make_unique<EventSchedule>();
  return *slot.schedule;
}

// Destroys the replaced schedule, so references from an earlier Current() end here.
void EventSchedule::Install(std::unique_ptr<EventSchedule> schedule) { SlotOfRun().schedule = std::move(schedule); }

}  // namespace idlefort
