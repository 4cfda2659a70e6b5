#pragma once
// The SDL2_mixer output. Mixer channel 0 is the music voice, channel 1 the looping effect slot, and the
// rest are one-shot voices; clips are decoded once into the device's format. Only one can be open at a
// time (SDL's mixer is process-wide).
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;

namespace engine {

class SdlAudioDevice : public AudioDevice {
public:
  // Opens the mixer on the current SDL audio driver, or, when `driver` is given, on that one. nullptr
  // (with the reason logged) when it cannot open.
  static std::unique_ptr<SdlAudioDevice> Open(const char* driver = nullptr);
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  std::string_view Name() const override { return name_; }
  bool Audible() const override { return true; }
  int LoadClip(const std::filesystem::path& file, std::string_view name) override;
  void PlayMusic(int clip, bool loop) override;
  void PauseMusic() override;
  void ResumeMusic() override;
  void StopMusic() override;
  bool MusicPlaying() const override;
  void SetMusicVolume(float volume) override;
  void PlayEffect(int clip, float volume) override;
  void PlayLoop(int clip, float volume) override;
  void StopLoop() override;
  void StopEffects() override;

  static constexpr int kChannels = 16;  // 1 music + 1 loop + 14 one-shot voices

private:
  SdlAudioDevice() = default;
  Mix_Chunk* Chunk(int clip) const;
  std::string name_;
  std::vector<Mix_Chunk*> chunks_;
};

}  // namespace engine
