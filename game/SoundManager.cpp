/*
 * Turns a sound name into a clip and hands it to the engine's audio. Both play calls go through
 * Pick(), which loads the clip lists on first use and draws one at random. The player's settings
 * are checked in the public methods, not in Pick(), and a missing profile counts as sound on.
 */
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
  // Set before the scan, so a scan that finds no clips is not repeated on every play.
  loaded_ = true;
  // Lists filled in beforehand replace the asset scan entirely, not name by name.
  if (!_soundData.empty()) return;
  engine::Audio& audio = engine::Audio::Get();
  for (int i = 0; i < EnumCount<ESound>; ++i) {
    const auto e = static_cast<ESound>(i);
    auto clips = audio.NumberedClips("sounds/" + std::string(ToName(e)));
    if (!clips.empty()) _soundData[e] = std::move(clips);
  }
}

const engine::AudioClip* SoundManager::Pick(ESound e, const char* noListMessage, const char* nullClipMessage) {
  EnsureLoaded();
  const size_t index = static_cast<size_t>(e);
  auto it = _soundData.find(e);
  const engine::AudioClip* clip = nullptr;
  const char* problem = noListMessage;
  if (it != _soundData.end() && !it->second.empty()) {
    const auto& clips = it->second;
    // The index is valid only because Range leaves out its upper bound: three clips give 0, 1 or
    // 2.
    clip = &clips[static_cast<size_t>(runtime().presentationRandom().Range(0, static_cast<int>(clips.size())))];
    problem = nullClipMessage;
    if (*clip) return clip;
  }
  // A sound without clips stays silent; saying so once per name keeps the log readable.
  if (!warned_.test(index)) {
    // One flag per name covers both problems, so only the first one met is logged.
    warned_.set(index);
    engine::LogWarning(std::string(problem) + " " + std::string(ToName(e)));
  }
  return nullptr;
}

void SoundManager::PlayFXSound(ESound e, bool isLoop) {
  GameProfile* profile = Profile();
  // Checked before Pick(), so a muted effect neither loads clips nor uses up a random draw.
  if (profile && !profile->GetEffect()) return;
  const engine::AudioClip* clip = Pick(e, "not support", "PlayFXSound audio null");
  if (!clip) return;
  if (isLoop) engine::Audio::Get().PlayLoop(*clip);
  else engine::Audio::Get().PlayEffect(*clip);
}

void SoundManager::PauseFXSound() { engine::Audio::Get().StopEffects(); }

void SoundManager::PlayMusic(ESound e) {
  const engine::AudioClip* clip = Pick(e, "PlayFXSound Error", "not support");
  if (!clip) return;
  // Remembered even while music is switched off, so PlayContinue() can start this track once the
  // setting allows it.
  _audioMusic = *clip;
  GameProfile* profile = Profile();
  if (!profile || profile->GetSoundTrack()) engine::Audio::Get().PlayMusic(*clip, true);
}

void SoundManager::PauseMusic() {
  if (engine::Audio::Get().MusicPlaying()) engine::Audio::Get().PauseMusic();
}

void SoundManager::PlayContinue() {
  GameProfile* profile = Profile();
  if ((!profile || profile->GetSoundTrack()) && _audioMusic) engine::Audio::Get().PlayMusic(_audioMusic, true);
}

}  // namespace idlefort
