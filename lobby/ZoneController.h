#pragma once
// One zone card of the carousel: the zone's backdrop and name, how often it was played, its best wave,
// and the strip of seven milestone markers (MilestoneWindow says which waves).
//
// A marker's claim remembers its wave here and opens the reward pop-up with this card as the one that
// pays; only when the pop-up pays this card's reward is that wave marked claimed (OnRewardPaid), and
// closing the pop-up without paying forgets it (OnRewardClosed). Payments that other screens make
// through the pop-up never mark a milestone.
#include <string>
#include <vector>

#include "data/PlayerRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
class Text;
}

namespace idlefort {

class LevelReward;
class PopupReward;

class ZoneController : public engine::Cloneable<ZoneController> {
public:
  engine::Ref<engine::Text> numberOfTimesPlayed, theBest, title, zoneName;
  engine::Ref<engine::Image> backdrop;
  std::vector<engine::Ref<LevelReward>> levels;  // seven markers, left to right
  engine::Ref<PopupReward> _popupReward;

  ZoneReward _data;
  int _index = 0;
  int indexClaimed = 0;  // the wave whose reward the open pop-up pays; 0 when none

  void InitZone(int index);
  // Reads the zone record again and rebuilds the texts and the markers.
  void Setup();
  // Whether the first marker of zone `zone`'s card (the left one) can be claimed now.
  static bool FirstMilestoneClaimable(int zone);
  // Opens the reward pop-up for wave `x` of this card.
  void Claim(int gold, int chest, int x);
  void OnRewardPaid();
  void OnRewardClosed() { indexClaimed = 0; }

  void OnCreate() override;
  void OnCloned(const engine::CloneMap& map) override;

private:
  void RedrawTexts();
};

}  // namespace idlefort
