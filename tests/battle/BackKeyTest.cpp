// The battle's back key: settings open and close over whatever else is open; after the battle ends it
// goes home.
#include "battle/BattleFixture.h"

#include "battle/BDGame.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"

namespace idlefort::test {
namespace {

TEST_F(BattleTest, BackKeyPausesResumesAndLeavesAfterTheEnd) {
  Start();
  rt->AddModule(std::make_unique<engine::InputModule>());
  rt->Step();
  auto* back = hud->gameObject().GetComponent<BDGame>();
  ASSERT_NE(back, nullptr);
  engine::GameObject* settings = hud->uiSetting.Get();
  engine::GameObject* lose = hud->uiLose.Get();
  ASSERT_TRUE(settings && lose);

  engine::Input::InjectBack();
  rt->Step();
  EXPECT_TRUE(settings->activeSelf());
  EXPECT_DOUBLE_EQ(rt->timeScale(), 0);
  back->OnBackKey();
  EXPECT_FALSE(settings->activeSelf());
  EXPECT_DOUBLE_EQ(rt->timeScale(), 1);

  hud->goldEndGame = 5;  // some kill gold: leaving shows the game-over panel first
  gp->UpdateHealth(1e9f);  // the fortress falls: the revival offer
  ASSERT_TRUE(hud->uiRevival->activeSelf());
  hud->BtnLoadLobbySetting();  // the offer's "no thanks"
  EXPECT_TRUE(hud->isGameOver);
  EXPECT_TRUE(lose->activeSelf());
  back->OnBackKey();
  EXPECT_TRUE(rt->scenes().loadPending());  // home (here, with no lobby registered, a new battle)
  rt->Step();
  ASSERT_NE(UIGamePlay::Instance(), nullptr);
  EXPECT_FALSE(UIGamePlay::Instance()->isGameOver);
}

}  // namespace
}  // namespace idlefort::test
