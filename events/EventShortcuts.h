#pragma once
// The lobby's shortcuts to the seasonal screens on the play panel: the bingo (while Thanksgiving
// runs), the Christmas special and the Black Friday packs, each shown while its event runs and the
// first zone has been played, with the time left to its end (under a day "{0}h {1}m {2}s", else
// "{0}d {1}h {2}m"). Decided again when the schedule announces a change; the countdowns follow the
// real-time tick. Every subscription is owned by the shortcuts' object.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/EventSchedule.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace idlefort {

class EventShortcuts : public engine::Cloneable<EventShortcuts> {
public:
  static constexpr std::array<SeasonEvent, 3> kEvents{SeasonEvent::Thanksgiving, SeasonEvent::Christmas,
                                                      SeasonEvent::BlackFriday};
  std::array<engine::Ref<engine::GameObject>, 3> icon;
  std::array<engine::Ref<engine::Text>, 3> time;

  void CheckEvents();
  void UpdateCountdowns(int64_t now);

  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace idlefort
