#pragma once
// The battle scene (build index 1): the battlefield's objects, the templates the pools copy, and the
// controllers, with their designer values. The same builder serves the window, screenshots, tests and
// the headless simulator; its look (sprites, the HUD's widgets) is added by DecorateBattle.
#include <vector>

#include "engine/core/Handle.h"

namespace engine {
class Runtime;
class GameObject;
}  // namespace engine

namespace idlefort {

class GamePlay;
class UIGamePlay;

struct BattleObjects {
  engine::GameObject* root = nullptr;
  engine::GameObject* camera = nullptr;
  engine::GameObject* fortress = nullptr;
  engine::GameObject* container = nullptr;  // enemies and shots
  GamePlay* gamePlay = nullptr;
  UIGamePlay* hud = nullptr;
};

namespace BattleScene {

inline constexpr int kBuildIndex = 1;
// The camera's orthographic half-height in world units; with the 720×1280 canvas the visible width is
// 2 × 5 × 9/16 = 5.625 units (the enemy speeds of the designer tables are tuned to it).
inline constexpr float kCameraHalfHeight = 5;
inline constexpr float kAspect = 720.0f / 1280.0f;

// Builds the scene into the runtime (inside its scene build). Makes sure a GameManager and a trigger
// world exist.
BattleObjects Build(engine::Runtime& rt);
// Adds the look: camera and sprites, the zone's backdrop, the HUD. Does nothing in a build without
// drawing.
void Decorate(engine::Runtime& rt, BattleObjects& objects);
// Registers the battle's dialogs with the screen directory: "settings-battle" (the settings panel),
// "revival" (the fortress falls: the next offer of the fall sequence), "reward-carrier" (the reward
// carrier is sent now) and "egg-popup" (the egg creature, when shown, holds up its egg and is tapped).
void RegisterScreens();

}  // namespace BattleScene
}  // namespace idlefort
