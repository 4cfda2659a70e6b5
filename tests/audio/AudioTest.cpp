// Audio front end over the recording back end (what was asked of the output), and the SDL back end on
// SDL's dummy driver (it must open without a sound card).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/Log.h"

namespace {

using Op = engine::RecordingAudioDevice::Op;

// Exercises the audio front end in two ways. Most tests give Audio a recording device and then
// count the calls that reached it or inspect the last one, so nothing is heard and the order of
// calls is known. The remaining tests open the real SDL device, choosing its driver through an
// environment variable that must be set before the device is opened. Clips come from the assets in
// the source tree, so the names and numbers of those sound files are part of what is expected.
class AudioTest : public ::testing::Test {
protected:
  void SetUp() override {
    engine::Assets::SetRoot(std::string(IDLEFORT_SOURCE_DIR) + "/assets");
    auto device = std::make_unique<engine::RecordingAudioDevice>();
    // The raw pointer is taken before ownership moves into audio. It stays good only while audio
    // keeps this device; another SetDevice leaves it dangling.
    rec = device.get();
    audio.SetDevice(std::move(device));
  }
  engine::Audio audio;
  engine::RecordingAudioDevice* rec = nullptr;
};

TEST_F(AudioTest, OneShotsOverlapAndEachClipIsLoadedOnce) {
  engine::AudioClip coin = audio.Clip("sounds/GETCOIN_1");
  ASSERT_TRUE(coin);
  audio.PlayEffect(coin);
  // Asks for the clip by name again instead of reusing the handle; the single Load counted below
  // shows that both lead to the same loaded sound.
  audio.PlayEffect(audio.Clip("sounds/GETCOIN_1"));
  audio.PlayEffect(audio.Clip("sounds/BUTTON_1"));
  EXPECT_EQ(rec->Count(Op::PlayEffect, "sounds/GETCOIN_1"), 2);
  EXPECT_EQ(rec->Count(Op::PlayEffect), 3);
  EXPECT_EQ(rec->Count(Op::StopEffects) + rec->Count(Op::StopLoop), 0) << "a one-shot never cuts another";
  EXPECT_EQ(rec->Count(Op::Load, "sounds/GETCOIN_1"), 1);
}

TEST_F(AudioTest, NumberedClipsListEveryVariantOfASound) {
  engine::LogCapture log;
  auto coins = audio.NumberedClips("sounds/GETCOIN");
  // Variants are numbered from _1 without a gap, here _1 to _3. Adding or removing a GETCOIN file
  // in the assets changes this count.
  ASSERT_EQ(coins.size(), 3u);
  EXPECT_EQ(coins[0].name(), "sounds/GETCOIN_1");
  EXPECT_EQ(coins[2].name(), "sounds/GETCOIN_3");
  EXPECT_EQ(audio.NumberedClips("sounds/LOBBY").size(), 1u);
  EXPECT_TRUE(audio.NumberedClips("sounds/NOSUCHSOUND").empty());
  EXPECT_TRUE(log.Text().empty()) << "probing for the end of the list is silent: " << log.Text();
}

TEST_F(AudioTest, MissingClipIsEmptyLoggedOnceAndPlaysNothing) {
  engine::LogCapture log;
  engine::AudioClip missing = audio.Clip("sounds/NOSUCHSOUND_1");
  EXPECT_FALSE(missing);
  EXPECT_FALSE(audio.Clip("sounds/NOSUCHSOUND_1"));
  // Two lookups of the same missing name give one message, so a sound requested over and over does
  // not flood the log.
  EXPECT_EQ(log.Count("no clip"), 1) << log.Text();
  audio.PlayEffect(missing);
  audio.PlayLoop(missing);
  // Playing an empty clip is allowed and ends in the front end: the device is not asked for
  // anything.
  EXPECT_EQ(rec->Count(Op::PlayEffect) + rec->Count(Op::PlayLoop), 0);
}

TEST_F(AudioTest, MusicRestartsFromTheBeginningAndPauseKeepsItsPlace) {
  engine::AudioClip lobby = audio.Clip("sounds/LOBBY_1");
  audio.PlayMusic(lobby);
  audio.PlayMusic(lobby);  // the same clip again: started over, not ignored
  EXPECT_EQ(rec->Count(Op::PlayMusic, "sounds/LOBBY_1"), 2);
  // The last recorded call is the second PlayMusic; music loops unless false is passed, as it is
  // for GAMEPLAY_1 below.
  EXPECT_TRUE(rec->calls().back().loop);

  audio.PauseMusic();
  audio.PauseMusic();  // pausing paused music asks nothing more
  EXPECT_EQ(rec->Count(Op::PauseMusic), 1);
  EXPECT_FALSE(audio.MusicPlaying());
  audio.ResumeMusic();
  EXPECT_TRUE(audio.MusicPlaying());
  EXPECT_EQ(rec->Count(Op::PlayMusic), 2) << "resume continues, it does not restart";

  audio.PlayMusic(audio.Clip("sounds/GAMEPLAY_1"), false);
  EXPECT_EQ(rec->musicClip(), "sounds/GAMEPLAY_1");
  EXPECT_FALSE(rec->calls().back().loop);
  audio.StopMusic();
  EXPECT_FALSE(audio.music());
  audio.ResumeMusic();
  // Counts run over the whole test, so the 1 is the resume made earlier and the call after
  // StopMusic has added nothing.
  EXPECT_EQ(rec->Count(Op::ResumeMusic), 1) << "nothing to resume after a stop";
  EXPECT_FALSE(audio.MusicPlaying());
}

TEST_F(AudioTest, LoopingSlotHoldsOneClipUntilStopped) {
  audio.PlayLoop(audio.Clip("sounds/TICTAC_1"));
  EXPECT_EQ(rec->loopClip(), "sounds/TICTAC_1");
  audio.PlayEffect(audio.Clip("sounds/BULLET_1"));
  EXPECT_EQ(rec->loopClip(), "sounds/TICTAC_1") << "one-shots play beside the loop";
  audio.PlayLoop(audio.Clip("sounds/POWERUP_1"));
  EXPECT_EQ(rec->loopClip(), "sounds/POWERUP_1");
  // StopEffects silences the loop along with the one-shots, while StopLoop further down is aimed
  // at the loop alone.
  audio.StopEffects();
  EXPECT_EQ(rec->loopClip(), "");
  audio.PlayLoop(audio.Clip("sounds/TICTAC_1"));
  audio.StopLoop();
  EXPECT_EQ(rec->loopClip(), "");
}

TEST_F(AudioTest, VolumesAreClampedAndEffectVolumeScalesEachPlay) {
  // NAN needs care because its comparisons are all false: a plain clamp would hand it through
  // unchanged, and here it must become 0.
  const struct {
    float in, out;
  } cases[] = {{0.25f, 0.25f}, {2, 1}, {-1, 0}, {NAN, 0}};
  for (const auto& c : cases) {
    audio.SetMusicVolume(c.in);
    EXPECT_FLOAT_EQ(audio.musicVolume(), c.out) << c.in;
    EXPECT_FLOAT_EQ(rec->calls().back().volume, c.out) << c.in;
  }
  audio.SetEffectVolume(0.5f);
  audio.PlayEffect(audio.Clip("sounds/GETCOIN_2"), 0.5f);
  // The effect volume and the volume of the single play are multiplied: 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(rec->calls().back().volume, 0.25f);
}

TEST_F(AudioTest, ClipsSurviveADeviceChangeAndLoadIntoTheNewDevice) {
  engine::AudioClip coin = audio.Clip("sounds/GETCOIN_1");
  audio.PlayEffect(coin);
  auto second = std::make_unique<engine::RecordingAudioDevice>();
  engine::RecordingAudioDevice* rec2 = second.get();
  audio.SetDevice(std::move(second));  // the first recorder is gone now
  // The handle was obtained under the first device, yet it still plays: the sound is loaded again
  // into the new device, which has seen no Load before. From here on use rec2, not rec.
  audio.PlayEffect(coin);
  EXPECT_EQ(rec2->Count(Op::Load, "sounds/GETCOIN_1"), 1);
  EXPECT_EQ(rec2->Count(Op::PlayEffect, "sounds/GETCOIN_1"), 1);
}

// Sets an environment variable for the scope of a test.
class ScopedEnv {
public:
  // Keeps the name as a bare pointer, so it must outlive the object; string literals do.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied before setenv, which may invalidate the pointer getenv returned.
    // had_ tells a variable that was set to an empty value from one that was not set.
    if (const char* old = std::getenv(name)) old_ = old, had_ = true;
    setenv(name, value, 1);
  }
  ~ScopedEnv() { had_ ? setenv(name_, old_.c_str(), 1) : unsetenv(name_); }

private:
  const char* name_;
  std::string old_;
  bool had_ = false;
};

TEST(SdlAudioDevice, OpensOnTheDummyDriverAndPlaysClips) {
  // Declared before audio and so destroyed after it: the device closes while the variable still
  // names the dummy driver.
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  engine::Assets::SetRoot(std::string(IDLEFORT_SOURCE_DIR) + "/assets");
  engine::Audio audio(engine::OpenAudioDevice());
  ASSERT_EQ(audio.device().Name(), "sdl:dummy");
  engine::AudioClip coin = audio.Clip("sounds/GETCOIN_1");
  // More one-shots than voices: the oldest are cut, nothing fails.
  for (int i = 0; i < engine::SdlAudioDevice::kChannels + 4; ++i) audio.PlayEffect(coin);
  audio.PlayLoop(audio.Clip("sounds/TICTAC_1"));
  audio.PlayMusic(audio.Clip("sounds/LOBBY_1"));
  EXPECT_TRUE(audio.MusicPlaying());
  audio.PauseMusic();
  EXPECT_FALSE(audio.MusicPlaying());
  audio.ResumeMusic();
  EXPECT_TRUE(audio.MusicPlaying());
  audio.StopEffects();
  audio.StopMusic();
  EXPECT_FALSE(audio.MusicPlaying());
}

TEST(SdlAudioDevice, FallsBackToTheDummyDriverWhenTheConfiguredOneCannotOpen) {
  ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  engine::LogCapture log;
  std::unique_ptr<engine::AudioDevice> device = engine::OpenAudioDevice();
  ASSERT_TRUE(device);
  EXPECT_EQ(device->Name(), "sdl:dummy");
  EXPECT_TRUE(log.Contains("dummy")) << log.Text();
  // Only one device can be open at a time, so without this reset the open below would fail for
  // that reason and prove nothing about the driver.
  device.reset();
  // The forced driver does not stick: a plain open follows the environment again, and fails.
  EXPECT_FALSE(engine::SdlAudioDevice::Open());
}

TEST(SdlAudioDevice, OnlyOneCanBeOpenAtATime) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  auto first = engine::SdlAudioDevice::Open();
  ASSERT_TRUE(first);
  EXPECT_FALSE(engine::SdlAudioDevice::Open()) << "the mixer is process-wide";
  // Closing the first device frees the mixer, which is what lets the next open succeed.
  first.reset();
  EXPECT_TRUE(engine::SdlAudioDevice::Open());
}

}  // namespace
