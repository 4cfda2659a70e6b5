// The field's tappable creatures: the reward carrier's real-time walk at any battle speed or pause, its
// tap through the input's world picker (one claim per walk), a second send during a walk, and the egg
// creature's states and claims.
#include "battle/BattleFixture.h"

#include <vector>

#include "battle/EggMoster.h"
#include "battle/EnemyRewardCrystal.h"
#include "battle/HudConst.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/services/OutsideServices.h"
#include "engine/services/standin/Scenario.h"
#include "engine/services/standin/StandIns.h"
#include "data/MonthlyTicketPacks.h"
#include "game/PlayProgress.h"
#include "services/SDKKSManager.h"

namespace idlefort::test {
namespace {

using engine::Vec3;
constexpr int kLast = EnemyRewardCrystal::kPathPoints - 1;

class CarrierTest : public BattleTest {
protected:
  CarrierTest() {
    SetStat(GameStats::Attack_Speed, 0);
    SetStat(GameStats::Health, 1e6f);
    SetLab(StatsLab::Game_Speed, 4);
    for (auto& [zone, rows] : tables["Data Wave"]["Data"].items())
      for (auto& row : rows) row["waveTime"] = 1000;
  }
  void PaidVideos() { gm->TicketPacks().isTicketVip = true; }
  EnemyRewardCrystal& Carrier() { return *hud->enemyRewardCrystal; }
  Vec3 At() { return Carrier().transform().position(); }
  Vec3 Point(int i) { return Carrier().pathval1[static_cast<size_t>(i)]; }
  static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
  void ExpectAt(Vec3 want, const char* when) {
    const Vec3 at = At();
    EXPECT_NEAR(at.x, want.x, 0.03f) << when;
    EXPECT_NEAR(at.y, want.y, 0.03f) << when;
  }
  void Speed(float step) {
    hud->timeScaleX = step;
    hud->SetTimeScaleGame();
  }
  // Taps through the input module and the world picker, as a finger does.
  void TapWorld(Vec3 world) {
    const engine::Vec2 p = engine::Camera::Main(*rt)->WorldToCanvas({world.x, world.y});
    engine::Input::InjectPointer(engine::PointerAction::Down, p);
    rt->Step(1.0 / 60);
    engine::Input::InjectPointer(engine::PointerAction::Up, p);
    rt->Step(1.0 / 60);
  }
  void WithInput() {
    rt->AddModule(std::make_unique<engine::InputModule>());
    engine::Input::SetWorldPicker([r = rt.get()](engine::Vec2 w) -> engine::GameObject* {
      auto* physics = r->GetModule<engine::PhysicsWorld>();
      return physics ? physics->PickAt(w) : nullptr;
    });
  }
};

// Every leg is 3 real seconds after a 4-second stop, whatever the speed step, and a pause of the
// battle (the settings panel) stops neither the walk nor the stops.
TEST_F(CarrierTest, LegsTakeTheirRealSecondsAtEverySpeedAndUnderAPause) {
  struct Case {
    const char* name;
    float firstStep, secondStep;
    bool pauseBetween;
  } cases[] = {{"speed step 1", 1, 1, false}, {"speed step 4", 4, 4, false}, {"step 1, paused, then step 4", 1, 4, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rt.reset();
    Start();
    Speed(c.firstStep);
    Carrier().RunEnemyReward(EnemyRewardCrystal::kCrystals);
    ASSERT_TRUE(Carrier().gameObject().activeSelf());
    ExpectAt(Point(kLast), "shown at the path's last point");
    Seconds(1.5);
    ExpectAt(Lerp(Point(kLast), Point(0), 0.5f), "half way through the first leg");
    Seconds(1.5);
    ExpectAt(Point(0), "at point 0 after 3 s");
    if (c.pauseBetween) hud->ShowSetting();
    Speed(c.secondStep);
    if (c.pauseBetween) {
      EXPECT_DOUBLE_EQ(rt->timeScale(), 0);
    }
    Seconds(3.9);
    ExpectAt(Point(0), "still stopped 3.9 s later");
    Seconds(1.6);
    ExpectAt(Lerp(Point(0), Point(1), 0.5f), "half way through the second leg");
    Seconds(1.5);
    ExpectAt(Point(1), "at point 1 after 10 s");
    EXPECT_EQ(Carrier().currentWaypointIndex, 2);
  }
}

TEST_F(CarrierTest, AnUntappedCarrierStaysShownAtTheLastPointOfItsPath) {
  Start();
  Speed(4);
  Carrier().RunEnemyReward(EnemyRewardCrystal::kChest);
  Seconds(3 + 14 * 7 + 1);
  EXPECT_TRUE(Carrier().gameObject().activeSelf());
  EXPECT_FALSE(Carrier().Walking());
  ExpectAt(Point(kLast), "the end of the path");
  Seconds(10);
  ExpectAt(Point(kLast), "and it stays there");
}

// A carrier sent again while it walks walks only the new path: the old legs are gone.
TEST_F(CarrierTest, SendingAgainDuringAWalkReplacesTheWalk) {
  Start();
  Carrier().RunEnemyReward(EnemyRewardCrystal::kCrystals);
  Seconds(8.5);  // in the middle of the second leg
  Carrier().RunEnemyReward(EnemyRewardCrystal::kChest);
  EXPECT_EQ(Carrier()._isChest, EnemyRewardCrystal::kChest);
  ExpectAt(Point(kLast), "the new walk starts at its last point");
  Seconds(1.5);
  ExpectAt(Lerp(Point(kLast), Point(0), 0.5f), "half way through the new first leg");
  Seconds(1.5);
  ExpectAt(Point(0), "at the new point 0");
  Seconds(3.5);  // the old walk would have gone on walking here
  ExpectAt(Point(0), "stopped at the new point 0");
  EXPECT_EQ(Carrier().currentWaypointIndex, 1);
}

// The tap goes through the camera and the world picker; the claim pays once, however often the
// carrier is tapped before it hides; a tap on a pop-up over it goes to the pop-up.
TEST_F(CarrierTest, OneTapOneClaimAndTheUiAboveTakesItsTaps) {
  Start();
  WithInput();
  const int crystals = gm->Profile().GetCrystal();
  Carrier().RunEnemyReward(EnemyRewardCrystal::kCrystals);
  Seconds(1);
  hud->ShowSetting();
  TapWorld(At());
  EXPECT_FALSE(hud->popupEnemyReward->activeSelf()) << "the settings panel took the tap";
  EXPECT_TRUE(Carrier().Walking());
  hud->CloseSetting();
  Seconds(0.5);

  TapWorld(At());
  ASSERT_TRUE(hud->popupEnemyReward->activeSelf());
  EXPECT_DOUBLE_EQ(rt->timeScale(), 0);
  EXPECT_FALSE(Carrier().Walking());
  hud->ClaimEnemyReward(false);
  EXPECT_EQ(gm->Profile().GetCrystal() - crystals, HudConst::kCarrierCrystals);
  Carrier().Tap();  // again, before it hides
  EXPECT_FALSE(hud->popupEnemyReward->activeSelf());
  hud->ClaimEnemyReward(false);
  EXPECT_EQ(gm->Profile().GetCrystal() - crystals, HudConst::kCarrierCrystals);
  Seconds(0.3);
  EXPECT_FALSE(Carrier().gameObject().activeSelf());
}

TEST_F(CarrierTest, TheDoubledClaimIsPaidOnceWhenTheVideoEnds) {
  beforeStart = [this](GameManager&) {
    std::string error;
    auto scenario = engine::services::Scenario::Parse(R"({"rewarded":{"length":2}})", "slow video", ".", error);
    ASSERT_TRUE(scenario) << error;
    engine::services::OutsideServices::Install(*rt, engine::services::StandIns::Create(*rt, *scenario));
    SDKKSManager::Create(*rt);
  };
  Start();
  const int chests = gm->Profile().GetChest();
  Carrier().RunEnemyReward(EnemyRewardCrystal::kChest);
  Seconds(1);
  Carrier().Tap();
  hud->ClaimEnemyReward(true);
  hud->ClaimEnemyReward(true);  // pressed twice while the video plays
  Seconds(4);
  EXPECT_EQ(gm->Profile().GetChest() - chests, 2 * HudConst::kCarrierChests);
  EXPECT_FALSE(hud->popupEnemyReward->activeSelf());
  EXPECT_FALSE(hud->IsPaused());
}

// --- the egg creature ------------------------------------------------------------------------------------------

class EggTest : public CarrierTest {
protected:
  EggTest() {
    beforeStart = [](GameManager& m) { m.Store().SetInt(EggMoster::kForceKey, 1); };
  }
  EggMoster& Egg() { return *hud->eggMoster; }
  void Listen() {
    PlayProgress::Current().Listen(hud->gameObject(), [this](const ProgressReport& r) {
      if (r.what == Progress::EggsClaimed) eggs.push_back(r.amount);
    });
  }
  // Runs the current state out in real seconds, with the battle stopped.
  void RunOutState() {
    hud->ShowSetting();
    Egg().timeRun = static_cast<float>(Egg().timeCooldown) - 0.5f;
    Seconds(1);
    hud->CloseSetting();
  }
  std::vector<int> eggs;
};

TEST_F(EggTest, ShownOnlyWhileItsEventRuns) {
  beforeStart = nullptr;
  Start();
  EXPECT_FALSE(Egg().gameObject().activeSelf());
  rt.reset();
  beforeStart = [](GameManager& m) { m.Store().SetInt(EggMoster::kForceKey, 1); };
  Start();
  EXPECT_TRUE(Egg().gameObject().activeSelf());
}

TEST_F(EggTest, IdlesAndHoldsInRealTimeAndOnlyAHeldEggCanBeTapped) {
  Start();
  EXPECT_FALSE(Egg().isOpenEgg);
  EXPECT_GE(Egg().timeCooldown, HudConst::kEggIdleMin);
  EXPECT_LE(Egg().timeCooldown, HudConst::kEggIdleMax);
  Egg().Tap();
  EXPECT_FALSE(Egg().popup->activeSelf()) << "an idle creature gives nothing";
  EXPECT_FALSE(hud->IsPaused());

  RunOutState();
  ASSERT_TRUE(Egg().isOpenEgg) << "the idle time runs out under a pause";
  EXPECT_EQ(Egg().skelGraphic->CurrentAnimationName(), "Egg_Hold");
  EXPECT_GE(Egg().timeCooldown, HudConst::kEggHoldMin);
  EXPECT_LE(Egg().timeCooldown, HudConst::kEggHoldMax);
  RunOutState();
  EXPECT_FALSE(Egg().isOpenEgg) << "an egg not taken is put away";
  EXPECT_EQ(Egg().skelGraphic->CurrentAnimationName(), "Idle");
}

TEST_F(EggTest, ClaimsPayOneEggOrTwoWithTheVideoOnce) {
  Start();
  PaidVideos();
  Listen();
  Speed(2);
  for (bool video : {false, true}) {
    SCOPED_TRACE(video ? "with the video" : "plain");
    eggs.clear();
    RunOutState();
    ASSERT_TRUE(Egg().isOpenEgg);
    Egg().Tap();
    EXPECT_FALSE(Egg().isOpenEgg);
    ASSERT_TRUE(Egg().popup->activeSelf());
    EXPECT_DOUBLE_EQ(rt->timeScale(), 0);
    Egg().Claim(video);
    Egg().Claim(video);  // a second press finds the popup closed
    EXPECT_EQ(eggs, std::vector<int>{video ? 2 * HudConst::kEggsPerClaim : HudConst::kEggsPerClaim});
    EXPECT_FALSE(Egg().popup->activeSelf());
    EXPECT_DOUBLE_EQ(rt->timeScale(), 2) << "the chosen speed again";
  }
}

}  // namespace
}  // namespace idlefort::test
