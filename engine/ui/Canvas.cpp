/*
 * Decides whether a canvas is a root by searching upward from its object's parent.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"

namespace engine {

bool Canvas::IsRoot() const {
  for (const GameObject* p = gameObject().parent(); p; p = p->parent()) {
    if (p->GetComponent<Canvas>()) return false;
  }
  return true;
}

}  // namespace engine
