/*
 * Small stateless helpers that carry the battle's output to widgets, effects, sound, translations
 * and progress counters. Helpers that take a pointer test it first and then do nothing or return a
 * neutral value, so combat code can call them without a HUD. Effects can be driven by their
 * emitter or by their object; either way the object is shown before playing, and old particles are
 * cleared so that a reused effect starts from nothing. Numbers are turned into text here without a
 * negative zero for whole values.
 */
#include "battle/BattleView.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "battle/BattleScene.h"
#include "game/GameManager.h"
#include "game/PlayProgress.h"
#include "game/SoundManager.h"
#include "data/GameProfile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/i18n/Format.h"
#include "engine/i18n/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace idlefort::BattleView {

std::string Fixed(float value, int decimals) {
  // Shown for every hit of a late wave: to_chars, not printf.
  char buf[64];
  // The largest float has 39 digits before the point, so with sign and point the buffer still has
  // room for 23 decimals. A request that does not fit sets ec and yields "0".
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<double>(value), std::chars_format::fixed, decimals);
  if (ec != std::errc()) return "0";
  std::string text(buf, end);
  // With no decimals, -0.3 rounds to "-0", and the sign is dropped here.
  if (text == "-0") text = "0";
  return text;
}

std::string Whole(float value) {
  // Cut toward zero first, because "%.0f" alone would round 250.7 up to 251. -0.7 becomes -0.0,
  // which equals 0 and is printed as plain 0.
  const double w = std::trunc(static_cast<double>(value));
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.0f", w == 0 ? 0.0 : w);  // never "-0"
  return buf;
}

void SetText(engine::Text* text, const std::string& value) {
  // An unchanged text is not assigned again, so callers may set it every frame.
  if (text && text->text != value) text->text = value;
}

void SetText(engine::TextRenderer* text, const std::string& value) {
  if (text && text->text != value) text->text = value;
}

void SetFill(engine::Image* image, float amount) {
  if (image) image->fillAmount = amount < 0 ? 0 : (amount > 1 ? 1 : amount);
}

std::string FieldText(engine::InputField* field) {
  // What the field's text shows: the typed text followed by the zero-width space.
  return field ? field->DisplayedText() : std::string(engine::InputField::kZeroWidthSpace);
}

void ClearField(engine::InputField* field) {
  // Clearing must not look like typing, so the field's change listeners are not told.
  if (field) field->SetTextWithoutNotify("");
}

void PlayEffect(engine::ParticleEmitter& fx) {
  fx.gameObject().SetActive(true);
  fx.Clear();
  fx.Play();
}

void StopEffect(engine::ParticleEmitter* fx) {
  if (!fx) return;
  fx->Stop();
  fx->Clear();
  fx->gameObject().SetActive(false);
}

void ClearTrail(engine::TrailRenderer* trail) {
  if (trail) trail->Clear();
}

void ShowEffect(engine::GameObject* fx) {
  if (!fx) return;
  fx->SetActive(true);
  // An object without an emitter is simply shown.
  if (auto* emitter = fx->GetComponent<engine::ParticleEmitter>()) {
    emitter->Clear();
    emitter->Play();
  }
}

void HideEffect(engine::GameObject* fx) {
  if (!fx) return;
  if (auto* emitter = fx->GetComponent<engine::ParticleEmitter>()) {
    emitter->Stop();
    emitter->Clear();
  }
  fx->SetActive(false);
}

engine::Color SpriteColor(const engine::SpriteRenderer* sprite) { return sprite ? sprite->color : engine::Color::White(); }

void SetSpriteColor(engine::SpriteRenderer* sprite, const engine::Color& c) {
  if (sprite) sprite->color = c;
}

void PlaySound(ESound sound) {
  if (GameManager* gm = GameManager::Instance()) gm->Sound().PlayFXSound(sound, false);
}

std::string Translate(std::string_view key) { return engine::Localization::Get().Translate(key); }

std::string FormatOne(const std::string& format, int value) { return engine::Format(format, value); }

float VisibleWidth(const engine::Camera* camera) {
  // Without a camera the scene's own half-height stands in, so sizes derived from the width stay
  // usable.
  const float half = camera ? camera->orthographicSize : BattleScene::kCameraHalfHeight;
  return 2 * half * engine::Camera::kAspect;
}

void CountKill(GameProfile& profile, int zone) {
  profile.SetNumberOfQuests("DM");
  PlayProgress::Tell(Progress::Kill, 1, zone);
}
void CountWavePassed(GameProfile& profile, int zone) {
  profile.SetNumberOfQuests("PW");
  PlayProgress::Tell(Progress::WavePassed, 1, zone);
}
void CountBossKilled(GameProfile& profile, int zone) {
  profile.SetNumberOfQuests("DB");
  PlayProgress::Tell(Progress::BossKilled, 1, zone);
}

void LogEvent(const std::string& name) { engine::LogDebug("analytics: " + name); }

}  // namespace idlefort::BattleView
