/*
 * Derives a widget's look from its state instead of tracking transitions: pointer and visibility
 * callbacks only set pressed_, and ApplyState picks the tint or sprite anew. As it also runs each
 * frame, changes to interactable or to a canvas group above show up without notification.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {

void Selectable::OnCloned(const CloneMap& map) { targetGraphic = map.Map(targetGraphic); }

bool Selectable::IsInteractable() const {
  if (!interactable) return false;
  for (const GameObject* o = &gameObject(); o; o = o->parent()) {
    if (const CanvasGroup* g = o->GetComponent<CanvasGroup>()) {
      if (!g->interactable) return false;
      // The group that ignores its parents has itself been checked; only those further up are
      // skipped.
      if (g->ignoreParentGroups) break;
    }
  }
  return true;
}

Graphic* Selectable::Target() const {
  if (Graphic* g = targetGraphic.Get()) return g;
  // A reference that was set but no longer resolves gives null, so the look is not moved onto this
  // object's own graphic.
  return targetGraphic.Unchecked() ? nullptr : gameObject().GetComponent<Graphic>();
}

void Selectable::OnHide() {
  // A release may not arrive while hidden, so the press is dropped here.
  pressed_ = false;
  ApplyState();
}

void Selectable::OnPointerDown(const PointerEvent&) {
  pressed_ = IsInteractable();
  ApplyState();
}

void Selectable::OnPointerUp(const PointerEvent&) {
  pressed_ = false;
  ApplyState();
}

void Selectable::ApplyState() {
  Graphic* g = Target();
  if (!g) return;
  const bool usable = IsInteractable();
  switch (transition) {
    case Transition::None:
      break;
    case Transition::ColorTint:
      g->tint = !usable ? disabledColor : pressed_ ? pressedColor : normalColor;
      break;
    case Transition::SpriteSwap:
      if (auto* image = ComponentCast<Image>(g)) {
        static const std::string kNone;
        const std::string& want = !usable ? disabledSprite : pressed_ ? pressedSprite : kNone;
        if (image->overrideSprite != want) image->overrideSprite = want;
      }
      break;
  }
}

}  // namespace engine
