#pragma once
// The game's scenes by build index.
namespace engine {
class SceneManager;
}

namespace idlefort::app {

// Build index of the widget gallery (a look at every engine widget and drawable, for screenshots).
constexpr int kGallerySceneIndex = 90;

// Registers every scene the build has. Until the lobby and the battle exist, index 0 is a small scene
// that exercises the runtime (objects, routines, value animations) and the sprite drawing so the loop
// has something to run and to show.
void RegisterScenes(engine::SceneManager& scenes);

}  // namespace idlefort::app
