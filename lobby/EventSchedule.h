#pragma once
// What the play panel asks of the seasonal event schedule: whether each of the two events runs, when it
// ends, and when that changes. The schedule itself (its remote settings, seasons and packs) belongs to
// the events layer above the lobby; until it plugs in, the schedule in place says that no event runs.
//
// The application manager keeps the run's schedule; Install replaces it (the events layer installs its
// controller once, at start-up). CHECK_EVENT and CHECK_EVENT_2 are raised by the schedule when the first
// or the second event starts or ends; listeners are dropped with their owner object.
#include <cstdint>
#include <memory>

#include "core/StaticEvent.h"

namespace idlefort {

// One event's time record (Unix seconds).
struct InfoTimeEvent {
  int64_t TimeEnd = 0;
  int64_t TimeStart = 0;
  int Season = 0;
  bool IsOn = false;
};

class EventSchedule {
public:
  virtual ~EventSchedule() = default;

  virtual bool isRunEvent() const { return false; }   // the first event (the Valentine event)
  virtual bool isRunEvent2() const { return false; }  // the second event (the New-Year pack)
  virtual InfoTimeEvent GetTimeEvent() const { return {}; }
  virtual InfoTimeEvent GetTimeEvent2() const { return {}; }

  StaticEvent CHECK_EVENT;
  StaticEvent CHECK_EVENT_2;

  // The run's schedule (the manager's; with no manager, one that says no event runs).
  static EventSchedule& Current();
  static void Install(std::unique_ptr<EventSchedule> schedule);

  // The slot the application manager keeps it in.
  struct Slot {
    std::unique_ptr<EventSchedule> schedule;
  };
};

}  // namespace idlefort
