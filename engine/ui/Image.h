#pragma once
// A picture in the UI: a sprite (or, with no sprite, a plain rectangle of its colour) drawn over the
// element's rectangle — stretched (Simple), as a 9-slice panel (Sliced), or partly, for bars and
// cool-downs (Filled: a fraction of the picture from one edge, or a pie sweeping round the centre).
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// The edge a horizontal or vertical fill grows from, or the direction a radial fill starts at.
// Horizontal fills read Left/Right (others act as Left), vertical ones Bottom/Top (others as Bottom).
enum class FillOrigin { Left, Right, Bottom, Top };

class Image : public Cloneable<Image, Graphic> {
public:
  std::string sprite;
  ImageType type = ImageType::Simple;
  bool preserveAspect = false;  // Simple: fit the picture inside the rectangle without stretching it
  // Sliced: corners in canvas units per art pixel, the art's border unless given, and the middle.
  float pixelsPerUnitMultiplier = 1;
  std::optional<Insets> border;
  bool fillCenter = true;
  // Filled.
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Left;
  float fillAmount = 1;  // 0..1 (clamped when drawn)
  bool fillClockwise = true;
  // Shown instead of `sprite` while set (a button's pressed or disabled look).
  std::string overrideSprite;

  const std::string& activeSprite() const { return overrideSprite.empty() ? sprite : overrideSprite; }
  // Sizes the element to the sprite's native size (art pixels are canvas units).
  void SetNativeSize();

  // The filled part of `rect` as a polygon (fan order from its first point; empty when nothing shows).
  // Horizontal and vertical fills give a rectangle; a radial one the pie slice of the rectangle that
  // starts at the origin's direction from the centre and sweeps fillAmount of a turn.
  static std::vector<Vec2> FillShape(const Rect& rect, FillMethod method, FillOrigin origin, float amount, bool clockwise);

  void Draw(Painter& painter, const UiNode& node) const override;
};

}  // namespace engine
