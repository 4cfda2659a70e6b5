// Event schedules (remote values): whatever text arrives, reading it never fails loudly, a text that
// is not a usable schedule never runs its event, a usable one writes back as text that reads to the
// same schedule, and a controller fed it flips its flag only inside the window.
//
// Input: eight bytes of "now" (Unix seconds, little-endian), then the schedule's text.
#include <cstring>
#include <string>

#include "FuzzSupport.h"
#include "events/EventController.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace idlefort;
  fuzz::QuietLog();
  if (size < sizeof(int64_t)) return 0;
  int64_t now = 0;
  std::memcpy(&now, data, sizeof now);
  const std::string_view text = fuzz::Text(data + sizeof now, size - sizeof now);

  const InfoTimeEvent info = EventController::Parse(text);
  const bool unusable = !info.IsOn;
  fuzz::Check(!unusable || !EventController::IsActive(info, now), "an unusable schedule never runs");
  const InfoTimeEvent again = EventController::Parse(EventController::ToJson(info));
  fuzz::Check(again.TimeEnd == info.TimeEnd && again.TimeStart == info.TimeStart && again.Season == info.Season &&
                  again.IsOn == info.IsOn,
              "a schedule writes back as the same schedule");

  EventController controller;
  controller.SetSchedule(SeasonEvent::Thanksgiving, info);
  controller.Check(now);
  const bool inside = info.IsOn && info.TimeStart <= now && now <= info.TimeEnd;
  fuzz::Check(controller.IsRunning(SeasonEvent::Thanksgiving) == inside, "runs exactly inside its window");
  fuzz::Check(!controller.isRunEvent() && !controller.isRunEvent2(), "other events stay off");
  return 0;
}
