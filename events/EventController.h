#pragma once
// The run's seasonal schedule. Each event has a window read from its remote setting (JSON of
// InfoTimeEvent, Unix seconds, both ends included): the Valentine event "td_time_event", the
// lunar-new-year pack "td_time_event_2", and the Thanksgiving, Christmas and Black Friday events in the
// same form under their own names (no built-in window: they run only when a remote value opens one).
//
// The controller lives with the application manager for the whole run (Install, once per manager). At
// its start it loads every schedule, clears every flag and checks once; then it checks on each
// real-time once-a-second tick and loads the schedules again when the remote values arrive
// (EV_INIT_REMOTE_FIREBASE_SUCCESS; the next check applies them). An event runs while its record is
// on and TimeStart <= now <= TimeEnd. Each flag change raises its announcement once: CHECK_EVENT for the
// first event, CHECK_EVENT_2 for the second, CHECK_SEASONS for the other three.
//
// Schedules are outside input: a text that is empty, not JSON, not an object or holds a member of the
// wrong type reads as a new record, which never runs.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/EventSchedule.h"

namespace engine {
class GameObject;
}

namespace idlefort {

class GameManager;

class EventController : public EventSchedule {
public:
  static constexpr size_t kEvents = 5;  // SeasonEvent members

  static std::string_view RemoteKey(SeasonEvent e);
  static std::string_view DefaultText(SeasonEvent e);  // "" for the events with no built-in window
  // The record in `text`; a new (never running) record when the text is unusable.
  static InfoTimeEvent Parse(std::string_view text);
  static std::string ToJson(const InfoTimeEvent& info);
  static bool IsActive(const InfoTimeEvent& info, int64_t now) {
    return info.IsOn && info.TimeStart <= now && now <= info.TimeEnd;
  }

  // Makes the run's controller on the manager's object and starts it; the existing one when the
  // manager already has it.
  static EventController& Install(GameManager& gm);
  // The run's controller, or nullptr when another schedule is installed.
  static EventController* Current();

  bool IsRunning(SeasonEvent e) const override { return running_[Index(e)]; }
  InfoTimeEvent GetTime(SeasonEvent e) const override { return info_[Index(e)]; }
  bool isRunEvent() const override { return IsRunning(SeasonEvent::Valentine); }
  bool isRunEvent2() const override { return IsRunning(SeasonEvent::NewYear); }
  InfoTimeEvent GetTimeEvent() const override { return GetTime(SeasonEvent::Valentine); }
  InfoTimeEvent GetTimeEvent2() const override { return GetTime(SeasonEvent::NewYear); }

  // Reads every schedule from the remote values (the defaults when there are none).
  void LoadDataEvent();
  // Replaces one schedule (the next check applies it).
  void SetSchedule(SeasonEvent e, const InfoTimeEvent& info) { info_[Index(e)] = info; }
  // Flips the flags for `now` (Unix seconds), raising each change's announcement once.
  void Check(int64_t now);
  // Load, clear, check at the wall clock's now, then follow the tick and the remote values; every
  // subscription is owned by `owner`.
  void Start(const engine::GameObject& owner);

private:
  static size_t Index(SeasonEvent e) { return static_cast<size_t>(e); }
  StaticEvent& Announcement(SeasonEvent e);

  std::array<InfoTimeEvent, kEvents> info_{};
  std::array<bool, kEvents> running_{};
};

}  // namespace idlefort
