#pragma once
// Background music and sound effects by name. Each ESound stands for a list of clips
// (assets/sounds/<NAME>_<n>.wav) of which one is picked at random, from the runtime's presentation
// source: whether a sound plays never changes the game's draws. Lives on the application manager's
// object, across scenes. Effects obey the "Effect" setting, music the "SoundTrack" setting.
#include <bitset>
#include <map>
#include <vector>

#include "core/ESound.h"
#include "engine/audio/Audio.h"
#include "engine/core/Component.h"

namespace idlefort {

class SoundManager : public engine::Cloneable<SoundManager> {
public:
  // Loads every name's clips from the assets the first time it is needed.
  void PlayMusic(ESound e);
  void PauseMusic();
  void PlayContinue();
  void PlayFXSound(ESound e, bool isLoop = false);
  void PauseFXSound();

  // Designer data: the clips of each name (filled from the assets when left empty).
  std::map<ESound, std::vector<engine::AudioClip>> _soundData;
  engine::AudioClip _audioMusic;

private:
  void EnsureLoaded();
  // The clip to play for `e`, or null (logged once per name) when it has none.
  const engine::AudioClip* Pick(ESound e, const char* noListMessage, const char* nullClipMessage);
  bool loaded_ = false;
  std::bitset<EnumCount<ESound>> warned_;
};

}  // namespace idlefort
