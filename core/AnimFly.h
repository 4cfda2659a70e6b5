#pragma once
// Reward icons flying to the balance counters, with a "+amount" label over where they come from.
//
// AniGold(x) (AniCry, AniPoison): nothing when x is 0. The kind's label is placed at a random point
// within ±1 unit on x and y of this object, shows "+" and x, scales from 0 to 1 over 0.5 s, waits 0.5 s,
// scales back to 0 over 0.5 s and is hidden. Meanwhile the kind's icons (10 gold, 5 crystal, 7 poison)
// are launched from random points within the same spread. The shop variants take their origin from a
// given element instead (remembered in `Pos`), with a spread of ±0.5 unit and a given icon count.
//
// Launching icon i of n: taken from the pool service, parented to `parent`, placed at its origin,
// shown, its trails cleared, given the kind's sprite at native size; it scales from 0 to 1 over 0.5 s
// and, starting i × 0.075 s after the launch, moves to the kind's target over 0.5 s; on arrival it goes
// back to the pool (hidden). So icons arrive one after another, 0.075 s apart.
//
// Everything is laid out on the canvas: positions are canvas points, and a unit of spread is
// `canvasPerUnit` canvas units (100: one world unit of the reference camera). Animations run on game
// time. Without a pool service or an icon template the labels still show and one error is logged.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Text;
}

namespace idlefort {

class PoolObject;
class PoolerController;

class AnimFly : public engine::Cloneable<AnimFly> {
public:
  enum Kind { kGold = 0, kCrystal = 1, kPoison = 2 };
  static constexpr std::array<int, 3> kIconCount{10, 5, 7};
  static constexpr double kPopSeconds = 0.5;
  static constexpr double kFlySeconds = 0.5;
  static constexpr double kStaggerSeconds = 0.075;
  static constexpr float kSpread = 1;       // units around this object
  static constexpr float kShopSpread = 0.5f;  // units around the shop's origin

  // Designer-set.
  engine::Ref<PoolObject> iconPool;  // the icon template: an image and its trails
  engine::Ref<engine::Text> goldText, crystalText, poisonText;
  std::array<engine::Ref<engine::GameObject>, 3> Point;  // targets: 0 gold, 1 crystals, 2 poison
  engine::Ref<engine::GameObject> parent;                // where icons fly
  std::array<std::string, 3> imageIcons;                 // sprites: 0 gold, 1 crystal, 2 poison
  engine::Ref<PoolerController> pooler;                  // the pool service the icons come from
  float canvasPerUnit = 100;

  engine::Vec2 Pos;  // the last shop origin (canvas units)

  void AniGold(int x);
  void AniCry(int x);
  void AniPoison(int x);
  void AniGoldShop(int x, engine::GameObject& pointCenter, int number);
  void AniCryShop(int x, engine::GameObject& pointCenter, int number);
  void AniPoisonShop(int x, engine::GameObject& pointCenter, int number);

  void OnCloned(const engine::CloneMap& map) override;

private:
  void Fly(Kind kind, int x, engine::Vec2 origin, float spread, int icons);
  void ShowLabel(Kind kind, int x, engine::Vec2 origin, float spread);
  void Launch(Kind kind, int i, engine::Vec2 origin, float spread);
  engine::Vec2 RandomAround(engine::Vec2 origin, float spread) const;
  engine::Vec2 CanvasPoint(const engine::GameObject& o) const;
  bool warned_ = false;
};

}  // namespace idlefort
