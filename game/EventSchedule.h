#pragma once
// What the lobby and the battle ask of the seasonal event schedule: whether each event runs, when it
// ends, and when that changes. The schedule itself (its remote settings, seasons and packs) belongs to
// the events layer above the lobby and the battle; until it plugs in, the schedule in place says that
// no event runs.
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

// The seasonal events. The first two are the schedule's first and second event; the others have their
// own schedule entries in the same form and run with their screens in the events layer.
enum class SeasonEvent { Valentine, NewYear, Thanksgiving, Christmas, BlackFriday };

class EventSchedule {
public:
  virtual ~EventSchedule() = default;

  // Whether an event runs now, and its window. The first two answer as isRunEvent / isRunEvent2 and
  // GetTimeEvent / GetTimeEvent2; the others never run until a schedule that knows them is installed.
  virtual bool IsRunning(SeasonEvent e) const {
    return e == SeasonEvent::Valentine ? isRunEvent() : e == SeasonEvent::NewYear ? isRunEvent2() : false;
  }
  virtual InfoTimeEvent GetTime(SeasonEvent e) const {
    return e == SeasonEvent::Valentine ? GetTimeEvent() : e == SeasonEvent::NewYear ? GetTimeEvent2() : InfoTimeEvent{};
  }

  virtual bool isRunEvent() const { return false; }   // the first event (the Valentine event)
  virtual bool isRunEvent2() const { return false; }  // the second event (the New-Year pack)
  virtual InfoTimeEvent GetTimeEvent() const { return {}; }
  virtual InfoTimeEvent GetTimeEvent2() const { return {}; }

  StaticEvent CHECK_EVENT;
  StaticEvent CHECK_EVENT_2;
  StaticEvent CHECK_SEASONS;  // Thanksgiving, Christmas or Black Friday started or ended

  // The run's schedule (the manager's; with no manager, one that says no event runs).
  static EventSchedule& Current();
  static void Install(std::unique_ptr<EventSchedule> schedule);

  // The slot the application manager keeps it in.
  struct Slot {
    std::unique_ptr<EventSchedule> schedule;
  };
};

}  // namespace idlefort
