#pragma once
// Experience orbs flying to the gacha level bar after a chest opens.
//
// AnimExp(n): every orb goes back to where it stood when the screen started and is hidden; the label
// shows "+" and n; orbs 0 … n − 1 (at most as many as there are) are shown and scale to 1 over 0.25 s
// after a random delay of up to 0.2 s; the label scales to 1 over 0.25 s and, 0.5 s after the start, to
// 0.01 over 0.25 s. After 0.5 s each shown orb moves to `pointEnd` over 0.5 s after a random delay of up
// to 0.25 s; on arrival it shrinks to 0.01 over 0.05 s, is hidden, adds 1 to the player's experience
// ("ExpLevelPlayer") and raises onExpAdded, which the level bar listens to so it can refresh. 0.1 s
// after the moves start the coin sound plays. A new AnimExp starts over.
//
// Experience is progress: when the screen is hidden (or leaves with its scene) while orbs are still
// on their way, their experience is added at once, and their late arrivals add nothing more.
//
// With paysExperience false the orbs are only a picture of experience the caller has already added:
// nothing is written and onExpAdded is not raised.
//
// It lives in game/ because it writes the profile and plays a sound through the application manager;
// the level bar belongs to the gacha screen above this layer, hence the event.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class GameObject;
class Text;
}

namespace idlefort {

class ExpFly : public engine::Cloneable<ExpFly> {
public:
  static constexpr double kPopSeconds = 0.25;
  static constexpr double kPopDelayMax = 0.2;
  static constexpr double kWaitBeforeFlying = 0.5;
  static constexpr double kFlySeconds = 0.5;
  static constexpr double kFlyDelayMax = 0.25;
  static constexpr double kShrinkSeconds = 0.05;
  static constexpr double kSoundAfter = 0.1;
  static constexpr float kSmall = 0.01f;

  // Designer-set.
  std::vector<engine::Ref<engine::GameObject>> expFly;  // the orbs
  engine::Ref<engine::Text> textExp;
  engine::Ref<engine::GameObject> pointEnd;
  bool paysExperience = true;

  int _index = 0;                             // orbs of the last AnimExp
  std::vector<engine::Vec2> initialPosition;  // canvas points, taken when the screen starts
  engine::UiEvent<> onExpAdded;

  void AnimExp(int index);

  ExpFly() = default;
  // A copy flies nothing until its own AnimExp.
  ExpFly(const ExpFly& o)
      : Cloneable(o), expFly(o.expFly), textExp(o.textExp), pointEnd(o.pointEnd), paysExperience(o.paysExperience), _index(o._index),
        initialPosition(o.initialPosition), onExpAdded(o.onExpAdded) {}

  void Start() override;
  void OnHide() override;
  void OnCloned(const engine::CloneMap& map) override;

private:
  void TakeInitialPositions();
  engine::Routine FlyOrbs(int count);
  void Arrive(engine::GameObject& orb);
  void AddExp(int n);
  engine::RoutineHandle flying_;
  int owed_ = 0;  // orbs of the current run whose experience is not added yet
};

}  // namespace idlefort
