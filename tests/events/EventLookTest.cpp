// How the seasonal screens look in English and Vietnamese: every shown text has a translation and fits
// its box, with a veteran's numbers (many eggs and keys, large rewards pending).
#include <cmath>
#include <sstream>

#include "data/BingoData.h"
#include "data/ChristmassData.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"
#include "events/BackFridayController.h"
#include "events/BingoThanksGiving.h"
#include "events/ChristmassSpecial.h"
#include "events/EggExchange.h"
#include "events/EventsLobby.h"
#include "events/PackKestruneNewYear.h"
#include "events/SeasonEvents.h"
#include "events/ThanksGivingController.h"
#include "lobby/LobbyFixture.h"
#include "lobby/TextFit.h"
#include "lobby/LocalizedText.h"
#include "lobby/Setting.h"

namespace idlefort::test {
namespace {

class EventLookTest : public LobbyTest {};

// One test walks the screens in a fixed order, once in English and once in Vietnamese. What a view
// changes in the bingo, Christmas and profile records is still there for the next view and the
// next language.
TEST_F(EventLookTest, EveryTextIsTranslatedAndFitsItsBoxInBothLanguages) {
  Prepare();
  events::Setup(*gm);
  SetZone(0, 52, 140);
  SetZone(events::kChristmasZone, 137);
  Start();
  events::LobbyObjects e = events::BuildLobby(o);
  Frames(2);
  BingoData& bingo = events::Bingo(*gm);
  // Long numbers make the widest texts. The card counts rolls out of 150, so starting from 149
  // makes the roll in the "bingo rolled" view the 150th.
  bingo.bingoData.eggs = 98765;
  bingo.bingoData.numberRoll = 149;
  bingo.questData.passWave = 12345;
  bingo.SaveDataBingo();
  events::Christmas(*gm).model.key = 1234567;
  struct View {
    const char* name;
    std::function<void()> open;
  };
  // Each step starts from what the previous one left open and closes it where needed, for example
  // the prize pop-up before the quests page. Moving or removing a view can therefore leave two
  // screens open at once.
  const View views[] = {
      {"bingo card", [&] { e.bingo->ShowUi(); }},
      {"bingo rolled", [&] {
         e.bingo->bingo->RollBingo();
         e.bingo->bingo->Skip();
       }},
      {"bingo prize", [&] { e.bingo->bingo->ShowBingoReward(); }},
      {"bingo quests", [&] {
         e.bingo->bingo->HidePrize();
         e.bingo->ShowPage(1);
       }},
      {"bingo exchange", [&] {
         e.bingo->BtnChage(1);
         // 1 is the far end of the slider, where EggsFor returns the most eggs allowed, so the
         // trade text is checked with its largest numbers.
         e.bingo->eggExchange->OnSlider(1);
       }},
      {"christmas", [&] {
         e.bingo->eggExchange->Close();
         e.bingo->HideUi();
         e.christmas->ShowUi();
       }},
      {"christmas exchange", [&] { e.christmas->SetAniListPanel(1); }},
      {"black friday", [&] {
         e.christmas->HideUi();
         e.blackFriday->ShowUi();
       }},
      {"black friday combo", [&] { e.blackFriday->BuyComboPack(); }},
      {"new year", [&] {
         e.blackFriday->HideUi();
         e.newYear->ShowUi();
       }},
  };
  engine::FontLibrary fonts;
  engine::TextCache texts(nullptr, fonts);
  for (const char* language : {"en", "vi"}) {
    Setting::ApplyLanguage(std::string_view(language) == "en" ? 0 : 1);
    // The last view leaves the New Year pack open, so it is closed here before the second language
    // starts again with the bingo card.
    e.newYear->HideUi();
    for (const View& v : views) {
      v.open();
      // The view gets two seconds of frames before its texts are measured.
      Seconds(2);
      const auto bad = Overflows(*rt, texts);
      EXPECT_TRUE(bad.empty()) << language << ", " << v.name << ":" << Join(bad);
    }
  }
  std::vector<std::string> keys;
  for (LocalizedText* t : rt->FindAll<LocalizedText>(true)) keys.push_back(t->key);
  // These keys are listed by hand and checked along with those the labels carry, so a missing
  // translation is reported even when no label holds the key.
  for (const char* k : {"Bingo_Eggs", "Bingo_Left", "ClaimDone", "ticketNoti", "LockEquipment", "LockLab",
                        "Christmas_NotKey", "Claim", "Popup_Play_Received", "NotiKestrunePack", "ClaimTower10", "NotiUnlockTower", "StoneGame",
                        "NotiEgg"})
    keys.emplace_back(k);
  std::string missing;
  // Every missing pair is joined into one text, such as "vi:Claim ", so a single failure names
  // them all.
  for (const auto& m : engine::Localization::Get().FindMissing(keys)) missing += m.language + ":" + m.key + " ";
  EXPECT_TRUE(missing.empty()) << "no text for: " << missing;
}

}  // namespace
}  // namespace idlefort::test
