/*
 * Logs requests as Call entries and keeps a small model of the music voice and the looping slot
 * beside the log. Handles index clips_, so entries carry the clip's name instead of its number.
 * Nothing advances with time: music started without looping counts as playing until it is paused
 * or stopped.
 */
#include "engine/audio/RecordingAudioDevice.h"

#include <system_error>

namespace engine {

int RecordingAudioDevice::LoadClip(const std::filesystem::path& file, std::string_view name) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return -1;
  clips_.emplace_back(name);
  calls_.push_back({Op::Load, std::string(name)});
  return static_cast<int>(clips_.size()) - 1;
}

// An unknown handle such as -1 gives "?", which is static because the result is returned by
// reference.
const std::string& RecordingAudioDevice::NameOf(int clip) const {
  static const std::string unknown = "?";
  return clip >= 0 && static_cast<size_t>(clip) < clips_.size() ? clips_[static_cast<size_t>(clip)] : unknown;
}

void RecordingAudioDevice::PlayMusic(int clip, bool loop) {
  musicClip_ = NameOf(clip);
  musicPaused_ = false;
  calls_.push_back({Op::PlayMusic, musicClip_, loop});
}

void RecordingAudioDevice::PauseMusic() {
  // Pausing with no clip leaves the flag clear, though the request is still logged.
  if (!musicClip_.empty()) musicPaused_ = true;
  calls_.push_back({Op::PauseMusic, musicClip_});
}

void RecordingAudioDevice::ResumeMusic() {
  musicPaused_ = false;
  calls_.push_back({Op::ResumeMusic, musicClip_});
}

void RecordingAudioDevice::StopMusic() {
  // Logged before the name is cleared, so the entry tells which clip was stopped.
  calls_.push_back({Op::StopMusic, musicClip_});
  musicClip_.clear();
  musicPaused_ = false;
}

void RecordingAudioDevice::SetMusicVolume(float volume) { calls_.push_back({Op::MusicVolume, {}, false, volume}); }

void RecordingAudioDevice::PlayEffect(int clip, float volume) {
  calls_.push_back({Op::PlayEffect, NameOf(clip), false, volume});
}

void RecordingAudioDevice::PlayLoop(int clip, float volume) {
  loopClip_ = NameOf(clip);
  calls_.push_back({Op::PlayLoop, loopClip_, true, volume});
}

void RecordingAudioDevice::StopLoop() {
  calls_.push_back({Op::StopLoop, loopClip_});
  loopClip_.clear();
}

void RecordingAudioDevice::StopEffects() {
  calls_.push_back({Op::StopEffects, {}});
  loopClip_.clear();
}

int RecordingAudioDevice::Count(Op op, std::string_view clip) const {
  int n = 0;
  for (const Call& c : calls_) {
    if (c.op == op && (clip.empty() || c.clip == clip)) ++n;
  }
  return n;
}

}  // namespace engine
