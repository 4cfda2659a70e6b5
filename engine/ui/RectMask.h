#pragma once
#include "engine/core/Component.h"

namespace engine {

// Clips the drawing and hit testing of an element's children to its rectangle (axis-aligned bounding
// box on the canvas); scroll views clip their content with one on the viewport.
class RectMask : public Cloneable<RectMask, Component> {};

}  // namespace engine
