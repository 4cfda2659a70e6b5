#include "app/Scenes.h"

#include <cmath>

#include "app/GalleryScene.h"
#include "battle/BattleScene.h"
#include "game/ExitController.h"
#include "game/ScreenDirectory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace idlefort::app {

void RegisterScreens() {
  ScreenDirectory::Register("quit", [](engine::Runtime&, std::string& error) {
    ExitController* dialog = ExitController::ForScene();
    if (!dialog) return error = "the quit dialog needs a scene with a Canvas", false;
    dialog->ShowUi();
    return true;
  });
}

void RegisterScenes(engine::SceneManager& scenes) {
  scenes.Register(BattleScene::kBuildIndex, "Battle", [](engine::Runtime& rt) { BattleScene::Build(rt); });
  scenes.Register(kGallerySceneIndex, "Gallery", BuildGallery);
}

}  // namespace idlefort::app
