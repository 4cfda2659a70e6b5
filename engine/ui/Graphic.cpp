/*
 * Supplies the default hit test, a plain rectangle check in element units.
 */
#include "engine/ui/Graphic.h"

namespace engine {

bool Graphic::HitTest(Vec2 local, Vec2 /*canvasPoint*/, const UiNode& node) const { return node.rect.Contains(local); }

}  // namespace engine
