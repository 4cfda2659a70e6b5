#pragma once
// A silent output that remembers every request, for tests: which clip was started on which voice, with
// what loop flag and volume, and the music and looping-slot state that follows from them.
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

class RecordingAudioDevice : public AudioDevice {
public:
  enum class Op { Load, PlayMusic, PauseMusic, ResumeMusic, StopMusic, MusicVolume, PlayEffect, PlayLoop, StopLoop,
                  StopEffects };
  struct Call {
    Op op;
    std::string clip;  // logical name of the clip, empty for calls without one
    bool loop = false;
    float volume = 1;
  };

  std::string_view Name() const override { return "recording"; }
  bool Audible() const override { return true; }
  int LoadClip(const std::filesystem::path& file, std::string_view name) override;
  void PlayMusic(int clip, bool loop) override;
  void PauseMusic() override;
  void ResumeMusic() override;
  void StopMusic() override;
  bool MusicPlaying() const override { return !musicClip_.empty() && !musicPaused_; }
  void SetMusicVolume(float volume) override;
  void PlayEffect(int clip, float volume) override;
  void PlayLoop(int clip, float volume) override;
  void StopLoop() override;
  void StopEffects() override;

  const std::vector<Call>& calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }
  int Count(Op op, std::string_view clip = {}) const;  // calls of that kind (and clip, when given)
  const std::string& musicClip() const { return musicClip_; }  // empty when stopped
  bool musicPaused() const { return musicPaused_; }
  const std::string& loopClip() const { return loopClip_; }  // empty when the slot is idle

private:
  const std::string& NameOf(int clip) const;
  std::vector<std::string> clips_;  // by handle
  std::vector<Call> calls_;
  std::string musicClip_, loopClip_;
  bool musicPaused_ = false;
};

}  // namespace engine
