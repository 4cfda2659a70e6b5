/*
 * Turns the scene into one frame. Draw walks the active objects outside canvases, flattens what
 * they show in the world into Items, sorts these back to front and paints them through the
 * camera's view; the UI follows, so it covers the world. Without a main camera only a black
 * background and the UI are drawn.
 */
#include "engine/render/RenderModule.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTree.h"

namespace engine {
namespace {

// One thing to draw with its sort keys; exactly one of the two pointers is set. They point into
// the scene, so the list must not outlive the Draw that built it.
struct Item {
  int layer, order;
  float z;
  size_t seq;
  const WorldDrawable* drawable;          // or
  const SkeletonAnimation* skeleton;
};

// A skeleton is its current sprite, `size` high, centred on the object, posed relative to it.
void DrawSkeleton(const SkeletonAnimation& s, Painter& painter, const WorldView& view) {
  const std::string& sprite = s.CurrentSpriteName();
  if (sprite.empty()) return;
  const SkeletonPose pose = s.CurrentPose();
  Color c = s.color;
  c.a *= Clamp01(pose.alpha);
  if (c.a <= 0) return;
  const float h = s.size, w = h * SpriteLibrary::Aspect(sprite);
  // Read right to left: the pose scales and turns the sprite in its own space, the object places
  // it, and the pose's offset shifts it last, in world axes, so the object's rotation and scale do
  // not affect that offset.
  const Mat2D toWorld = Mat2D::Translate(pose.offset) * Mat2D::FromAffine(s.transform().LocalToWorld()) *
                        Mat2D::Rotate(pose.angleDeg) * Mat2D::Scale(pose.scale);
  painter.DrawSprite(sprite, view.worldToCanvas * toWorld, {-w * 0.5f, -h * 0.5f, w, h}, c);
}

void Collect(const GameObject& o, std::vector<Item>& out) {
  for (const auto& comp : o.components()) {
    const Component* c = comp.get();
    if (const auto* d = dynamic_cast<const WorldDrawable*>(c)) {
      if (d->enabled) out.push_back({d->sortingLayer, d->orderInLayer, o.transform().position().z, out.size(), d, nullptr});
    } else if (const auto* s = dynamic_cast<const SkeletonAnimation*>(c)) {
      out.push_back({s->sortingLayer, s->orderInLayer, o.transform().position().z, out.size(), nullptr, s});
    }
  }
}

}  // namespace

RenderModule::RenderModule(std::unique_ptr<Screen> screen)
    : screen_(std::move(screen)), painter_(screen_->sdlRenderer(), screen_->softwareRenderer()) {}

void RenderModule::Draw(Runtime& rt) {
  screen_->Clear();
  painter_.BeginFrame(screen_->OutputScale());
  const Camera* camera = Camera::Main(rt);
  painter_.FillRect({}, Canvas::ReferenceRect(), camera ? camera->backgroundColor : Color::Black());
  lastWorld_ = 0;
  if (camera) {
    const WorldView view = camera->View();
    std::vector<Item> items;
    // Hierarchy order: roots in creation order, depth first, children in sibling order.
    std::vector<const GameObject*> stack;
    // Pushed in reverse because the stack pops the last one first.
    for (auto it = rt.roots().rbegin(); it != rt.roots().rend(); ++it) stack.push_back(*it);
    while (!stack.empty()) {
      const GameObject* o = stack.back();
      stack.pop_back();
      // This drops the whole subtree too, as the children are not pushed.
      if (o->isTemplate() || o->destroyed() || !o->activeInHierarchy()) continue;
      if (o->GetComponent<Canvas>()) continue;  // UI is drawn afterwards, over the world
      Collect(*o, items);
      for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(*it);
    }
    // Higher z goes first: z 5 is painted before z 0 and ends up beneath it. Seq differs for every
    // item, so ties keep a fixed order from frame to frame although std::sort is not stable.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
      if (a.layer != b.layer) return a.layer < b.layer;
      if (a.order != b.order) return a.order < b.order;
      if (a.z != b.z) return a.z > b.z;
      return a.seq < b.seq;
    });
    for (const Item& i : items) {
      if (i.drawable) i.drawable->DrawWorld(painter_, view);
      else DrawSkeleton(*i.skeleton, painter_, view);
    }
    lastWorld_ = items.size();
  }
  DrawUi(rt, painter_);
  painter_.EndFrame();
}

}  // namespace engine
