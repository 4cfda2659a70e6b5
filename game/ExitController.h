#pragma once
// The quit dialog: "Quit the game?" with Quit and Stay. In the lobby the back key opens it when no
// other dialog is open (BDLobby::uiExit); `--open quit` opens it in any scene.
#include "core/UIBase.h"

namespace engine {
class GameObject;
}

namespace idlefort {

class ExitController : public engine::Cloneable<ExitController, UIBase> {
public:
  // Quits the application.
  void Exit();

  // Builds the dialog (hidden) under `canvas`: a dimmed backdrop, a framed panel with a title, a
  // message and the two buttons "BtnQuit" and "BtnStay".
  static ExitController& Create(engine::GameObject& canvas);
  // The scene's dialog, built under the object named "Canvas" on first use; null when the scene has
  // no canvas.
  static ExitController* ForScene();
};

}  // namespace idlefort
