/*
 * Drives SDL_mixer with every clip, music included, held as a Mix_Chunk. A handle is an index into
 * chunks_, and Chunk turns it back into a pointer, or null when out of range; the play methods
 * then return early and leave the current sound alone. gOpen guards the process-wide mixer: Open
 * sets it and the destructor clears it, so another device can open only once the first is gone.
 */
#include "engine/audio/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kMusicChannel = 0;
constexpr int kLoopChannel = 1;
constexpr int kOneShotGroup = 1;
bool gOpen = false;

// Rounds to the nearest mixer step: with MIX_MAX_VOLUME at 128, 0.3 gives 38.4 + 0.5 = 38.9, cut
// to 38.
int MixVolume(float volume) {
  if (!(volume > 0)) return 0;  // also catches NaN
  if (volume >= 1) return MIX_MAX_VOLUME;
  return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(const char* driver) {
  if (gOpen) {
    LogError("Audio: the SDL mixer is already open");
    return nullptr;
  }
  // A forced driver goes through the hint at override priority, which beats SDL_AUDIODRIVER in the
  // environment; it is reset afterwards so a later open starts from the environment again.
  if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
  const bool initialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (driver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (!initialised) {
    LogWarning(std::string("Audio: SDL audio init failed: ") + SDL_GetError());
    return nullptr;
  }
  // The device may keep its own rate and format, since Mix_LoadWAV converts clips to whatever was
  // opened; clips can therefore be loaded only after this.
  if (Mix_OpenAudioDevice(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024, nullptr,
                          SDL_AUDIO_ALLOW_ANY_CHANGE) != 0) {
    LogWarning(std::string("Audio: cannot open the mixer: ") + Mix_GetError());
    // Balances the counted SDL_InitSubSystem above; otherwise the subsystem would stay up and a
    // retry with another driver would not switch to it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  Mix_ReserveChannels(2);  // music and loop voices are never picked for one-shots
  // Channels 2 to 15, the range PlayEffect searches and StopEffects halts.
  Mix_GroupChannels(2, kChannels - 1, kOneShotGroup);
  gOpen = true;
  std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
  const char* current = SDL_GetCurrentAudioDriver();
  device->name_ = std::string("sdl:") + (current ? current : "?");
  return device;
}

// The order matters: channels stop before their chunks are freed, and chunks are freed while the
// mixer is still open.
SdlAudioDevice::~SdlAudioDevice() {
  Mix_HaltChannel(-1);
  for (Mix_Chunk* c : chunks_) {
    if (c) Mix_FreeChunk(c);
  }
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  gOpen = false;
}

int SdlAudioDevice::LoadClip(const std::filesystem::path& file, std::string_view name) {
  Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
  if (!chunk) {
    LogError("Audio: cannot load " + std::string(name) + " (" + file.string() + "): " + Mix_GetError());
    return -1;
  }
  chunks_.push_back(chunk);
  return static_cast<int>(chunks_.size()) - 1;
}

Mix_Chunk* SdlAudioDevice::Chunk(int clip) const {
  return clip >= 0 && static_cast<size_t>(clip) < chunks_.size() ? chunks_[static_cast<size_t>(clip)] : nullptr;
}

void SdlAudioDevice::PlayMusic(int clip, bool loop) {
  Mix_Chunk* chunk = Chunk(clip);
  if (!chunk) return;
  Mix_HaltChannel(kMusicChannel);
  // The last argument counts repeats: -1 loops forever, 0 plays once.
  Mix_PlayChannel(kMusicChannel, chunk, loop ? -1 : 0);
}

void SdlAudioDevice::PauseMusic() { Mix_Pause(kMusicChannel); }
void SdlAudioDevice::ResumeMusic() { Mix_Resume(kMusicChannel); }
void SdlAudioDevice::StopMusic() { Mix_HaltChannel(kMusicChannel); }

bool SdlAudioDevice::MusicPlaying() const {
  // Mix_Playing also counts a paused channel as playing, so the pause needs its own test.
  return Mix_Playing(kMusicChannel) != 0 && Mix_Paused(kMusicChannel) == 0;
}

void SdlAudioDevice::SetMusicVolume(float volume) { Mix_Volume(kMusicChannel, MixVolume(volume)); }

void SdlAudioDevice::PlayEffect(int clip, float volume) {
  Mix_Chunk* chunk = Chunk(clip);
  if (!chunk) return;
  int channel = Mix_GroupAvailable(kOneShotGroup);
  if (channel < 0) {
    channel = Mix_GroupOldest(kOneShotGroup);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
  }
  // A channel keeps its volume between plays, so it is set before the start; otherwise the sound
  // would begin at the level of the previous one.
  Mix_Volume(channel, MixVolume(volume));
  Mix_PlayChannel(channel, chunk, 0);
}

void SdlAudioDevice::PlayLoop(int clip, float volume) {
  Mix_Chunk* chunk = Chunk(clip);
  if (!chunk) return;
  Mix_HaltChannel(kLoopChannel);
  Mix_Volume(kLoopChannel, MixVolume(volume));
  Mix_PlayChannel(kLoopChannel, chunk, -1);
}

void SdlAudioDevice::StopLoop() { Mix_HaltChannel(kLoopChannel); }

void SdlAudioDevice::StopEffects() {
  // Halting the group and the loop channel, not all channels, leaves music playing.
  Mix_HaltGroup(kOneShotGroup);
  Mix_HaltChannel(kLoopChannel);
}

std::unique_ptr<AudioDevice> OpenAudioDevice() {
  if (auto device = SdlAudioDevice::Open()) {
    LogInfo("Audio: playing on " + std::string(device->Name()));
    return device;
  }
  if (auto device = SdlAudioDevice::Open("dummy")) {
    LogInfo("Audio: no audio device; playing on SDL's dummy driver");
    return device;
  }
  LogWarning("Audio: no audio output; sound is muted");
  return std::make_unique<NullAudioDevice>();
}

}  // namespace engine
