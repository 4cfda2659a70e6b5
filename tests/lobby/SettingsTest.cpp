// The settings dialog: its four switches are stored and shown, the music pauses and plays again, and the
// language carousel redraws every open screen and is remembered.
#include "lobby/LobbyFixture.h"

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/ui/Text.h"
#include "lobby/OfflineStore.h"
#include "lobby/RewardOffline.h"
#include "lobby/Setting.h"
#include "lobby/ZoneController.h"

namespace idlefort::test {
namespace {

using Op = engine::RecordingAudioDevice::Op;

class SettingsTest : public LobbyTest {
protected:
  // The device goes in after Prepare and before Start, so that the music the lobby begins with is
  // recorded too. Audio owns the device; `rec` just borrows it, and is taken before the move
  // empties the pointer.
  void StartWithAudio() {
    Prepare();
    auto device = std::make_unique<engine::RecordingAudioDevice>();
    rec = device.get();
    engine::Audio::Get().SetDevice(std::move(device));
    Start();
  }
  // The text of the first shown Text under `name`.
  std::string TextOf(std::string_view name) {
    // Hidden texts are left out of the search. If none matches, the result names the missing
    // object, so the failed comparison says what was looked for.
    engine::GameObject* found = nullptr;
    for (engine::Text* t : rt->FindAll<engine::Text>())
      if (!found && t->gameObject().name() == name) found = &t->gameObject();
    return found ? found->GetComponent<engine::Text>()->text : "<none named " + std::string(name) + ">";
  }
  // Null unless the test began with StartWithAudio, and valid as long as Audio keeps that device.
  engine::RecordingAudioDevice* rec = nullptr;
};

TEST_F(SettingsTest, EachSwitchStoresTheOppositeOfWhatItShows) {
  // Ties a button to the saved switch it changes and to the object that lights up for it, so one
  // loop covers all four.
  struct Row {
    const char* button;
    bool (GameProfile::*get)() const;
    engine::Ref<engine::GameObject> Setting::*indicator;
  };
  const Row rows[] = {{"BtnMusic", &GameProfile::GetSoundTrack, &Setting::soundTrackOn},
                      {"BtnSound", &GameProfile::GetSound, &Setting::soundOn},
                      {"BtnVibrate", &GameProfile::GetVibrate, &Setting::vibrateOn},
                      {"BtnEffect", &GameProfile::GetEffect, &Setting::effectOn}};
  Prepare();
  // With one switch off and the others left as they were, the loop does not depend on a single
  // starting state.
  Profile().SetSound(false);  // one switch starts off
  Start();
  ASSERT_EQ(Play("tap BtnSetting\nwait 0.2\n"), "");
  // Two presses on a switch check both directions and leave it as it was found. Saved value and
  // indicator are compared separately, since either could change without the other.
  for (const Row& r : rows) {
    const bool before = (Profile().*r.get)();
    EXPECT_EQ((o.setting->*r.indicator)->activeSelf(), before) << r.button;
    EXPECT_EQ(Play(std::string("tap ") + r.button + "\n"), "");
    EXPECT_EQ((Profile().*r.get)(), !before) << r.button;
    EXPECT_EQ((o.setting->*r.indicator)->activeSelf(), !before) << r.button;
    EXPECT_EQ(Play(std::string("tap ") + r.button + "\n"), "");
    EXPECT_EQ((Profile().*r.get)(), before) << r.button;
  }
  EXPECT_EQ(TextOf("Version"), std::string("Ver: ") + IDLEFORT_VERSION);
  EXPECT_EQ(Play("tap BtnCloseSetting\nwait 0.1\n"), "");
  EXPECT_FALSE(o.setting->gameObject().activeSelf());
}

TEST_F(SettingsTest, TheMusicSwitchPausesTheMusicAndPlaysItAgain) {
  StartWithAudio();
  EXPECT_EQ(rec->musicClip(), "sounds/LOBBY_1");
  const int played = rec->Count(Op::PlayMusic);
  o.setting->ShowUi();
  Frames(1);
  o.setting->SetSoundTrack();
  EXPECT_TRUE(rec->musicPaused());
  EXPECT_FALSE(Profile().GetSoundTrack());
  o.setting->SetSoundTrack();
  EXPECT_TRUE(Profile().GetSoundTrack());
  // Switching on starts the music with a new play call instead of resuming the paused one, so the
  // count goes up by one.
  EXPECT_EQ(rec->Count(Op::PlayMusic), played + 1);
  EXPECT_FALSE(rec->musicPaused());
}

TEST_F(SettingsTest, TheLanguageCarouselRedrawsEveryOpenScreenAndIsRemembered) {
  // The last argument is the number of times the zone was played, which the card shows further
  // down as "2 lần".
  SetZone(0, 3, 2);
  Start();
  Pass(5 * 3600);  // a full store shows its translated text
  EXPECT_EQ(o.cards[0]->title->text, "Zone 1");
  EXPECT_EQ(Play("tap BtnSetting\nwait 0.2\ntap BtnLanguageRight\nwait 0.8\n"), "");
  EXPECT_EQ(engine::Localization::Get().language(), "vi");
  // The choice is saved under its own key, and the rebuilt lobby below has to start from it.
  EXPECT_EQ(Profile().GetStringToName("Language"), "vi");
  // Labels, cards and the store redraw at once, the open dialog's texts too.
  EXPECT_EQ(o.cards[0]->title->text, "Khu vực 1");
  EXPECT_EQ(o.cards[0]->numberOfTimesPlayed->text, "Đã chơi 2 lần");
  EXPECT_EQ(o.offline->TimerText->text, "Đã đầy!");
  EXPECT_EQ(o.setting->gameObject().FindChild("Panel/Title")->GetComponent<engine::Text>()->text, "Cài đặt");
  EXPECT_EQ(Play("expect-text \"Chơi\"\nexpect-text \"Âm nhạc\"\n"), "");

  // A lobby built again (after a battle, or the next run) starts in the remembered language.
  rt->scenes().LoadLevelAsync(LobbyScene::kBuildIndex);
  // The cards are checked after two frames, before the overlay has gone, so the remembered
  // language must be in place when they are first filled.
  Frames(2);
  EXPECT_EQ(o.cards[0]->title->text, "Khu vực 1");
  WaitForOverlay();
  EXPECT_EQ(Play("tap BtnSetting\nwait 0.2\ntap BtnLanguageLeft\nwait 0.8\n"), "");
  EXPECT_EQ(engine::Localization::Get().language(), "en");
  EXPECT_EQ(o.cards[0]->title->text, "Zone 1");
  EXPECT_EQ(Play("expect-text \"Play\"\n"), "");
}

TEST_F(SettingsTest, LanguageIndexZeroIsEnglishAndAnyOtherVietnamese) {
  Start();
  int raised = 0;
  // Counts how often the change is announced, which is what makes the open screens redraw.
  Setting::EV_Change_Language().AddListener(o.lobby->gameObject(), [&] { ++raised; });
  for (const auto& [index, language] : {std::pair{1, "vi"}, {0, "en"}, {2, "vi"}, {-1, "vi"}, {0, "en"}}) {
    Setting::ApplyLanguage(index);
    EXPECT_EQ(engine::Localization::Get().language(), language) << index;
  }
  // Five calls raise the event five times, although going from 2 to -1 keeps Vietnamese. Listeners
  // must therefore cope with a redraw in the same language.
  EXPECT_EQ(raised, 5);
}

}  // namespace
}  // namespace idlefort::test
