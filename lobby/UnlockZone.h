#pragma once
// Which zone cards show: zone 1 always, and each further zone once the previous zone's best wave has
// reached 50, stopping at the first zone whose predecessor is below that. The count of open zones is
// written to the achievement counter "UK" every time the lobby starts.
#include <vector>

#include "data/PlayerRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace idlefort {

class SwipeZone;

class UnlockZone : public engine::Cloneable<UnlockZone> {
public:
  engine::Ref<SwipeZone> _swipeZone;
  std::vector<engine::Ref<engine::GameObject>> listZone;  // the zone cards' objects, by zone index
  std::vector<ZoneReward> _dataZone;                       // the zone records, read by Setup

  // Shows the open zones' cards, rewrites "UK", then sets up the carousel. The play panel calls it
  // when the lobby starts, before the cards are filled.
  void Setup();
  // Raises zone `number`'s best wave to at least 50 (so the next zone opens; a higher best wave is
  // kept), saves it, empties the pools and reloads the lobby.
  void BtnUnlock(int number);

  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace idlefort
