/*
 * Keeps track of which seasonal events are running and announces changes. Install puts a
 * controller in the manager's schedule slot and starts it; LoadDataEvent fills info_ with each
 * event's time window from remote config, and Check compares those windows with the clock at each
 * time tick. running_ holds the last announced state, so an event is announced only when it starts
 * or stops.
 */
#include "events/EventController.h"

#include "core/EventName.h"
#include "core/JsonFields.h"
#include "core/KSConst.h"
#include "core/KSEventManager.h"
#include "core/Tick.h"
#include "engine/core/GameObject.h"
#include "game/GameManager.h"
#include "lobby/WallClock.h"
#include "services/FireBaseRemoteConfig.h"

namespace idlefort {

namespace {
// Loading and checking both loop over this list, so an event left out of it would be neither
// loaded nor announced.
constexpr std::array<SeasonEvent, EventController::kEvents> kAll{SeasonEvent::Valentine, SeasonEvent::NewYear,
                                                                 SeasonEvent::Thanksgiving, SeasonEvent::Christmas,
                                                                 SeasonEvent::BlackFriday};
}  // namespace

std::string_view EventController::RemoteKey(SeasonEvent e) {
  switch (e) {
    case SeasonEvent::Valentine: return KSConst::KEY_TIME_EVENT_REMOTE;
    case SeasonEvent::NewYear: return KSConst::KEY_TIME_EVENT_2_REMOTE;
    case SeasonEvent::Thanksgiving: return "td_time_event_thanksgiving";
    case SeasonEvent::Christmas: return "td_time_event_christmas";
    case SeasonEvent::BlackFriday: return "td_time_event_blackfriday";
  }
  return {};
}

// Only two events have a built-in window. For the others, a missing remote value leaves an empty
// text, which Parse turns into a default InfoTimeEvent.
std::string_view EventController::DefaultText(SeasonEvent e) {
  switch (e) {
    case SeasonEvent::Valentine: return KSConst::KEY_TIME_EVENT_DEFAULT;
    case SeasonEvent::NewYear: return KSConst::KEY_TIME_EVENT_2_DEFAULT;
    default: return {};
  }
}

// A missing field keeps its default, but one field of the wrong type discards the whole text:
// {"Season":2,"IsOn":1} gives a default InfoTimeEvent, not season 2, because 1 is not a boolean.
InfoTimeEvent EventController::Parse(std::string_view text) {
  if (text.empty()) return {};
  jsonio::Json root;
  std::string error;
  if (!jsonio::ParseText(text, root, error) || !root.is_object()) return {};
  InfoTimeEvent info;
  bool ok = true;
  auto time = [&](const char* name, int64_t& out) {
    auto it = root.find(name);
    if (it == root.end()) return;
    if (const std::optional<long long> v = jsonio::AsInt64(*it)) out = *v;
    else ok = false;
  };
  time("TimeEnd", info.TimeEnd);
  time("TimeStart", info.TimeStart);
  if (auto it = root.find("Season"); it != root.end()) {
    if (const std::optional<int> v = jsonio::AsInt(*it)) info.Season = *v;
    else ok = false;
  }
  if (auto it = root.find("IsOn"); it != root.end()) {
    if (it->is_boolean()) info.IsOn = it->get<bool>();
    else ok = false;
  }
  return ok ? info : InfoTimeEvent{};
}

std::string EventController::ToJson(const InfoTimeEvent& info) {
  jsonio::Json j = jsonio::Json::object();
  j["TimeEnd"] = info.TimeEnd;
  j["TimeStart"] = info.TimeStart;
  j["Season"] = info.Season;
  j["IsOn"] = info.IsOn;
  return j.dump();
}

// Gives null when the current schedule is of another type, so callers must check the result.
EventController* EventController::Current() { return dynamic_cast<EventController*>(&EventSchedule::Current()); }

EventController& EventController::Install(GameManager& gm) {
  // Straight into the manager's slot: a manager made in this frame is not yet the run's instance.
  EventSchedule::Slot& slot = gm.Slot<EventSchedule::Slot>();
  // A repeated call returns the controller already in place, without adding its listeners twice. A
  // schedule of another type is replaced.
  if (auto* existing = dynamic_cast<EventController*>(slot.schedule.get())) return *existing;
  auto controller = std::make_unique<EventController>();
  EventController& c = *controller;
  // The reference is taken beforehand because this move empties `controller`. The slot is filled
  // before Start, which may already announce events.
  slot.schedule = std::move(controller);
  c.Start(gm.gameObject());
  return c;
}

// Three events share CHECK_SEASONS, and the call carries no argument, so its listeners must look
// up which event changed.
StaticEvent& EventController::Announcement(SeasonEvent e) {
  if (e == SeasonEvent::Valentine) return CHECK_EVENT;
  if (e == SeasonEvent::NewYear) return CHECK_EVENT_2;
  return CHECK_SEASONS;
}

void EventController::LoadDataEvent() {
  for (SeasonEvent e : kAll) {
    const std::string text =
        FireBaseRemoteConfig::GetStringConfig(std::string(RemoteKey(e)), std::string(DefaultText(e)));
    info_[Index(e)] = Parse(text);
  }
}

void EventController::Check(int64_t now) {
  for (SeasonEvent e : kAll) {
    const bool active = IsActive(info_[Index(e)], now);
    if (active == running_[Index(e)]) continue;
    // Stored before the announcement, so listeners already see the new state.
    running_[Index(e)] = active;
    Announcement(e).Invoke();
  }
}

void EventController::Start(const engine::GameObject& owner) {
  LoadDataEvent();
  // Starting from all false makes the first Check announce each event that is already active.
  running_ = {};
  Check(WallClock::Now());
  // The run's schedule may be replaced (tests install their own); a replaced controller hears nothing.
  EventController* self = this;
  Tick::TICK_UPDATE_TIME().AddListener(owner, [self] {
    // `self` is only compared until it proves to be the current schedule, so a replaced controller
    // is not used through this pointer.
    if (Current() == self) self->Check(WallClock::Now());
  });
  KSEventManager::StartListening(EventName::EV_INIT_REMOTE_FIREBASE_SUCCESS, owner, [self] {
    // This changes only the stored windows; the next time tick's Check announces any event that
    // starts or stops as a result.
    if (Current() == self) self->LoadDataEvent();
  });
}

}  // namespace idlefort
