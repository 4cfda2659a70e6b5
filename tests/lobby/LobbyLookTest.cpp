// How the lobby looks to a player, in English and Vietnamese: every shown text has a translation and
// fits its box (long Vietnamese texts and large balances included), and the home screen and its
// dialogs are drawn to PNGs for review (build/lobby-*.png; checked only to be real frames).
#include "lobby/LobbyFixture.h"
#include "lobby/TextFit.h"

#include <cmath>
#include <filesystem>
#include <set>
#include <sstream>

#include "core/Const.h"
#include "core/KSHelper.h"
#include "core/UIBase.h"
#include "data/MonthlyTicketPacks.h"
#include "lobby/LobbyConst.h"
#include "engine/platform/App.h"
#include "engine/platform/ImageRgba.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"
#include "game/DailyMissionData.h"
#include "lobby/AchievementsController.h"
#include "lobby/DailyController.h"
#include "lobby/DailyMission.h"
#include "lobby/LocalizedText.h"
#include "lobby/BattlePassController.h"
#include "lobby/PopupReward.h"
#include "lobby/RewardOffline.h"
#include "lobby/RewardTicket.h"
#include "lobby/Setting.h"
#include "lobby/UIPlay.h"

namespace idlefort::test {
namespace {

// A lobby a long-time player would see: several zones, large balances, a full store, owed tickets.
void ArrangeVeteran(LobbyWorld& w) {
  w.Prepare();
  w.SetZone(0, 52, 140);
  w.SetZone(1, 12, 38);
  w.Profile().SetGold(123456789);
  w.Profile().SetCrystal(98765);
  w.Profile().SetPoison(1234567);
  w.Profile().SetIntToName(Const::TICKET_ADS, 12345);
  w.Profile().SetXGold(2);
  w.Profile().SetIntToName("ValueXGold", 500);
  w.Profile().SetTimeRewardOffline(w.now - 60);
  w.gm->TicketPacks().ticketDay = 30;
  // Long counters on the missions and the achievements.
  w.Profile().SetNumberOfQuestsTest("DM", 123456);
  w.Profile().SetNumberOfQuestsTest("PW", 98765);
  DailyMissionModel& m = w.gm->Slot<DailyMissionData>().model();
  m.day = KSHelper::UtcDayOfMonth(w.now);
  m.killMoster = 12345;
  m.passWave = 678;
  m.isClaimReward[1] = true;
  // A running regular pack, a pass held well into the season's levels.
  w.Profile().SetTimeTicketPackage(w.now + 12 * 86400 + 3600);
  w.gm->TicketPacks().isTicket = true;
  w.Profile().SetTimeToName(Const::TIME_BATTLEPASS, w.now + 5 * 86400);
  w.Profile().SetStringToName(Const::NAME_SEASION, "SummitofVictorySeason");  // the longest name in Vietnamese
  w.Profile().SetIntToName(Const::KEY_BATTLEPASS, 260);
  w.Profile().SetIntToName("BattlePassGoldPass", 1);
  w.Profile().SetIntToName("BattlePassFree3", 1);
}

class LobbyLookTest : public LobbyTest {
protected:
  // The views a player meets, each opened in turn over the home screen.
  struct View {
    const char* name;
    std::function<void(LobbyScene::Objects&)> open;
  };
  std::vector<View> Views() {
    return {
        {"home", [](LobbyScene::Objects& o) { o.ticket->HideUi(); }},
        {"tickets", [](LobbyScene::Objects& o) { o.ticket->ShowUi(); }},
        {"settings", [](LobbyScene::Objects& o) { o.ticket->HideUi(); o.setting->ShowUi(); }},
        {"reward",
         [](LobbyScene::Objects& o) {
           o.setting->HideUi();
           o.reward->InitReward(450000, 35, 1200, 3, "", "", false);
           o.reward->ShowUi();
         }},
        {"offline", [](LobbyScene::Objects& o) { o.reward->HideUi(); o.offlineDialog->ShowUi(); }},
        {"notice", [](LobbyScene::Objects& o) {
           o.offlineDialog->HideUi();
           o.lobby->GetText("Candy_Locked", 10);
         }},
        {"daily", [this](LobbyScene::Objects&) { rt->FindFirst<DailyController>(true)->ShowUi(); }},
        {"missions",
         [this](LobbyScene::Objects&) {
           rt->FindFirst<DailyController>(true)->HideUi();
           rt->FindFirst<DailyMission>(true)->ShowUi();
         }},
        {"achievements",
         [this](LobbyScene::Objects&) {
           rt->FindFirst<DailyMission>(true)->HideUi();
           rt->FindFirst<AchievementsController>(true)->ShowUi();
         }},
        {"home-again", [this](LobbyScene::Objects&) { rt->FindFirst<AchievementsController>(true)->HideUi(); }},
        {"shop", [this](LobbyScene::Objects&) { Open("shop"); }},
        {"shop-speed-ups", [](LobbyScene::Objects& o) { o.lobby->TargetSpeedTime(); }},
        {"dailyshop", [this](LobbyScene::Objects&) { Open("dailyshop"); }},
        {"tickets-pack", [this](LobbyScene::Objects&) { Open("tickets-pack"); }},
        {"pass", [this](LobbyScene::Objects&) { Open("pass"); }},
        {"pass-offer", [this](LobbyScene::Objects&) {
           if (auto* pass = rt->FindFirst<BattlePassController>(true)) pass->ShowPack();
         }},
    };
  }
  // Opens a screen by name over the lobby, after closing the dialogs open before.
  void Open(const char* name) {
    for (auto& d : std::vector<engine::Ref<UIBase>>(o.back->listUIActive))
      if (UIBase* x = d.Get()) x->HideUi();
    std::string why;
    EXPECT_TRUE(ScreenDirectory::Open(*rt, name, why)) << name << ": " << why;
  }
};

TEST_F(LobbyLookTest, EveryTextIsTranslatedAndFitsItsBoxInBothLanguages) {
  engine::FontLibrary fonts;
  engine::TextCache texts(nullptr, fonts);
  {
    // A new player: one zone, candy mode locked, the store just started, a notice.
    LobbyWorld first;
    first.Start();
    for (const char* language : {"en", "vi"}) {
      Setting::ApplyLanguage(std::string_view(language) == "en" ? 0 : 1);
      first.o.play->BtnLoadMode();
      first.Seconds(1.2);
      const auto bad = Overflows(*first.rt, texts);
      EXPECT_TRUE(bad.empty()) << language << ", a new player's home:" << Join(bad);
    }
  }
  ArrangeVeteran(*this);
  Start();
  for (const char* language : {"en", "vi"}) {
    Setting::ApplyLanguage(std::string_view(language) == "en" ? 0 : 1);
    for (const View& v : Views()) {
      v.open(o);
      Seconds(1.2);
      const auto bad = Overflows(*rt, texts);
      EXPECT_TRUE(bad.empty()) << language << ", " << v.name << ":" << Join(bad);
    }
  }
  // Every key a lobby label shows has a text in each language.
  std::vector<std::string> keys;
  for (LocalizedText* t : rt->FindAll<LocalizedText>(true)) keys.push_back(t->key);
  for (const char* k : {"UILobby_play_zone", "UILobby_play_numberTimePlayed", "UILobby_play_bestWave", "NotRewardProcess",
                        "Candy_Locked", "Candy_ComingSoon", "Offline_Capacity", "TextRewardOffline", "Shop_TextChest"})
    keys.emplace_back(k);
  for (const char* k : LobbyConst::kZoneNameKeys) keys.emplace_back(k);
  std::string missing;
  for (const auto& m : engine::Localization::Get().FindMissing(keys)) missing += m.language + ":" + m.key + " ";
  EXPECT_TRUE(missing.empty()) << "no text for: " << missing;
}

TEST_F(LobbyLookTest, TheHomeScreenAndItsDialogsRenderToPngs) {
  ArrangeVeteran(*this);
  Start();
  Seconds(1.2);
  for (const char* language : {"en", "vi"}) {
    Setting::ApplyLanguage(std::string_view(language) == "en" ? 0 : 1);
    for (const View& v : Views()) {
      v.open(o);
      Seconds(1.2);
      const auto file = std::filesystem::path(IDLEFORT_BINARY_DIR) / ("lobby-" + std::string(v.name) + "-" + language + ".png");
      std::filesystem::remove(file);
      ASSERT_TRUE(engine::App::Screenshot(*rt, 2, file)) << file;
      engine::ImageRgba img;
      ASSERT_TRUE(engine::LoadImageFile(file, img));
      EXPECT_EQ(img.width, 720);
      EXPECT_GT(img.DistinctColours(), 500u) << file;
    }
  }
}

}  // namespace
}  // namespace idlefort::test
