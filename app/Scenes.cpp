/*
 * Fills two tables: one maps a build index to a scene builder, the other maps a name to a function
 * that opens a screen. Registering builds no scene; the lambdas run later, when a scene is loaded
 * or a name is opened. The four scene builders call Begin first, so the service root and the
 * application manager exist before the scene's own objects are made.
 */
#include "app/Scenes.h"

#include <cmath>

#include "app/GalleryScene.h"
#include "app/Services.h"
#include "battle/BattleScene.h"
#include "engine/core/Clock.h"
#include "events/EventsLobby.h"
#include "events/SeasonEvents.h"
#include "game/ExitController.h"
#include "game/GameManager.h"
#include "game/SceneLoadingManager.h"
#include "game/ScreenDirectory.h"
#include "lobby/LobbyScene.h"
#include "lobby/LobbyScreens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "services/DemoAds.h"

namespace idlefort::app {

namespace {
// What every scene starts with: the service root and the application manager (the first of each made
// survives every later scene).
void Begin(engine::Runtime& rt) {
  // The root's scene callback looks the manager up when it is called, so the root can be made one
  // line before the manager.
  StartServiceRoot(rt);
  events::Setup(GameManager::Create(rt));
}
}  // namespace

void RegisterScreens() {
  ScreenDirectory::Register("quit", [](engine::Runtime&, std::string& error) {
    ExitController* dialog = ExitController::ForScene();
    // The comma expression stores the message first and then returns false.
    if (!dialog) return error = "the quit dialog needs a scene with a Canvas", false;
    dialog->ShowUi();
    return true;
  });
  ScreenDirectory::Register("demoads", [](engine::Runtime& rt, std::string&) {
    SceneLoadingManager::LeaveScene(kDemoAdsSceneIndex, {});
    rt.Step(engine::Clock::kFrameSeconds);  // the panel's scene is loaded before the next step runs
    return true;
  });
  RegisterLobbyScreens();
  events::RegisterScreens();
  BattleScene::RegisterScreens();
}

void RegisterScenes(engine::SceneManager& scenes) {
  scenes.Register(LobbyScene::kBuildIndex, "Lobby", [](engine::Runtime& rt) {
    Begin(rt);
    // The event objects are added to the lobby's, so the lobby has to be built first and passed
    // on.
    LobbyScene::Objects lobby = LobbyScene::Build(rt);
    events::BuildLobby(lobby);
  });
  scenes.Register(BattleScene::kBuildIndex, "Battle", [](engine::Runtime& rt) {
    Begin(rt);
    BattleScene::Build(rt);
  });
  scenes.Register(kGallerySceneIndex, "Gallery", [](engine::Runtime& rt) {
    Begin(rt);
    BuildGallery(rt);
  });
  scenes.Register(kDemoAdsSceneIndex, "DemoAds", [](engine::Runtime& rt) {
    Begin(rt);
    DemoAds::Build(rt);
  });
}

}  // namespace idlefort::app
