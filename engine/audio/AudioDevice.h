#pragma once
// The platform side of audio: what Audio (the front end) asks of a sound output. Three outputs exist:
// SdlAudioDevice (SDL2_mixer), NullAudioDevice (muted: no sound card and no fallback) and
// RecordingAudioDevice (tests: remembers what was asked).
//
// The device has one music voice, one looping effect slot and a set of one-shot voices that overlap;
// when every one-shot voice is busy, the oldest one is cut for the new sound. Volumes are in [0, 1].
// Clip handles are the device's own numbers for loaded clips (never negative); they stay valid while the
// device lives. Main thread only.
#include <filesystem>
#include <string_view>

namespace engine {

class AudioDevice {
public:
  virtual ~AudioDevice() = default;

  // A short description for logs ("sdl:pulseaudio", "sdl:dummy", "null", "recording").
  virtual std::string_view Name() const = 0;
  // False for an output that plays nothing.
  virtual bool Audible() const = 0;

  // Loads a clip from a file (WAV); -1 when it cannot be read. `name` is the clip's logical name, for logs.
  virtual int LoadClip(const std::filesystem::path& file, std::string_view name) = 0;

  // Music voice: Play starts the clip from its beginning (whatever was playing stops).
  virtual void PlayMusic(int clip, bool loop) = 0;
  virtual void PauseMusic() = 0;
  virtual void ResumeMusic() = 0;
  virtual void StopMusic() = 0;
  virtual bool MusicPlaying() const = 0;  // started and neither paused nor finished nor stopped
  virtual void SetMusicVolume(float volume) = 0;

  // One-shot effect, mixed over whatever is playing. `volume` is this play's own level (the effect
  // volume already applied by the front end).
  virtual void PlayEffect(int clip, float volume) = 0;
  // The looping effect slot: one clip looping until stopped or replaced.
  virtual void PlayLoop(int clip, float volume) = 0;
  virtual void StopLoop() = 0;
  // Stops every effect: the one-shots and the looping slot.
  virtual void StopEffects() = 0;
};

}  // namespace engine

#include <memory>

namespace engine {

// The output for the running game: SDL2_mixer on the default audio driver; when that cannot open (no
// sound card), SDL's dummy driver, which plays in real time into nothing; when even that fails, a
// NullAudioDevice. Never fails; the choice is logged.
std::unique_ptr<AudioDevice> OpenAudioDevice();

}  // namespace engine
