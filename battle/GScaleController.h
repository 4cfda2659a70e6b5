#pragma once
// The battle's layout, laid once when the battle scene starts: the stat panels take the lower part of
// the canvas, the field the upper part, and the fortress stands in the middle of the field.
//
// With y the local vertical position of `gScale` (half the canvas height), the stats panel is
// y × 2 × value / 1280 canvas units tall, where value is 580, or 680 for a player who owns the no-ads
// flag (the panel then reaches the bottom edge, and every object of `listObjectNoads`, the space a
// banner would take, is hidden). The field (`Game`) is y × 2 × 600 / 1280 tall from the top edge and every
// zone backdrop y × 2 × 675 / 1280; widths stay as they are.
//
// The battlefield keeps the fortress at the world origin (every distance of the designer tables is
// measured from it); the camera is moved so that the origin shows at the field's centre. The rings
// centred on the fortress (`rangeAttack`, `firingZone`, `stealthDetectionRange`, `maxShield`) are moved to
// its position and the battle controller recomputes its centre.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace idlefort {

class GScaleController : public engine::Cloneable<GScaleController> {
public:
  static constexpr float kPanelHeight = 580, kPanelHeightNoAds = 680;
  static constexpr float kGameHeight = 600, kZoneHeight = 675;
  static constexpr float kReferenceHeight = 1280;

  // Designer-set.
  engine::Ref<engine::GameObject> gScale;
  engine::Ref<engine::RectTransform> statsPanel, Game;
  std::vector<engine::Ref<engine::GameObject>> Zones;  // backdrop sprites, sized in world units
  std::vector<engine::Ref<engine::GameObject>> listObjectNoads;
  engine::Ref<engine::GameObject> fortress, rangeAttack, firingZone, stealthDetectionRange, maxShield;
  engine::Ref<engine::Camera> camera;

  // Whether the player owns the no-ads flag (the service root's, else the saved "no_ads").
  static bool PlayerOwnsNoAds();
  // Lays everything out (Start does it once).
  void Layout(bool noAds);
  void Start() override;
};

}  // namespace idlefort
