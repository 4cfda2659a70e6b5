/*
 * Keeps a list of clips found by name and plays them through a replaceable device. A clip carries
 * its index in that list, and the device's own handle is fetched by Handle when the clip is first
 * played. Entries are only ever added, which keeps the indices already handed out valid, even
 * across a change of device. Music and effect volumes are held separately: the device is told the
 * music volume, while the effect volume is multiplied into each play.
 */
#include "engine/audio/Audio.h"

#include "engine/assets/Assets.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

float Clamp01Safe(float v) { return v > 0 ? (v < 1 ? v : 1) : 0; }  // NaN reads as 0

}  // namespace

Audio::Audio() : Audio(std::make_unique<NullAudioDevice>()) {}

Audio::Audio(std::unique_ptr<AudioDevice> device) : device_(std::move(device)) {
  // The other methods use the device without a null check, so a null argument is replaced by the
  // silent one.
  if (!device_) device_ = std::make_unique<NullAudioDevice>();
  device_->SetMusicVolume(musicVolume_);
}

Audio::~Audio() = default;

Audio& Audio::Get() { return Runtime::Get().Service<Audio>(); }

void Audio::SetDevice(std::unique_ptr<AudioDevice> device) {
  device_ = device ? std::move(device) : std::make_unique<NullAudioDevice>();
  // Handles belong to the device that issued them; resetting them makes the next play load the
  // clip into the new one.
  for (Entry& e : entries_) e.handle = kNotLoaded;
  device_->SetMusicVolume(musicVolume_);
  music_ = {};
}

AudioClip Audio::Clip(std::string_view logicalName) {
  std::string name(logicalName);
  if (auto it = byName_.find(name); it != byName_.end()) {
    const Entry& e = entries_[static_cast<size_t>(it->second)];
    // A missing file is remembered as an entry with an empty path, so asking again neither
    // searches nor logs.
    return e.file.empty() ? AudioClip{} : AudioClip{it->second, name};
  }
  Entry e{name, Assets::Find(logicalName, ".wav")};
  if (e.file.empty()) {
    LogError("Audio: no clip \"" + name + "\" (" + (Assets::Root() / (name + ".wav")).string() + ")");
  }
  const int index = static_cast<int>(entries_.size());
  // Has to be read before the entry is moved into the list on the next line.
  const bool found = !e.file.empty();
  entries_.push_back(std::move(e));
  byName_.emplace(name, index);
  return found ? AudioClip{index, name} : AudioClip{};
}

std::vector<AudioClip> Audio::NumberedClips(std::string_view base) {
  std::vector<AudioClip> clips;
  for (int n = 1;; ++n) {
    std::string name = std::string(base) + "_" + std::to_string(n);
    // A name already cached skips the probe; if it was cached as missing, Clip returns an empty
    // clip and the loop ends below.
    if (!byName_.count(name) && Assets::Find(name, ".wav").empty()) break;  // probe without logging
    AudioClip clip = Clip(name);
    if (!clip) break;
    clips.push_back(std::move(clip));
  }
  return clips;
}

int Audio::Handle(const AudioClip& clip) {
  if (!clip || static_cast<size_t>(clip.index_) >= entries_.size()) return -1;
  Entry& e = entries_[static_cast<size_t>(clip.index_)];
  // Only an entry not yet tried is loaded; a failed load keeps its negative handle and is not
  // tried again on this device.
  if (e.handle == kNotLoaded) e.handle = device_->LoadClip(e.file, e.name);
  return e.handle;
}

void Audio::PlayMusic(const AudioClip& clip, bool loop) {
  const int handle = Handle(clip);
  if (handle < 0) {
    StopMusic();
    return;
  }
  music_ = clip;
  device_->PlayMusic(handle, loop);
}

void Audio::PauseMusic() {
  if (device_->MusicPlaying()) device_->PauseMusic();
}

void Audio::ResumeMusic() {
  // The clip is forgotten on stop and on a device change, so there is nothing to resume after
  // either.
  if (music_) device_->ResumeMusic();
}

void Audio::StopMusic() {
  device_->StopMusic();
  music_ = {};
}

void Audio::SetMusicVolume(float volume) {
  musicVolume_ = Clamp01Safe(volume);
  device_->SetMusicVolume(musicVolume_);
}

void Audio::PlayEffect(const AudioClip& clip, float volume) {
  const int handle = Handle(clip);
  // An effect volume of 0.5 and a volume of 0.5 play at 0.25.
  if (handle >= 0) device_->PlayEffect(handle, effectVolume_ * Clamp01Safe(volume));
}

void Audio::PlayLoop(const AudioClip& clip, float volume) {
  const int handle = Handle(clip);
  if (handle >= 0) device_->PlayLoop(handle, effectVolume_ * Clamp01Safe(volume));
}

void Audio::StopLoop() { device_->StopLoop(); }
void Audio::StopEffects() { device_->StopEffects(); }

void Audio::SetEffectVolume(float volume) { effectVolume_ = Clamp01Safe(volume); }

}  // namespace engine
