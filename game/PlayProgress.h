#pragma once
// What the player did that a progress counter elsewhere may want to hear: kills, waves passed and
// bosses beaten in a battle, levels bought in the lobby, chests pulled, research finished, eggs
// claimed. The place that does the thing reports it once here; the daily missions, the achievements
// and the seasonal quests listen and count it in their own records. Neither side knows the other.
//
// The run's instance lives in the application manager's slots (Current()); with no manager, in the
// runtime's services (a bare test runtime). Every listener has an owner object and is dropped once that object is destroyed, so a
// store kept on the manager listens for the whole run and a screen only while it lives. Listeners run
// in the order they were added; one added during a report hears the next one. Main thread only.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace idlefort {

enum class Progress {
  Kill,            // an enemy killed in a battle
  WavePassed,      // a wave cleared in a battle
  BossKilled,      // a boss wave cleared in a battle
  FactoryLevel,    // a permanent stat level bought with gold in the lobby
  EquipmentPull,   // a chest opened (one roll of the gacha)
  LabResearch,     // a lab research finished
  TowerLevel,      // a tower level bought with stones
  TowerStar,       // a tower star bought with crystals
  EggsClaimed,     // eggs taken from the egg creature (amount = eggs)
};

struct ProgressReport {
  Progress what = Progress::Kill;
  int amount = 1;
  int zone = -1;  // the battle's zone index for battle reports, -1 for the lobby's
};

class PlayProgress {
public:
  using Listener = std::function<void(const ProgressReport&)>;

  // The run's instance (the manager's; without one, the runtime's).
  static PlayProgress& Current();
  // Shorthand for Current().Report({what, amount, zone}).
  static void Tell(Progress what, int amount = 1, int zone = -1);

  void Report(const ProgressReport& report);
  void Listen(const engine::GameObject& owner, Listener listener);
  size_t ListenerCount() const;

private:
  struct Entry {
    Listener listener;
    engine::Ref<const engine::GameObject> owner;
  };
  std::vector<Entry> listeners_;
};

}  // namespace idlefort
