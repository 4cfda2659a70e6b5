#pragma once
// Dialog bases and the back-key stacks.
//
// UIBase is a lobby dialog: ShowUi shows it and pushes it on the lobby's back-key stack (BDLobby),
// HideUi hides it and takes it off. Dialogs that override them call these.
//
// BDLobby is the lobby's back-key handler: when the back key goes down, the most recently opened dialog
// closes, or, with none open, the quit dialog opens.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace idlefort {

class BDLobby;

class UIBase : public engine::Cloneable<UIBase> {
public:
  engine::Ref<BDLobby> _bdLobby;  // designer-set

  virtual void ShowUi();
  virtual void HideUi();
  void OnCloned(const engine::CloneMap& map) override;
};

class BDLobby : public engine::Cloneable<BDLobby> {
public:
  engine::Ref<UIBase> uiExit;                    // the quit dialog
  std::vector<engine::Ref<UIBase>> listUIActive;  // open dialogs, oldest first

  void AddUI(UIBase& ui);
  void RemoveUI(UIBase& ui);
  // What the back key does (called by Update when it goes down).
  void OnBackKey();

  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace idlefort
