// The sound manager: the settings it obeys, overlapping effects, music restarting from the start.
#include <gtest/gtest.h>

#include "game/GameManager.h"
#include "game/SoundManager.h"
#include "data/GameProfile.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "core/TestPrefStore.h"

namespace idlefort {
namespace {

using Op = engine::RecordingAudioDevice::Op;

class SoundManagerTest : public test::StoreTest {
protected:
  void SetUp() override {
    test::StoreTest::SetUp();
    auto device = std::make_unique<engine::RecordingAudioDevice>();
    rec = device.get();
    engine::Audio::Get().SetDevice(std::move(device));
    gm = &rt.CreateObject("GameManager").AddComponent<GameManager>();
    sound = &gm->Sound();
  }
  engine::Runtime rt{3};
  engine::RecordingAudioDevice* rec = nullptr;
  GameManager* gm = nullptr;
  SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, EffectsFollowTheEffectSettingAndOverlap) {
  gm->Profile().SetEffect(false);
  gm->Profile().SetSound(true);
  sound->PlayFXSound(ESound::GETCOIN);
  EXPECT_EQ(rec->Count(Op::PlayEffect), 0);
  gm->Profile().SetEffect(true);
  sound->PlayFXSound(ESound::GETCOIN);
  sound->PlayFXSound(ESound::GETCOIN);
  EXPECT_EQ(rec->Count(Op::PlayEffect), 2);  // one-shots over each other
  EXPECT_EQ(rec->Count(Op::StopEffects), 0);
}

TEST_F(SoundManagerTest, MusicOffAndOnRestartsTheLoopFromItsStart) {
  gm->Profile().SetSoundTrack(true);
  sound->PlayMusic(ESound::LOBBY);
  EXPECT_EQ(rec->musicClip(), "sounds/LOBBY_1");
  sound->PauseMusic();
  EXPECT_TRUE(rec->musicPaused());
  sound->PlayContinue();
  EXPECT_EQ(rec->Count(Op::PlayMusic), 2);  // played again from the start, not resumed
  EXPECT_EQ(rec->Count(Op::ResumeMusic), 0);
  gm->Profile().SetSoundTrack(false);
  sound->PlayMusic(ESound::GAMEPLAY);
  EXPECT_EQ(rec->Count(Op::PlayMusic), 2);  // remembered, not played
}

TEST_F(SoundManagerTest, ASoundWithoutClipsStaysSilentAndIsLoggedOncePerName) {
  gm->Profile().SetEffect(true);
  gm->Profile().SetSoundTrack(true);
  sound->PlayMusic(ESound::LOBBY);
  sound->_soundData[ESound::GETCOIN].clear();       // a name whose list is empty
  sound->_soundData[ESound::LOBBY] = {engine::AudioClip{}};  // a list holding a missing clip
  engine::LogCapture log;
  for (int i = 0; i < 3; ++i) {
    sound->PlayFXSound(ESound::GETCOIN);
    sound->PlayMusic(ESound::LOBBY);
  }
  EXPECT_EQ(rec->Count(Op::PlayEffect), 0);
  EXPECT_EQ(log.Count("not support GETCOIN"), 1);
  EXPECT_EQ(log.Count("not support LOBBY"), 1);
  EXPECT_EQ(rec->musicClip(), "sounds/LOBBY_1");  // the missing clip did not replace the music
  sound->PlayContinue();
  EXPECT_EQ(rec->musicClip(), "sounds/LOBBY_1");
}

}  // namespace
}  // namespace idlefort
