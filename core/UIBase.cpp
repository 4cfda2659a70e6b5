/*
 * Showing or hiding a dialog switches its game object and updates the lobby's stack, and the back
 * key closes the last entry through its virtual HideUi, which also takes it off the stack.
 */
#include "core/UIBase.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace idlefort {

void UIBase::OnCloned(const engine::CloneMap& map) { _bdLobby = map.Map(_bdLobby); }

void UIBase::ShowUi() {
  gameObject().SetActive(true);
  if (BDLobby* stack = _bdLobby.Get()) stack->AddUI(*this);
}

void UIBase::HideUi() {
  gameObject().SetActive(false);
  if (BDLobby* stack = _bdLobby.Get()) stack->RemoveUI(*this);
}

void BDLobby::OnCloned(const engine::CloneMap& map) {
  uiExit = map.Map(uiExit);
  // Entries are remapped in place, so the stacking order carries over to the clone.
  for (auto& ui : listUIActive) ui = map.Map(ui);
}

void BDLobby::AddUI(UIBase& ui) { listUIActive.emplace_back(&ui); }

void BDLobby::RemoveUI(UIBase& ui) {
  auto it = std::find_if(listUIActive.begin(), listUIActive.end(),
                         [&](const engine::Ref<UIBase>& r) { return r.Unchecked() == &ui; });
  // Only the first match goes, and a dialog that is not listed changes nothing.
  if (it != listUIActive.end()) listUIActive.erase(it);
}

void BDLobby::OnBackKey() {
  // Dialogs destroyed with their screen drop out of the stack.
  listUIActive.erase(std::remove_if(listUIActive.begin(), listUIActive.end(),
                                    [](const engine::Ref<UIBase>& r) { return !r; }),
                     listUIActive.end());
  if (listUIActive.empty()) {
    if (UIBase* exit = uiExit.Get()) exit->ShowUi();
    return;
  }
  // Nothing is popped here, because HideUi reaches RemoveUI, which erases the entry.
  listUIActive.back()->HideUi();
}

void BDLobby::Update() {
  if (engine::Input::BackPressed()) OnBackKey();
}

}  // namespace idlefort
