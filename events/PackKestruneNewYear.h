#pragma once
// The lunar-new-year packs (a lobby dialog): three steps taken in order — 5000 gold and 200 ad
// tickets; the tower "TOWER10" and 50 poison; 100 stones and 15 crystals. A step pressed too early
// shows "NotiKestrunePack" and changes nothing. The buttons, locks and shines follow the steps taken:
// 0 all buttons on, both locks shown; 1 step 1 off, lock 1 gone; 2 steps 1-2 off, no locks; 3 all off.
#include <array>

#include "core/StaticEvent.h"
#include "core/UIBase.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace idlefort {

class PackKestruneNewYear : public engine::Cloneable<PackKestruneNewYear, UIBase> {
public:
  std::array<engine::Ref<engine::Button>, 3> btnPack;
  engine::Ref<engine::GameObject> lock1, lock2;
  std::array<engine::Ref<engine::GameObject>, 3> uishi;

  int index = 0;
  StaticEvent CLAIM_TOWER10;

  void Claimpack1();
  void Claimpack2();
  void Claimpack3();
  void Refresh();

  void ShowUi() override;
  void OnCloned(const engine::CloneMap& map) override;

private:
  void Claim(int step);
  engine::Routine ClaimSound();
};

}  // namespace idlefort
