/*
 * Tabs are switched by sibling order alone, so the content left behind stays active underneath.
 * _index must still name the old tab while the shades are swapped, which is why it is written
 * last.
 */
#include "lobby/UpgradeController.h"

#include "engine/core/GameObject.h"

namespace idlefort {

void UpgradeController::ClickTab(int index) {
  if (index == _index || index < 0 || index >= static_cast<int>(content.size())) return;
  if (engine::GameObject* c = content[static_cast<size_t>(index)].Get()) c->SetAsLastSibling();
  if (static_cast<size_t>(index) < noFocus.size())
    if (engine::GameObject* n = noFocus[static_cast<size_t>(index)].Get()) n->SetActive(false);
  if (static_cast<size_t>(_index) < noFocus.size())
    if (engine::GameObject* n = noFocus[static_cast<size_t>(_index)].Get()) n->SetActive(true);
  _index = index;
}

}  // namespace idlefort
