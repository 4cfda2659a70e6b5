#pragma once
// The battle HUD's widgets: the purse along the top, the field's wave and health bars and speed
// control, the four stat panels with their tabs along the bottom, the row template, the pop-ups, and
// the layout scaler that sizes them. Built under the scene's canvas (the object named "Canvas") and
// wired to the HUD controller.
namespace engine {
class GameObject;
class Runtime;
}  // namespace engine

namespace idlefort {

struct BattleObjects;

namespace BattleHud {

// Builds the HUD under `canvas` and sets the HUD's, the battle controller's and the back key's
// references to it.
void Build(engine::Runtime& rt, BattleObjects& objects, engine::GameObject& canvas);

}  // namespace BattleHud
}  // namespace idlefort
