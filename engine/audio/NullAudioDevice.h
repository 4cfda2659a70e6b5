#pragma once
// A muted output: accepts every clip whose file exists and plays nothing. Used when no audio device can
// be opened, so start-up never fails over audio.
#include "engine/audio/AudioDevice.h"

namespace engine {

class NullAudioDevice : public AudioDevice {
public:
  std::string_view Name() const override { return "null"; }
  bool Audible() const override { return false; }
  int LoadClip(const std::filesystem::path& file, std::string_view name) override;
  void PlayMusic(int, bool) override {}
  void PauseMusic() override {}
  void ResumeMusic() override {}
  void StopMusic() override {}
  bool MusicPlaying() const override { return false; }
  void SetMusicVolume(float) override {}
  void PlayEffect(int, float) override {}
  void PlayLoop(int, float) override {}
  void StopLoop() override {}
  void StopEffects() override {}

private:
  int next_ = 0;
};

}  // namespace engine
