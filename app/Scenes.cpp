#include "app/Scenes.h"

#include <cmath>

#include "app/GalleryScene.h"
#include "app/Services.h"
#include "battle/BattleScene.h"
#include "game/ExitController.h"
#include "game/ScreenDirectory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "services/DemoAds.h"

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
  // Every scene starts with the service root (the first one creates it; it survives scene loads).
  scenes.Register(BattleScene::kBuildIndex, "Battle", [](engine::Runtime& rt) {
    StartServiceRoot(rt);
    BattleScene::Build(rt);
  });
  scenes.Register(kGallerySceneIndex, "Gallery", [](engine::Runtime& rt) {
    StartServiceRoot(rt);
    BuildGallery(rt);
  });
  scenes.Register(kDemoAdsSceneIndex, "DemoAds", [](engine::Runtime& rt) {
    StartServiceRoot(rt);
    DemoAds::Build(rt);
  });
}

}  // namespace idlefort::app
