/*
 * Builds each widget animation from a getter, a setter, a target value and a duration handed to
 * To. Both callbacks hold a Ref rather than a plain reference, and each tween is tied to the
 * widget's object through SetTarget. Single floats share FloatOf, while colours and 2D positions
 * build their own pair.
 */
#include "engine/ui/UiTween.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace engine::tween {
namespace {

// A float property of a component, read and written through a handle so a late tween step on a
// destroyed widget does nothing.
template <class T, class Get, class Set>
Tween FloatOf(T& target, float to, double duration, Get get, Set set) {
  Ref<T> ref(&target);
  // The 0 for a missing target never reaches a widget, as the setter checks the same handle.
  return To([ref, get]() -> float { T* t = ref.Get(); return t ? get(*t) : 0.0f; },
            [ref, set](float v) { if (T* t = ref.Get()) set(*t, v); }, to, duration)
      .SetTarget(target.gameObject());
}

}  // namespace

Tween Fill(Image& image, float to, double duration) {
  return FloatOf(image, to, duration, [](Image& i) { return i.fillAmount; }, [](Image& i, float v) { i.fillAmount = v; });
}

// Writes the whole colour, so running it together with Fade on one graphic makes both write alpha.
Tween Tint(Graphic& graphic, Color to, double duration) {
  Ref<Graphic> ref(&graphic);
  return To([ref]() { Graphic* g = ref.Get(); return g ? g->color : Color(); },
            [ref](Color c) { if (Graphic* g = ref.Get()) g->color = c; }, to, duration)
      .SetTarget(graphic.gameObject());
}

Tween Fade(Graphic& graphic, float alpha, double duration) {
  return FloatOf(graphic, alpha, duration, [](Graphic& g) { return g.color.a; }, [](Graphic& g, float v) { g.color.a = v; });
}

// The group's alpha is multiplied into the nodes below it, so this fades a whole subtree. It
// leaves `interactable` and `blocksRaycasts` as they are.
Tween Fade(CanvasGroup& group, float alpha, double duration) {
  return FloatOf(group, alpha, duration, [](CanvasGroup& g) { return g.alpha; }, [](CanvasGroup& g, float v) { g.alpha = v; });
}

Tween ScrollTo(ScrollRect& scroll, Vec2 normalized, double duration) {
  Ref<ScrollRect> ref(&scroll);
  // 2D values travel as Vec3 and are cut back with xy() in the setter.
  return To([ref]() { ScrollRect* s = ref.Get(); return s ? Vec3(s->normalizedPosition()) : Vec3(); },
            [ref](Vec3 v) { if (ScrollRect* s = ref.Get()) s->SetNormalizedPosition(v.xy()); },
            Vec3(normalized), duration)
      .SetTarget(scroll.gameObject());
}

Tween ScrollVertical(ScrollRect& scroll, float normalizedY, double duration) {
  return FloatOf(scroll, normalizedY, duration, [](ScrollRect& s) { return s.verticalNormalizedPosition(); },
                 [](ScrollRect& s, float v) { s.SetVerticalNormalizedPosition(v); });
}

// Moves within the parent's layout, whereas CanvasMove takes its target in canvas space.
Tween AnchorPos(RectTransform& rect, Vec2 to, double duration) {
  Ref<RectTransform> ref(&rect);
  return To([ref]() { RectTransform* r = ref.Get(); return r ? Vec3(r->anchoredPosition) : Vec3(); },
            [ref](Vec3 v) { if (RectTransform* r = ref.Get()) r->anchoredPosition = v.xy(); }, Vec3(to), duration)
      .SetTarget(rect.gameObject());
}

Tween CanvasMove(RectTransform& rect, Vec2 canvasTo, double duration) {
  Ref<RectTransform> ref(&rect);
  return To([ref]() { RectTransform* r = ref.Get(); return r ? Vec3(r->CanvasPosition()) : Vec3(); },
            [ref](Vec3 v) { if (RectTransform* r = ref.Get()) r->SetCanvasPosition(v.xy()); }, Vec3(canvasTo), duration)
      .SetTarget(rect.gameObject());
}

Tween SliderValue(Slider& slider, float to, double duration) {
  // Goes through SetValue instead of writing a field, so each step is handled like any other value
  // change made by code.
  return FloatOf(slider, to, duration, [](Slider& s) { return s.value(); }, [](Slider& s, float v) { s.SetValue(v); });
}

}  // namespace engine::tween
