#pragma once
// The battle's few calls out of the battlefield: texts and bars of the HUD, effects, sounds, analytics,
// translations, and the progress counters that kills and waves feed. Gathered here so the combat code
// reads as combat, and so every counter a kill touches is told from one place.
#include <string>
#include <string_view>

#include "core/ESound.h"

namespace engine {
class Text;
class TextRenderer;
class Image;
class InputField;
class Camera;
class ParticleEmitter;
class TrailRenderer;
class SpriteRenderer;
struct Color;
class GameObject;
}  // namespace engine

namespace idlefort {

class GameProfile;

namespace BattleView {

// Widgets may be absent (headless fixtures build no HUD): every call accepts nullptr.
void SetText(engine::Text* text, const std::string& value);
void SetText(engine::TextRenderer* text, const std::string& value);
void SetFill(engine::Image* image, float amount);
std::string FieldText(engine::InputField* field);
void ClearField(engine::InputField* field);
void PlayEffect(engine::ParticleEmitter& fx);  // shows its object and plays it from the start
void StopEffect(engine::ParticleEmitter* fx);   // stops, clears and hides it
void ClearTrail(engine::TrailRenderer* trail);
// Effect objects: shows the object and plays its particle emitter, if it has one; hides and clears it.
void ShowEffect(engine::GameObject* fx);
void HideEffect(engine::GameObject* fx);
// A sprite's colour (alpha included); White for a missing sprite.
engine::Color SpriteColor(const engine::SpriteRenderer* sprite);
void SetSpriteColor(engine::SpriteRenderer* sprite, const engine::Color& c);
void PlaySound(ESound sound);
void LogEvent(const std::string& name);
std::string Translate(std::string_view key);
// The visible width of the battlefield in world units: twice the camera's half-height times its aspect.
float VisibleWidth(const engine::Camera* camera);
// Fixed-point text with the given decimals ("12.50").
std::string Fixed(float value, int decimals);
// Whole part as text ("250" for 250.7).
std::string Whole(float value);
// The translation used as a format with one argument ("{0}"); a bad format shows the raw text.
std::string FormatOne(const std::string& format, int value);

// Progress counters fed by the battle: the profile's "DM" (kills), "PW" (waves passed) and "DB" (boss
// waves cleared), and the same once to PlayProgress (with the battle's zone index), where the daily
// missions and the seasonal quests count them.
void CountKill(GameProfile& profile, int zone);
void CountWavePassed(GameProfile& profile, int zone);
void CountBossKilled(GameProfile& profile, int zone);

}  // namespace BattleView
}  // namespace idlefort
