#include "game/SoundManager.h"

#include "game/GameManager.h"
#include "data/GameProfile.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace idlefort {
namespace {
GameProfile* Profile() {
  GameManager* gm = GameManager::Instance();
  return gm ? &gm->Profile() : nullptr;
}
}  // namespace

void SoundManager::EnsureLoaded() {
  if (loaded_) return;
  loaded_ = true;
  if (!_soundData.empty()) return;
  engine::Audio& audio = engine::Audio::Get();
  for (int i = 0; i < EnumCount<ESound>; ++i) {
    const auto e = static_cast<ESound>(i);
    auto clips = audio.NumberedClips("sounds/" + std::string(ToName(e)));
    if (!clips.empty()) _soundData[e] = std::move(clips);
  }
}

void SoundManager::PlayFXSound(ESound e, bool isLoop) {
  GameProfile* profile = Profile();
  if (profile && !profile->GetEffect()) return;
  EnsureLoaded();
  auto it = _soundData.find(e);
  if (it == _soundData.end() || it->second.empty()) {
    engine::LogWarning("not support " + std::string(ToName(e)));
    return;
  }
  const auto& clips = it->second;
  const engine::AudioClip& clip = clips[static_cast<size_t>(runtime().presentationRandom().Range(0, static_cast<int>(clips.size())))];
  if (!clip) {
    engine::LogWarning("PlayFXSound audio null");
    return;
  }
  if (isLoop) engine::Audio::Get().PlayLoop(clip);
  else engine::Audio::Get().PlayEffect(clip);
}

void SoundManager::PauseFXSound() { engine::Audio::Get().StopEffects(); }

void SoundManager::PlayMusic(ESound e) {
  EnsureLoaded();
  auto it = _soundData.find(e);
  if (it == _soundData.end() || it->second.empty()) {
    engine::LogWarning("PlayFXSound Error");
    return;
  }
  const auto& clips = it->second;
  const engine::AudioClip& clip = clips[static_cast<size_t>(runtime().presentationRandom().Range(0, static_cast<int>(clips.size())))];
  if (!clip) {
    engine::LogWarning("not support " + std::string(ToName(e)));
    return;
  }
  _audioMusic = clip;
  GameProfile* profile = Profile();
  if (!profile || profile->GetSoundTrack()) engine::Audio::Get().PlayMusic(clip, true);
}

void SoundManager::PauseMusic() {
  if (engine::Audio::Get().MusicPlaying()) engine::Audio::Get().PauseMusic();
}

void SoundManager::PlayContinue() {
  GameProfile* profile = Profile();
  if ((!profile || profile->GetSoundTrack()) && _audioMusic) engine::Audio::Get().PlayMusic(_audioMusic, true);
}

}  // namespace idlefort
