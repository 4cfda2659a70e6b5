/*
 * Keeps a table of scene builders by build index and swaps the loaded scene. A load request only
 * records pending_; ApplyPending, called early in a Step or directly by LoadNow, unloads the old
 * objects and runs the new builder inside a build.
 */
#include "engine/core/Scene.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

void SceneManager::Register(int buildIndex, std::string name, Builder builder) {
  scenes_[buildIndex] = {std::move(name), std::move(builder)};
}

const std::string& SceneManager::NameOf(int buildIndex) const {
  static const std::string none;
  auto it = scenes_.find(buildIndex);
  return it == scenes_.end() ? none : it->second.name;
}

void SceneManager::LoadLevelAsync(int buildIndex) {
  if (!Has(buildIndex)) {
    LogError("LoadLevelAsync: no scene with build index " + std::to_string(buildIndex));
    return;
  }
  pending_ = buildIndex;
}

void SceneManager::LoadNow(int buildIndex) {
  if (!Has(buildIndex)) {
    LogError("LoadNow: no scene with build index " + std::to_string(buildIndex));
    return;
  }
  pending_ = buildIndex;
  ApplyPending();
}

bool SceneManager::ApplyPending() {
  if (pending_ < 0) return false;
  const int index = pending_;
  // Cleared before unloading and building, so a load requested by a hook or the builder stays
  // pending for a later call.
  pending_ = -1;
  rt_.UnloadSceneObjects();
  active_ = index;
  rt_.BeginBuild();
  rt_.SetBuildingScene(index);
  scenes_[index].builder(rt_);
  rt_.SetBuildingScene(-1);
  rt_.EndBuild();
  LogDebug("scene " + std::to_string(index) + " (" + scenes_[index].name + ") loaded");
  return true;
}

}  // namespace engine
