/*
 * Scene changes go through the current runtime: with none, the start scene falls back to the
 * battle and the other calls do nothing.
 */
#include "game/SceneLoadingManager.h"

#include "core/PoolerController.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Tween.h"
#include "game/GameManager.h"

namespace idlefort {

int SceneLoadingManager::StartScene() {
  engine::Runtime* rt = engine::Runtime::Current();
  return rt && rt->scenes().Has(IndexSceneLobby) ? IndexSceneLobby : IndexSceneGameplay;
}

void SceneLoadingManager::LoadLevelAsync(int indexScene) {
  if (engine::Runtime* rt = engine::Runtime::Current()) rt->scenes().LoadLevelAsync(indexScene);
}

void SceneLoadingManager::LeaveScene(int indexScene, Leave how) {
  engine::Runtime* rt = engine::Runtime::Current();
  if (!rt) return;
  if (how.killTweens) rt->tweens().KillAll();
  // A missing game manager only skips the pool clean-up; the time scale and the load still follow.
  if (GameManager* gm = GameManager::Instance()) gm->Pooler().CleanDict();
  if (how.resetTimeScale) rt->SetTimeScale(1);
  LoadLevelAsync(indexScene);
}

}  // namespace idlefort
