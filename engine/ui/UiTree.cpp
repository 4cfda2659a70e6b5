/*
 * Lays the UI out from the canvas root downwards, with each node derived from its parent's
 * finished node. Alpha, input flags, clip and transform are therefore inherited through
 * ChildUiNode, which both the full walk and the single-element lookup use. Drawing goes through
 * the collected nodes forwards and hit testing goes through them backwards, so the element painted
 * last is the first to be asked about a point.
 */
#include "engine/ui/UiTree.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Painter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Expects `n` to hold the inherited values already. With a parent alpha of 0.5 and a group alpha
// of 0.5 the node gets 0.25, or 0.5 when the group ignores its parents.
void ApplyGroup(const GameObject& o, UiNode& n) {
  if (const CanvasGroup* g = o.GetComponent<CanvasGroup>()) {
    if (g->ignoreParentGroups) {
      n.alpha = g->alpha;
      n.interactable = g->interactable;
      n.blocksRaycasts = g->blocksRaycasts;
    } else {
      n.alpha *= g->alpha;
      n.interactable = n.interactable && g->interactable;
      n.blocksRaycasts = n.blocksRaycasts && g->blocksRaycasts;
    }
  }
}

// Axis-aligned box around the four transformed corners, so a rotated element yields a box larger
// than itself.
Rect CanvasBounds(const UiNode& n) {
  const Rect& r = n.rect;
  const Vec2 c[4] = {n.toCanvas.Apply(r.min()), n.toCanvas.Apply({r.xMax(), r.y}), n.toCanvas.Apply(r.max()),
                     n.toCanvas.Apply({r.x, r.yMax()})};
  Vec2 lo = c[0], hi = c[0];
  for (const Vec2& p : c) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return Rect::MinMax(lo, hi);
}

UiNode RootNode(const Canvas& canvas) {
  UiNode n;
  n.object = &canvas.gameObject();
  n.rect = Canvas::ReferenceRect();
  n.realTime = canvas.runtime().clock().realTime();
  ApplyGroup(*n.object, n);
  return n;
}

}  // namespace

UiNode ChildUiNode(const UiNode& parent, const GameObject& child) {
  UiNode n;
  n.object = const_cast<GameObject*>(&child);
  n.alpha = parent.alpha;
  n.interactable = parent.interactable;
  n.blocksRaycasts = parent.blocksRaycasts;
  n.clipped = parent.clipped;
  n.clip = parent.clip;
  n.realTime = parent.realTime;
  // A mask clips the children of its object, not the object itself. Nested masks intersect, so an
  // inner one can only narrow the area.
  if (parent.object && parent.object->GetComponent<RectMask>()) {
    const Rect bounds = CanvasBounds(parent);
    n.clip = n.clipped ? n.clip.Intersect(bounds) : bounds;
    n.clipped = true;
  }
  Vec2 pivot;
  if (const RectTransform* rt = child.GetComponent<RectTransform>()) {
    pivot = rt->PivotIn(parent.rect);
    n.rect = rt->LocalRectIn(parent.rect);
  } else {
    // Without a RectTransform the child takes its parent's full size, centred on its own origin.
    pivot = parent.rect.center();
    n.rect = {-parent.rect.width * 0.5f, -parent.rect.height * 0.5f, parent.rect.width, parent.rect.height};
  }
  const Transform& t = child.transform();
  // The local position is an offset from the pivot; its z is dropped because the UI is flat.
  const Vec3 at{pivot.x + t.localPosition().x, pivot.y + t.localPosition().y, 0};
  n.toCanvas = parent.toCanvas * Mat2D::FromAffine(Affine::TRS(at, t.localEulerAngles(), t.localScale()));
  ApplyGroup(child, n);
  return n;
}

std::vector<Canvas*> RootCanvases(const Runtime& rt) {
  std::vector<Canvas*> out;
  for (Canvas* c : rt.FindAll<Canvas>()) {
    if (c->IsRoot()) out.push_back(c);
  }
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

void CollectUiNodes(const Canvas& canvas, std::vector<UiNode>& out) {
  if (!canvas.gameObject().activeInHierarchy()) return;
  // Depth first, children in sibling order: an explicit stack of (node index, next child).
  out.push_back(RootNode(canvas));
  std::vector<std::pair<size_t, size_t>> stack{{out.size() - 1, 0}};
  while (!stack.empty()) {
    auto& [index, next] = stack.back();
    const GameObject* o = out[index].object;
    const auto& children = o->children();
    if (next >= children.size()) {
      stack.pop_back();
      continue;
    }
    // Advance before the push below: `next` refers into the stack, and growing the stack may move
    // it.
    const GameObject* child = children[next++];
    if (!child->activeInHierarchy()) continue;
    const UiNode parent = out[index];  // copy: push_back may move the vector
    out.push_back(ChildUiNode(parent, *child));
    stack.push_back({out.size() - 1, 0});
  }
}

std::optional<UiNode> UiNodeOf(const GameObject& element) {
  // One walk up: the chain of objects and the topmost canvas on it. The chain's storage is kept
  // between calls (layout asks for nodes every frame).
  static thread_local std::vector<const GameObject*> chain;
  chain.clear();
  const Canvas* canvas = nullptr;
  size_t below = 0;  // the objects below the root canvas: chain[0, below)
  for (const GameObject* o = &element; o; o = o->parent()) {
    if (const Canvas* c = o->GetComponent<Canvas>()) {
      canvas = c;
      // Overwritten at each canvas on the way up, so the topmost one wins and nested canvases are
      // laid out as ordinary elements.
      below = chain.size();
    }
    chain.push_back(o);
  }
  if (!canvas) return std::nullopt;
  UiNode n = RootNode(*canvas);
  // Runs from just below the canvas down to the element. For a label in a panel in a canvas,
  // `below` is 2, so the panel (1) is laid out before the label (0). For the canvas itself the
  // loop does nothing.
  for (size_t k = below; k-- > 0;) n = ChildUiNode(n, *chain[k]);
  return n;
}

UiHit RaycastUi(const Runtime& rt, Vec2 p) {
  const auto canvases = RootCanvases(rt);
  std::vector<UiNode> nodes;
  for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
    nodes.clear();
    CollectUiNodes(**c, nodes);
    for (auto n = nodes.rbegin(); n != nodes.rend(); ++n) {
      if (!n->blocksRaycasts || (n->clipped && !n->clip.Contains(p))) continue;
      // HitTest gets the point in the element's own space as well as in canvas units.
      const Vec2 local = n->toCanvas.Inverse().Apply(p);
      for (const auto& comp : n->object->components()) {
        const auto* g = ComponentCast<Graphic>(comp.get());
        if (g && g->enabled && g->raycastTarget && g->HitTest(local, p, *n)) return {n->object, *n};
      }
    }
  }
  return {};
}

void DrawUi(const Runtime& rt, Painter& painter) {
  std::vector<UiNode> nodes;
  for (const Canvas* c : RootCanvases(rt)) {
    nodes.clear();
    CollectUiNodes(*c, nodes);
    for (const UiNode& n : nodes) {
      // Skips this node alone, since a child whose group ignores its parents may still be visible.
      if (n.alpha <= 0) continue;
      bool clipSet = false;
      for (const auto& comp : n.object->components()) {
        const auto* g = ComponentCast<Graphic>(comp.get());
        if (!g || !g->enabled) continue;
        // The clip is set once per node, and only if it has an enabled graphic.
        if (!clipSet) {
          painter.SetClip(n.clipped, n.clip);
          clipSet = true;
        }
        g->Draw(painter, n);
      }
    }
  }
  painter.SetClip(false);
}

}  // namespace engine
