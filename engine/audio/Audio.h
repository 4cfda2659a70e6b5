#pragma once
// Audio front end: clips by logical name, a music player and an effect player.
//
// Clips are WAV assets named by their logical path without extension ("sounds/GETCOIN_1"), loaded once
// and cached (a missing file is logged once and gives an empty clip). The music player holds one clip
// at a time: Play always starts it from the beginning, Pause and Resume keep its place. The effect
// player mixes one-shots over each other and over one looping slot.
//
// The running game's instance is Audio::Get(), owned by the runtime; it starts muted (a NullAudioDevice)
// until the app hands it a real output with SetDevice(OpenAudioDevice()). Tests give it a
// RecordingAudioDevice. Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

// A handle to a cached clip of one Audio. Empty (false) when the asset was missing.
class AudioClip {
public:
  AudioClip() = default;
  explicit operator bool() const { return index_ >= 0; }
  const std::string& name() const { return name_; }  // the logical name asked for
  bool operator==(const AudioClip& o) const { return index_ == o.index_; }

private:
  friend class Audio;
  AudioClip(int index, std::string name) : index_(index), name_(std::move(name)) {}
  int index_ = -1;
  std::string name_;
};

class Audio {
public:
  Audio();  // muted until SetDevice
  explicit Audio(std::unique_ptr<AudioDevice> device);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // The instance of the current runtime.
  static Audio& Get();

  // Replaces the output. Clips handed out before stay valid and are loaded into the new device when next
  // played; whatever played on the old device stops with it.
  void SetDevice(std::unique_ptr<AudioDevice> device);
  AudioDevice& device() { return *device_; }

  // The clip at <asset root>/<logicalName>.wav, cached by name.
  AudioClip Clip(std::string_view logicalName);
  // base + "_1", base + "_2", ... up to the first number that has no file ("sounds/GETCOIN" gives
  // GETCOIN_1 to GETCOIN_3). Empty when there is no "_1".
  std::vector<AudioClip> NumberedClips(std::string_view base);

  // --- music
  // Starts the clip from its beginning, even when it is the one already playing. An empty clip stops
  // the music.
  void PlayMusic(const AudioClip& clip, bool loop = true);
  void PauseMusic();   // keeps the clip and its place
  void ResumeMusic();  // continues a paused clip; nothing when none is paused
  void StopMusic();
  bool MusicPlaying() const { return device_->MusicPlaying(); }
  const AudioClip& music() const { return music_; }  // the clip last started (empty after Stop)
  void SetMusicVolume(float volume);  // clamped to [0, 1]
  float musicVolume() const { return musicVolume_; }

  // --- effects
  // One play of the clip over whatever is playing; `volume` scales the effect volume. Empty clips are
  // ignored.
  void PlayEffect(const AudioClip& clip, float volume = 1);
  // The looping slot plays the clip until StopLoop or StopEffects; a new clip replaces the old one.
  void PlayLoop(const AudioClip& clip, float volume = 1);
  void StopLoop();
  void StopEffects();  // one-shots and the looping slot
  void SetEffectVolume(float volume);  // clamped to [0, 1]; applies to effects started afterwards
  float effectVolume() const { return effectVolume_; }

private:
  struct Entry {
    std::string name;
    std::filesystem::path file;  // empty when the asset is missing
    int handle = kNotLoaded;     // the device's handle, -1 when the device failed to load it
  };
  static constexpr int kNotLoaded = -2;
  int Handle(const AudioClip& clip);

  std::unique_ptr<AudioDevice> device_;
  std::vector<Entry> entries_;
  std::unordered_map<std::string, int> byName_;
  AudioClip music_;
  float musicVolume_ = 1, effectVolume_ = 1;
};

}  // namespace engine
