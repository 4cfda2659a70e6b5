#pragma once
// The two once-a-second ticks that countdown displays listen to: TICK_UPDATE_TIME counts real time (it
// goes on while the game is paused), TICK_UPDATE_TIME_SCALE counts game time (it follows the battle
// speed and stops at time scale 0).
//
// Each frame, a counter above 1 s is reset to 0 and its event is raised; otherwise the frame's time is
// added. The frame that raises adds nothing, so the period is a little over a second (at 60 frames a
// second, 62 frames). The events are per run (a test's fresh runtime starts with no listeners), and a
// scene holds one Tick: a second one would raise every event twice.
#include "core/StaticEvent.h"
#include "engine/core/Component.h"

namespace idlefort {

class Tick : public engine::Cloneable<Tick> {
public:
  static StaticEvent& TICK_UPDATE_TIME();
  static StaticEvent& TICK_UPDATE_TIME_SCALE();

  float cooldown = 0;           // real seconds since the last real-time tick
  float cooldownTimeScale = 0;  // game seconds since the last game-time tick

  void Update() override;
};

}  // namespace idlefort
