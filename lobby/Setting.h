#pragma once
// The settings dialog: four switches (music, sound, vibration, sound effects), the version, and the
// language carousel (Swipelanguages).
//
// Each indicator shows exactly while its setting is on (read again whenever the dialog opens). A switch
// stores the opposite of what its indicator shows and redraws the indicators; the music switch also
// pauses the music when it turns off and plays it again when it turns on. "Effect" is read by the sound
// manager before every effect and "Vibrate" by every vibration; "Sound" is stored and shown only.
//
// ChangeLanguage(i): "en" for i = 0, "vi" for any other i; the choice is stored ("Language") and
// EV_Change_Language is raised, on which every open screen redraws its translated texts.
#include "core/StaticEvent.h"
#include "core/UIBase.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Text;
}

namespace idlefort {

class GameProfile;

class Setting : public engine::Cloneable<Setting, UIBase> {
public:
  engine::Ref<engine::GameObject> soundTrackOn, soundOn, vibrateOn, effectOn;
  engine::Ref<engine::Text> version;

  // Raised after every language choice; listeners are dropped with their owner object. Per run.
  static StaticEvent& EV_Change_Language();

  void SetSoundTrack();
  void SetSound();
  void SetSoundVibrate();
  void SetSoundEffect();
  void ChangeLanguage(int index) { ApplyLanguage(index); }
  void BtnX() { HideUi(); }

  static void ApplyLanguage(int index);
  // The stored choice, applied when the lobby is built (nothing when none is stored).
  static void ApplyStoredLanguage(const GameProfile& profile);

  void ShowUi() override;
  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;

private:
  void ShowIndicators();
};

}  // namespace idlefort
