#pragma once
// Scene changes by build index. Every way out of a scene goes through LeaveScene, which empties the
// pools first (their copies die with the scene) and, where the caller says so, stops every running
// value animation and puts the global time scale back to 1 (leaving a battle).
namespace idlefort {

class SceneLoadingManager {
public:
  static constexpr int IndexSceneLobby = 0;       // also the start scene
  static constexpr int IndexSceneGameplay = 1;    // the battle (every zone and the Christmas battle)
  static constexpr int IndexSceneMode = 2;        // the candy mode
  static constexpr int IndexSceneValentine = 3;   // the Valentine mode

  // The scene the app opens with. The lobby once it exists; until then the battle.
  static int StartScene();

  // Replaces the current scene from the next frame on (a second request in the same frame wins). An
  // unknown index is logged and ignored.
  static void LoadLevelAsync(int indexScene);

  struct Leave {
    bool killTweens = false;      // the battle's exits and the lobby's battle button
    bool resetTimeScale = false;  // leaving a battle
  };
  // Empties the pools, applies `how`, then loads `indexScene`.
  static void LeaveScene(int indexScene, Leave how);
};

}  // namespace idlefort
