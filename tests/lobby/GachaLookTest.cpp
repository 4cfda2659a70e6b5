// How the gacha tab and its popups look, in English and Vietnamese: every shown text fits its box with
// the longest names and values (a full Ultimade offer with five sub-stats, a running upgrade), and each
// view draws to a PNG for review (build/gacha-*.png).
#include "lobby/LobbyFixture.h"
#include "lobby/TextFit.h"

#include <cmath>
#include <filesystem>
#include <sstream>

#include "engine/platform/App.h"
#include "engine/platform/ImageRgba.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"
#include "lobby/AutoChest.h"
#include "lobby/GachaController.h"
#include "lobby/InfoGacha.h"
#include "lobby/ItemReducedTime.h"
#include "lobby/LocalizedText.h"
#include "lobby/Setting.h"
#include "lobby/TrainingGround.h"
#include "lobby/UpgradeChest.h"

namespace idlefort::test {
namespace {

// The longest piece: top rarity, the slot with the longest name, five long sub-stats at two decimals.
PlayerGacha LongestPiece() {
  // Built by hand instead of drawn, so the widest texts appear on every run.
  PlayerGacha p;
  p.isGacha = true;
  p.indexRarity = 8;
  p.indexItem = 7;
  p.baseStats = GameStats::Attack_Speed;
  p.statsBase = 1234.56f;
  for (GameStats s : {GameStats::Critical_Shot_Damage, GameStats::Double_Shot_Damage_Percent,
                      GameStats::Gold_Bonus_after_Boss_Killed, GameStats::Time_stun_due_to_satellite,
                      GameStats::Damage_Return_Chance})
    p.statsItem[s] = 888.88f;
  return p;
}

// Walks the gacha tab and its pop-ups through a fixed chain of views, once in each language. For
// every view it looks for texts that overflow their boxes, then saves a screenshot and reads it
// back. Arrange prepares a rich profile before the lobby starts, so that balances and counters
// have wide numbers. At the end, the translation keys of the tab are collected and checked for a
// text in each language.
class GachaLookTest : public LobbyTest {
protected:
  // The name goes into the failure message and the PNG's file name, and open moves on from the
  // view before it.
  struct View {
    const char* name;
    std::function<void()> open;
  };
  // The order matters: each open starts from what the previous one left on screen. The sale needs
  // the offer, the running upgrade needs the upgrade pop-up, and later steps hide the pop-ups
  // opened earlier. A view added in the middle must leave the state that the next one expects.
  std::vector<View> Views() {
    // The lambdas run after this function has returned, so they capture these two pointers by
    // value.
    GachaController* g = GachaController::Instance();
    UpgradeChest* u = g->popupUpgradeChest.Get();
    return {
        {"tab", [g] { g->UpdateAsset(); }},
        {"offer",
         [g] {
           // The worn piece has the same long sub-stats but a base of 2 instead of 1234.56, so the
           // two sides of the comparison differ.
           PlayerGacha worn = LongestPiece();
           worn.statsBase = 2;
           g->_playerGacha = LongestPiece();
           g->_playerGacha2 = worn;
           // Worked out after both pieces are set, because it is passed to the pop-up along with
           // them.
           g->_compareStats = gacha::CompareStats(g->_playerGacha, worn);
           g->hasOffer = true;
           g->popupTrainingGround->InitTraining(worn, g->_playerGacha, g->_compareStats);
           g->popupTrainingGround->ShowUi();
         }},
        {"sell-confirm", [g] { g->BuyItem(); }},
        {"upgrade", [g] { g->DropOffer(); g->ShowUpgradeChest(); }},
        {"upgrade-running", [u] { u->BtnUpgrade(); }},
        {"items", [u] { u->ReducedTimeItem(); }},
        {"auto", [g, u] { u->itemReducedTime->HideUi(); u->HideUi(); g->ShowSettingsAutoChest(); }},
        {"totals", [g] { g->popupAutoChest->HideUi(); g->ShowInfoGacha(); }},
    };
  }
  void Arrange() {
    Prepare();
    SetZone(0, 30);
    Profile().SetChest(123456);
    Profile().SetCrystal(98765);
    Profile().SetPercentProcessChest(1);
    Profile().AddSlItemSpeedTimer(12);
    Profile().SetExpPlayer(123);
    Profile().SetTut1Gacha(1);
    Start();
    // Opens the gacha tab, which every view in the chain builds on.
    o.lobby->BtnItem(3);
  }
};

TEST_F(GachaLookTest, EveryTextFitsAndEachViewRendersInBothLanguages) {
  Arrange();
  engine::FontLibrary fonts;
  // Declared after fonts, so it is destroyed before the font library it was given.
  engine::TextCache texts(nullptr, fonts);
  for (const char* language : {"en", "vi"}) {
    Setting::ApplyLanguage(std::string_view(language) == "en" ? 0 : 1);
    for (const View& v : Views()) {
      v.open();
      // Gives the opened view time to update before its texts are measured and drawn.
      Seconds(1.2);
      const auto bad = Overflows(*rt, texts);
      EXPECT_TRUE(bad.empty()) << language << ", " << v.name << ":" << Join(bad);
      const auto file = std::filesystem::path(IDLEFORT_BINARY_DIR) / ("gacha-" + std::string(v.name) + "-" + language + ".png");
      // An image from an earlier run must not pass for this one if the screenshot fails to write.
      std::filesystem::remove(file);
      ASSERT_TRUE(engine::App::Screenshot(*rt, 2, file)) << file;
      engine::ImageRgba img;
      ASSERT_TRUE(engine::LoadImageFile(file, img));
      // A blank or nearly flat picture has few colours, so this catches a view that was saved
      // without really being drawn.
      EXPECT_GT(img.DistinctColours(), 500u) << file;
    }
    // Closes the last view of the chain, so the next language does not start with it open.
    GachaController::Instance()->_infoGacha->HideUi();
  }
  std::vector<std::string> keys;
  // Covers the keys held by LocalizedText components in the scene; the keys added below come from
  // a fixed list and from enum names.
  for (LocalizedText* t : rt->FindAll<LocalizedText>(true)) keys.push_back(t->key);
  for (const char* k : {"UILobby_Gacha_LevelCharacter", "Gacha_Auto", "Gacha_Auto_Stop", "NotChest", "Gacha_Unlock_Wave",
                        "Popup_Gacha_Upgradechest_LevelNow", "Popup_Gacha_Upgradechest_NextLevel",
                        "Popup_Gacha_Upgradechest_RuntimeLevelup", "popupgachaupgradechest"})
    keys.emplace_back(k);
  // Built from the enum's own name, so renaming or adding a value asks for a matching key in both
  // tables.
  for (int i = 0; i < kEquipmentSlotCount; ++i) keys.push_back("Gacha_Item_" + std::string(ToName(static_cast<EEquipment>(i))));
  for (int r = 0; r < kRarityCount; ++r) keys.push_back("Gacha_Rarity_" + std::string(ToName(static_cast<EGacha>(r))));
  for (GameStats s : EnumValues<GameStats>()) keys.push_back("Stats_" + std::string(ToName(s)));
  std::string missing;
  for (const auto& m : engine::Localization::Get().FindMissing(keys)) missing += m.language + ":" + m.key + " ";
  EXPECT_TRUE(missing.empty()) << "no text for: " << missing;
}

}  // namespace
}  // namespace idlefort::test
