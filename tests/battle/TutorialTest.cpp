// The in-battle tutorial: the lesson's two texts, the pointer over the first row's buy button and the
// buy it makes, the near-stop it holds, and the wave-4 warning; the first hit of a fresh profile
// starts the lesson once.
#include "battle/BattleFixture.h"

#include "battle/BattleView.h"
#include "battle/HudConst.h"
#include "battle/ItemStatsController.h"
#include "battle/TutorialInGame.h"
#include "core/NpcController.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace idlefort::test {
namespace {

// Drives the tutorial through the calls its buttons make and watches the text, the pointer and the
// time scale after each. The lesson takes two taps on the speaker and then the buy, while the wave
// warning takes one tap. Both hold the battle at the tutorial's scale, but a settings panel on top
// holds it at 0 until closed. The accessors go through the HUD, so they work only after Start().
class TutorialTest : public BattleTest {
protected:
  TutorialTest() {
    SetStat(GameStats::Health, 1e6f);
    tapWarningAway = false;
    Json& attack = tables["Data Base"]["Data"]["Attack"];  // the first row: cheap enough to buy
    attack["startGold"] = 10;
    attack["initialGold"] = 0;
    attack["levelGold"] = 0;
  }
  TutorialInGame& Tut() { return *hud->tutorialInGame; }
  NpcController& Npc() { return *Tut()._controller; }
  std::string Said() { return Npc().text->text; }
};

TEST_F(TutorialTest, TheLessonSpeaksTwiceThenPointsAtTheFirstBuyButtonAndBuysThere) {
  SetStat(GameStats::Attack_Speed, 0);
  Start();
  hud->SetTutorial();
  EXPECT_DOUBLE_EQ(rt->timeScale(), HudConst::kTutorialScale);
  ASSERT_TRUE(hud->tutorial->activeSelf());
  Seconds(4);  // the words come in real time under the near-stop
  // The writer leaves a space after the last word, so the expected text ends with one too.
  EXPECT_EQ(Said(), BattleView::Translate("tut1inGame") + " ");
  Tut().BtnHideNpc();
  Seconds(4);
  EXPECT_EQ(Said(), BattleView::Translate("tut2inGame") + " ");
  EXPECT_FALSE(Tut().btnAction->activeSelf());
  Tut().BtnHideNpc();
  EXPECT_FALSE(Npc().gameObject().activeSelf());
  ASSERT_TRUE(Tut().btnAction->activeSelf());
  ItemStatsController* first = hud->listButton.front().Get();
  const engine::Vec2 buy = first->btn->gameObject().GetComponent<engine::RectTransform>()->CanvasPosition();
  const engine::Vec2 pointer = Tut().btnAction->GetComponent<engine::RectTransform>()->CanvasPosition();
  // Canvas positions are compared because the pointer and the row's button are separate objects;
  // half a unit of difference is allowed.
  EXPECT_NEAR(pointer.x, buy.x, 0.5f);
  EXPECT_NEAR(pointer.y, buy.y, 0.5f);
  EXPECT_DOUBLE_EQ(rt->timeScale(), HudConst::kTutorialScale);

  // The level and the balance are read before the tap, since the purchase happens inside it: the
  // level rises by one and the balance falls.
  const int level = first->_index, brains = hud->sliver;
  Tut().BtnAction();
  EXPECT_EQ(first->_index, level + 1);
  EXPECT_LT(hud->sliver, brains);
  EXPECT_FALSE(hud->tutorial->activeSelf());
  EXPECT_FALSE(hud->IsPaused());
  EXPECT_DOUBLE_EQ(rt->timeScale(), 1);
}

TEST_F(TutorialTest, TheWarningEndsWithOneTapAndNeverResumesUnderAPopUp) {
  Start();
  hud->ShowSetting();
  hud->SetNotiWave();
  EXPECT_DOUBLE_EQ(rt->timeScale(), 0) << "the settings panel holds the battle still";
  // The text is written out even at time scale 0, so these three seconds suffice under the open
  // panel.
  Seconds(3);
  EXPECT_EQ(Said(), BattleView::Translate("warningWave4") + " ");
  hud->CloseSetting();
  // With the panel's hold gone, the tutorial's own hold takes effect; the battle does not resume
  // until the warning is tapped away.
  EXPECT_DOUBLE_EQ(rt->timeScale(), HudConst::kTutorialScale);
  Tut().BtnHideNpc();
  EXPECT_FALSE(hud->tutorial->activeSelf());
  EXPECT_DOUBLE_EQ(rt->timeScale(), 1);
}

TEST_F(TutorialTest, AFreshProfilesFirstHitStartsTheLessonOnceAndSavesTheFlag) {
  SetStat(GameStats::Attack, 1);
  beforeStart = [](GameManager& m) { m.Profile().SetTutInGame(0); };
  Start();
  ClearField();
  PlaceEnemy(PrefabGame::Enemy, {0, 1.2f});
  // The enemy has to walk to the fortress first; 600 frames give it ten seconds.
  for (int i = 0; i < 600 && !hud->tutorialRequested; ++i) rt->Step(1.0 / 60);
  ASSERT_TRUE(hud->tutorialRequested);
  EXPECT_TRUE(gm->Profile().GetTutInGame());
  EXPECT_TRUE(hud->IsPausedBy(PauseHolder::Tutorial));
  EXPECT_FALSE(Tut()._isWarning);
  Tut().BtnHideNpc();
  Tut().BtnHideNpc();
  Tut().BtnAction();
  // The flag stays set after the lesson, so it is cleared by hand; otherwise the check after the
  // second enemy could not tell a new request from the old one.
  hud->tutorialRequested = false;
  PlaceEnemy(PrefabGame::Enemy, {0, -1.2f});
  Seconds(3);
  EXPECT_FALSE(hud->tutorialRequested) << "a later hit starts nothing";
  EXPECT_FALSE(hud->IsPaused());
}

}  // namespace
}  // namespace idlefort::test
