#pragma once
// The game's scenes by build index.
namespace engine {
class SceneManager;
}

namespace idlefort::app {

// Build index of the widget gallery (a look at every engine widget and drawable, for screenshots).
constexpr int kGallerySceneIndex = 90;
// Build index of the developer's ad test panel (DemoAds).
constexpr int kDemoAdsSceneIndex = 91;

// Registers every scene the build has: the lobby (0, the start scene), the battle (1), the gallery and
// the ad test panel. The candy mode (2) and the Valentine mode (3) join as they are built.
void RegisterScenes(engine::SceneManager& scenes);
// Registers the screens and dialogs that open by name (--open NAME, play scripts): "quit", and the
// lobby's "settings", "reward", "offline" and "tickets".
void RegisterScreens();

}  // namespace idlefort::app
