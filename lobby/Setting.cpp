/*
 * Keeps the four switches, their indicators and the language in step with the profile. A switch
 * reads its indicator, stores the opposite and calls ShowIndicators, which draws from the profile
 * again, so the screen shows what was stored. A language choice passes through ApplyLanguage to
 * the localization, the profile and then the listeners.
 */
#include "lobby/Setting.h"

#include <string>

#include "data/GameProfile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "game/SoundManager.h"
#include "lobby/LobbyConst.h"

namespace idlefort {

namespace {
// Gives the event a type of its own, since the runtime finds its services by type.
struct LanguageEvent {
  StaticEvent changed;
};

// A missing indicator counts as off, so a switch without one stores "on" at each press.
bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }
}  // namespace

StaticEvent& Setting::EV_Change_Language() { return engine::Runtime::Get().Service<LanguageEvent>().changed; }

void Setting::OnCloned(const engine::CloneMap& map) {
  UIBase::OnCloned(map);
  soundTrackOn = map.Map(soundTrackOn);
  soundOn = map.Map(soundOn);
  vibrateOn = map.Map(vibrateOn);
  effectOn = map.Map(effectOn);
  version = map.Map(version);
}

void Setting::Start() {
  ShowIndicators();
  if (engine::Text* v = version.Get()) v->text = std::string("Ver: ") + IDLEFORT_VERSION;
}

void Setting::ShowUi() {
  UIBase::ShowUi();
  ShowIndicators();
}

void Setting::ShowIndicators() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  const GameProfile& p = gm->Profile();
  const std::pair<const engine::Ref<engine::GameObject>*, bool> rows[] = {
      {&soundTrackOn, p.GetSoundTrack()}, {&soundOn, p.GetSound()}, {&vibrateOn, p.GetVibrate()}, {&effectOn, p.GetEffect()}};
  for (const auto& [indicator, on] : rows) {
    if (engine::GameObject* o = indicator->Get()) o->SetActive(on);
  }
}

void Setting::SetSoundTrack() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  // Taken before ShowIndicators, which flips the indicator; read afterwards it would choose the
  // wrong music call.
  const bool wasOn = Shown(soundTrackOn);
  gm->Profile().SetSoundTrack(!wasOn);
  ShowIndicators();
  if (wasOn) gm->Sound().PauseMusic();
  else gm->Sound().PlayContinue();
}

void Setting::SetSound() {
  if (GameManager* gm = GameManager::Instance()) gm->Profile().SetSound(!Shown(soundOn));
  ShowIndicators();
}

void Setting::SetSoundVibrate() {
  if (GameManager* gm = GameManager::Instance()) gm->Profile().SetVibrate(!Shown(vibrateOn));
  ShowIndicators();
}

void Setting::SetSoundEffect() {
  if (GameManager* gm = GameManager::Instance()) gm->Profile().SetEffect(!Shown(effectOn));
  ShowIndicators();
}

void Setting::ApplyLanguage(int index) {
  const std::string_view language = index == 0 ? "en" : "vi";
  engine::Localization::Get().SetLanguage(language);
  if (GameManager* gm = GameManager::Instance()) gm->Profile().SetStringToName(LobbyConst::KEY_LANGUAGE, language);
  // Raised last, so that listeners redraw with the new language already set.
  EV_Change_Language().Invoke();
}

void Setting::ApplyStoredLanguage(const GameProfile& profile) {
  const std::string stored = profile.GetStringToName(LobbyConst::KEY_LANGUAGE);
  // Only the two codes that ApplyLanguage writes are accepted; anything else leaves the current
  // language. No event is raised here.
  if (stored == "en" || stored == "vi") engine::Localization::Get().SetLanguage(stored);
}

}  // namespace idlefort
