#pragma once
// Walking the UI: the canvases in drawing order, their elements laid out for this frame, the topmost
// element under a point, and drawing. Layout is computed from the RectTransforms on every call (cheap
// at the game's widget counts), so state changed by any behaviour shows at once and hit tests need no
// renderer.
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Canvas;
class Painter;
class Runtime;

// The root canvases of the loaded scenes, lowest sortingOrder first (ties in hierarchy order).
std::vector<Canvas*> RootCanvases(const Runtime& rt);
// Every shown element of a canvas, the canvas itself first, in drawing order.
void CollectUiNodes(const Canvas& canvas, std::vector<UiNode>& out);
// One element's layout through its parents, shown or not; nullopt when it is under no canvas.
std::optional<UiNode> UiNodeOf(const GameObject& element);
// The node of `child` inside its laid-out parent.
UiNode ChildUiNode(const UiNode& parent, const GameObject& child);

struct UiHit {
  GameObject* object = nullptr;  // the object of the graphic hit; nullptr: no UI under the point
  UiNode node;
};
// The topmost graphic that takes hits at a canvas point, over every canvas.
UiHit RaycastUi(const Runtime& rt, Vec2 canvasPoint);

// Draws every canvas, lowest first.
void DrawUi(const Runtime& rt, Painter& painter);

}  // namespace engine
