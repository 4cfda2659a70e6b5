#pragma once
// The game's scenes by build index.
namespace engine {
class SceneManager;
}

namespace idlefort::app {

// Registers every scene the build has. Until the lobby and the battle exist, index 0 is a small scene
// that exercises the runtime (objects, routines, value animations) so the loop has something to run.
void RegisterScenes(engine::SceneManager& scenes);

}  // namespace idlefort::app
