#pragma once
// The Thanksgiving egg creature: it sits on the battlefield while that event runs (or while the
// profile's switch kForceKey is set, for trying the event's battle objects before the event schedule
// is installed), and now and then holds up an egg.
//
// States, counted in real seconds (the battle's speed and pauses change nothing): idle for a
// whole-number draw of HudConst::kEggIdleMin..kEggIdleMax seconds ("Idle", looping), then holding an
// egg for kEggHoldMin..kEggHoldMax ("Egg_Hold", looping), and back. A tap while holding switches it to
// idle at once, pauses the battle (the HUD's PauseHolder::Egg, time scale 0) and shows the egg popup;
// a tap while idle does nothing. Claim(false) pays kEggsPerClaim eggs, Claim(true) plays the
// "video_x2Reward" video (a ticket may stand in) and pays twice that when it is watched; either
// reports the eggs to PlayProgress (Progress::EggsClaimed, where the bingo record counts them), shows
// the notice "NotiEgg", hides the popup and resumes the battle. A claim with the popup hidden (a
// second press, or a late video) pays nothing.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SkeletonAnimation;
}

namespace idlefort {

class TextDamage;

class EggMoster : public engine::Cloneable<EggMoster> {
public:
  // The profile key that shows the creature in every battle (1), whatever the event schedule says.
  static constexpr const char* kForceKey = "EggMosterOn";
  // Its looks: sitting, and holding up an egg.
  static constexpr const char* kIdleSkin = "EggMoster";
  static constexpr const char* kHoldSkin = "EggMoster_Hold";

  // Designer-set.
  engine::Ref<engine::SkeletonAnimation> skelGraphic;
  engine::Ref<engine::GameObject> popup;
  engine::Ref<TextDamage> textDamage;  // the notice's floating-text template

  int timeCooldown = 0;  // real seconds of the current state
  bool isOpenEgg = false;
  float timeRun = 0;     // real seconds in the current state

  // Whether a battle shows the creature: the Thanksgiving event runs, or kForceKey is set.
  static bool EventOn();

  void Claim(bool isVideo);
  void Tap();

  void Start() override;
  void Update() override;
  void OnPointerClick(const engine::PointerEvent& e) override;
  void OnCloned(const engine::CloneMap& map) override;

private:
  void ResetCooldown();
  void Switch();
  void Pay(int eggs);
};

}  // namespace idlefort
