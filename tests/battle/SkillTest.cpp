// The tower skill: the button's cool-down and cast, the durations at battle speeds 1 and 3, and the
// main rule of each skill. The fixture's tower i owns skill i (tests/data/DataFixture.h).
#include "battle/BattleFixture.h"

#include <cmath>
#include <functional>

#include "battle/BulletBase.h"
#include "battle/SkillConst.h"
#include "battle/SkillTower.h"
#include "battle/TowerSkills.h"
#include "data/DataEvent.h"
#include "data/TowerData.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace idlefort::test {
namespace {

// Plays real battles frame by frame with one chosen skill and checks what the skill does to
// enemies, the fortress or the clock. A test calls StartWith first, which stores the tower and its
// stars before the battle starts and then fetches the live SkillTower; UntilReady and Cast build
// on that pointer. Cast returns once the transition is over, so times measured after it cover the
// effect alone. Long waves, a silent fortress and a huge health value keep the rest of the battle
// from disturbing the results.
class SkillTest : public BattleTest {
protected:
  SkillTest() {
    SetStat(GameStats::Attack_Speed, 0);  // the fortress never fires: every hit is the skill's
    SetStat(GameStats::Health, 1e6f);
    for (int r = 0; r < 50; ++r) WaveRow(1, r)["waveTime"] = 1000;
  }
  // Starts a battle with the tower that owns `skill`, at `star` stars.
  void StartWith(ESkill skill, int star = 2) {
    // The hook runs during Start(), after this function has set it up, so the skill and star count
    // are captured by value.
    beforeStart = [skill, star](GameManager& g) {
      const int tower = ToNumber(skill);
      g.Profile().SetSelectTower(tower);
      TowerModel m;
      m.star = star;
      g.Event().TowerData().SaveModel(m, static_cast<ETower>(tower));
    };
    Start();
    skills = SkillTower::Instance();
    ASSERT_NE(skills, nullptr);
  }
  // The cast is unchecked: T must be the class of the skill passed to StartWith.
  template <class T>
  T& SkillOf() {
    return *static_cast<T*>(skills->Skill());
  }
  // Steps until the button is ready (the first real-time tick).
  void UntilReady() {
    // The 200 frames are a limit of about 3.3 s, so a button that never becomes ready fails the
    // assertion instead of looping forever.
    for (int i = 0; i < 200 && !skills->isActive; ++i) rt->Step(1.0 / 60);
    ASSERT_TRUE(skills->isActive);
  }
  // Presses the ready button and steps through the cast: the skill has just started.
  void Cast() {
    UntilReady();
    // The count is read before the press because it rises only when the transition ends, about 60
    // frames later.
    const int casts = skills->casts;
    skills->BtnUseSkill();
    for (int i = 0; i < 200 && skills->casts == casts; ++i) rt->Step(1.0 / 60);
    ASSERT_EQ(skills->casts, casts + 1);
  }
  // Real seconds, in whole frames, until `done` holds.
  double RealSecondsUntil(const std::function<bool()>& done, int maxFrames = 60 * 120) {
    // The condition is tested before the first step, so one that already holds gives 0. One that
    // never holds gives the limit, 7200 frames or 120 s by default, which then fails the caller's
    // comparison.
    int frames = 0;
    while (!done() && frames < maxFrames) {
      rt->Step(1.0 / 60);
      ++frames;
    }
    return frames / 60.0;
  }
  void SetSpeed(float step) {
    hud->timeScaleX = step;
    hud->SetTimeScaleGame();
  }
  SkillTower* skills = nullptr;
};

// --- the button ----------------------------------------------------------------------------------------

TEST_F(SkillTest, TheButtonExistsFromTwoStars) {
  for (int star : {0, 1, 2, 3}) {
    SCOPED_TRACE(star);
    // The previous battle is torn down first; StartWith then replaces the skills pointer, which
    // belonged to it.
    rt.reset();
    StartWith(ESkill::SkillTowerGold, star);
    EXPECT_EQ(skills->enabled, star >= 2);
    EXPECT_EQ(skills->button->activeSelf(), star >= 2);
    Seconds(2);
    EXPECT_EQ(skills->isActive, star >= 2);
  }
}

TEST_F(SkillTest, CoolDownIsReadyAtTheFirstTickIgnoresPressesWhileCountingAndCastsOncePerPress) {
  StartWith(ESkill::SkillTowerGold);
  EXPECT_FALSE(skills->isActive);
  EXPECT_FALSE(skills->btnSkill->interactable);
  skills->BtnUseSkill();  // counting: nothing
  EXPECT_FALSE(skills->casting);
  const double ready = RealSecondsUntil([&] { return skills->isActive; });
  EXPECT_NEAR(ready, 1, 0.1) << "the counter starts full";
  EXPECT_TRUE(skills->btnSkill->interactable);
  EXPECT_TRUE(skills->fx->activeSelf());
  EXPECT_FALSE(skills->textTimeSkill->gameObject().activeSelf());

  // A double press: the first leaves the ready state at once, the second finds it not ready.
  skills->BtnUseSkill();
  EXPECT_FALSE(skills->isActive);
  EXPECT_FALSE(skills->btnSkill->interactable);
  Seconds(0.5);
  skills->BtnUseSkill();
  Seconds(2);
  EXPECT_EQ(skills->casts, 1);

  // Counting again from 0, the seconds and fill shown; presses do nothing until it is full again.
  EXPECT_TRUE(skills->textTimeSkill->gameObject().activeSelf());
  EXPECT_LT(skills->coolDownImage->fillAmount, 1);
  // Only a second or two of the roughly 60 has been counted, so the fill must have left 1 but
  // still be close to it.
  EXPECT_GT(skills->coolDownImage->fillAmount, 0.9f);
  skills->BtnUseSkill();
  Seconds(2);
  EXPECT_EQ(skills->casts, 1);
  // It counts real time: a paused battle does not stop it.
  hud->Pause(PauseHolder::Settings, 0);
  const double back = RealSecondsUntil([&] { return skills->isActive; });
  // The 4.5 is the time already stepped since the successful press: 0.5 + 2 + 2. The total covers
  // the one-second transition as well as the count of about 60.
  EXPECT_NEAR(back + 4.5, 62, 2.5) << "about 60 real seconds after the cast";
}

// --- durations at speeds 1 and 3 ---------------------------------------------------------------------------

TEST_F(SkillTest, DurationsInRealSecondsAtSpeedSteps1And3) {
  // A 30 s skill that ends after 12.5 real seconds means the battle runs 30 / 12.5 = 2.4 times as
  // fast at step 3. The transition and the immortality last equally long at both steps, so they
  // must not follow the battle speed.
  struct Case {
    ESkill skill;
    float step;
    const char* what;
    double realSeconds;
  } cases[] = {
      {ESkill::SkillTowerGold, 1, "transition", 1},     {ESkill::SkillTowerGold, 3, "transition", 1},
      {ESkill::SkillTowerHealth, 1, "immortality", 5},  {ESkill::SkillTowerHealth, 3, "immortality", 5},
      {ESkill::SkillTowerGold, 1, "30 s skill", 30},    {ESkill::SkillTowerGold, 3, "30 s skill", 12.5},
      {ESkill::SkillTowerSpeed, 3, "30 s skill", 12.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << ToName(c.skill) << " at step " << c.step << ": " << c.what);
    rt.reset();
    StartWith(c.skill);
    SetSpeed(c.step);
    const double speed = UIGamePlay::TimeScaleFor(c.step);
    if (std::string(c.what) == "transition") {
      UntilReady();
      skills->BtnUseSkill();
      // The press itself changes the time scale, before any frame is stepped; the cast must later
      // put back the speed of the chosen step, not plain 1.
      EXPECT_DOUBLE_EQ(rt->timeScale(), SkillConst::kTransitionScale);
      EXPECT_TRUE(skills->activeSkill->activeSelf());
      EXPECT_NEAR(RealSecondsUntil([&] { return skills->casts == 1; }), c.realSeconds, 2.0 / 60);
      EXPECT_DOUBLE_EQ(rt->timeScale(), speed);
      EXPECT_FALSE(skills->activeSkill->activeSelf());
      continue;
    }
    Cast();
    std::function<bool()> over;
    if (c.skill == ESkill::SkillTowerHealth) over = [&] { return !gp->immortal; };
    if (c.skill == ESkill::SkillTowerGold) over = [&] { return hud->skillGold == 1; };
    // The unboosted rate is taken from the stats because gp->fireRate already holds the boosted
    // one after Cast().
    const float base = gp->Stats().FireRate();
    if (c.skill == ESkill::SkillTowerSpeed) over = [&, base] { return gp->fireRate == base; };
    // The effect must be active at the start, so that its end can be timed.
    EXPECT_FALSE(over());
    EXPECT_NEAR(RealSecondsUntil(over), c.realSeconds, 3.0 / 60);
  }
}

TEST_F(SkillTest, APopupDuringTheTransitionNeitherStallsTheCastNorIsResumedByIt) {
  StartWith(ESkill::SkillTowerGold);
  UntilReady();
  skills->BtnUseSkill();
  Seconds(0.5);
  hud->ShowSetting();  // holds the battle at 0
  // Half of the one-second transition has gone by before the panel opens, so the other half must
  // remain even with the battle held at 0.
  EXPECT_NEAR(RealSecondsUntil([&] { return skills->casts == 1; }), 0.5, 2.0 / 60);
  EXPECT_DOUBLE_EQ(rt->timeScale(), 0) << "the settings still hold the battle";
  hud->CloseSetting();
  // Closing the panel gives back the battle speed, not the transition's scale, because the cast
  // finished in the meantime.
  EXPECT_DOUBLE_EQ(rt->timeScale(), 1);
}

// --- each skill's main rule --------------------------------------------------------------------------------

TEST_F(SkillTest, EightDirectionsCastAtOnceTakesItsTargetsThenAndHitsOnThePath) {
  StartWith(ESkill::SkillTowerDamage);
  ClearField();
  // Ready at the first tick and cast at once: the targets are those of the cast, never an empty list.
  Cast();
  auto& s = SkillOf<SkillTowerDamage>();
  const SkillField f = SkillField::Now();
  ASSERT_EQ(s.pointEnd.size(), 8u);
  EXPECT_NEAR(s.pointEnd[3].x - f.C.x, f.E, 1e-4) << "(1, 0)";
  EXPECT_NEAR(s.pointEnd[7].y - f.C.y, -f.E, 1e-4) << "(-1, -1), not normalised";
  // This enemy appears after the targets were taken, so its damage can come only from lying on the
  // path to (1, 0).
  EnemyBase& onPath = PlaceEnemy(PrefabGame::Enemy, f.C + engine::Vec2{1.2f, 0}, 1e6f);
  // It stands between two paths: 0.6 from the horizontal line and |1.2 - 0.6| / √2, about 0.42,
  // from the diagonal one.
  EnemyBase& aside = PlaceEnemy(PrefabGame::Enemy, f.C + engine::Vec2{1.2f, 0.6f}, 1e6f);
  Seconds(1.2);
  // Exactly one hit of 75000: a second one on the same enemy would fail here.
  EXPECT_FLOAT_EQ(onPath.health, 1e6f - 75000);
  EXPECT_FLOAT_EQ(aside.health, 1e6f);
  for (auto& o : s.listObject) EXPECT_FALSE(o->activeSelf()) << "hidden on arrival";
}

TEST_F(SkillTest, MeteorsLandAroundTheFortressAndHurtWhatTheyLandOn) {
  StartWith(ESkill::SkillTowerBasic);
  ClearField();
  Cast();
  auto& s = SkillOf<SkillTowerBasic>();
  const SkillField f = SkillField::Now();
  ASSERT_EQ(s.pointEnd.size(), s.listObject.size());
  std::vector<EnemyBase*> targets;
  for (const engine::Vec2& p : s.pointEnd) {
    const float d = (p - f.C).Length();
    // Landing points lie in a ring from a third to two thirds of R around the centre; the small
    // margin absorbs float rounding.
    EXPECT_GE(d, f.R / 3 - 1e-4f);
    EXPECT_LE(d, 2 * f.R / 3 + 1e-4f);
    targets.push_back(&PlaceEnemy(PrefabGame::Enemy, p, 1e7f));
  }
  Seconds(3);
  // At most, not exactly: neighbouring meteors may hurt the same enemy too, and 1e7 health lets it
  // outlive several hits.
  for (EnemyBase* e : targets) EXPECT_LE(e->health, 1e7f - 75000);
  Seconds(2.5);
  for (auto& o : s.listObject) EXPECT_FALSE(o->activeSelf()) << "craters cleared";
}

TEST_F(SkillTest, TurretsShootOnlyWithinReachAndKeepTheirTimerMeanwhile) {
  StartWith(ESkill::SkillTowerBrain);
  ClearField();
  Cast();
  auto& s = SkillOf<SkillTowerBrain>();
  ASSERT_EQ(s.listObject.size(), 4u);
  auto* gun = s.listObject[3]->GetComponent<ItemSkillBrain>();  // at angle 0
  Seconds(2);
  EXPECT_EQ(gun->shots, 0) << "no enemy within reach";
  // An idle turret does not reset its timer, which is why the enemy placed within reach below is
  // shot within two frames.
  EXPECT_GT(gun->fireTimer, 1.9f) << "the timer runs on";
  const engine::Vec2 at = s.listObject[3]->transform().position().xy();
  PlaceEnemy(PrefabGame::Enemy, at + engine::Vec2{0, 1.0f}, 1e6f);  // beyond reach (0.7 and its radius)
  Seconds(0.5);
  EXPECT_EQ(gun->shots, 0);
  PlaceEnemy(PrefabGame::Enemy, at + engine::Vec2{0.5f, 0}, 1e6f);
  rt->Step(1.0 / 60);
  rt->Step(1.0 / 60);
  EXPECT_EQ(gun->shots, 1) << "shot at once";
  EXPECT_LT(gun->fireTimer, 0.1f);
  // 30 game-time ticks later the turrets are gone.
  Seconds(31.5);
  for (auto& o : s.listObject) EXPECT_FALSE(o->activeSelf());
}

TEST_F(SkillTest, BulletSkillsFireStrongShots) {
  struct Case {
    ESkill skill;
    int shots;
  } cases[] = {{ESkill::SkillTowerCupid, SkillConst::kArrows},
               {ESkill::SkillTowerKestrune, SkillConst::kVolleys * SkillConst::kGunPoints}};
  for (const Case& c : cases) {
    SCOPED_TRACE(ToName(c.skill));
    rt.reset();
    StartWith(c.skill);
    ClearField();
    Cast();
    Seconds(0.45);  // every volley out, none at the boundary yet
    int strong = 0;
    for (const engine::GameObject* o : gp->parent->children()) {
      auto* b = o->GetComponent<BulletBase>();
      // Skill shots are told apart by their damage alone. Inactive objects are passed over, since
      // they are not in flight.
      if (b && o->activeSelf() && b->damage == SkillConst::kSkillBulletDamage) ++strong;
    }
    EXPECT_EQ(strong, c.shots);
  }
}

TEST_F(SkillTest, SnowFreezesOnlyTheEnemiesOfItsStartAndSkipsTheDead) {
  StartWith(ESkill::SkillTowerSnow);
  ClearField();
  EnemyBase& a = PlaceEnemy(PrefabGame::Enemy, {2, 2}, 1e6f);
  EnemyBase& b = PlaceEnemy(PrefabGame::Enemy, {-2, 2}, 1e6f);
  a.speed = b.speed = 0.01f;  // slow walkers: still far from the fortress at the end
  // Both are set walking before the cast, so a velocity of 0 afterwards is the work of the freeze.
  a.MoveEnemy(gp->fortress.Get());
  b.MoveEnemy(gp->fortress.Get());
  Cast();
  EXPECT_EQ(a.body()->velocity().Length(), 0);
  EXPECT_TRUE(a.snow->activeSelf());
  EnemyBase& later = PlaceEnemy(PrefabGame::Enemy, {2, -2}, 1e6f);
  later.speed = 0.01f;
  later.MoveEnemy(gp->fortress.Get());
  // It dies while frozen, so the end of the freeze has to cope with an enemy that is already gone.
  b.Die();
  Seconds(1);
  EXPECT_GT(later.body()->velocity().Length(), 0) << "came after the start: walks";
  EXPECT_FALSE(later.snow->activeSelf());
  // Together with the second above this makes 5.2 s after the start, just past the end of the
  // freeze.
  Seconds(4.2);
  EXPECT_FALSE(a.snow->activeSelf());
  EXPECT_GT(a.body()->velocity().Length(), 0) << "walks again";
  EXPECT_FALSE(b.gameObject().activeSelf()) << "the dead one is left alone";
  EXPECT_EQ(b.body()->velocity().Length(), 0);
}

TEST_F(SkillTest, GoldMultiplierRunsItsTimeThenReturnsTo1) {
  StartWith(ESkill::SkillTowerGold);
  Cast();
  // The factor varies from 2 to 4, so it is read once and later checks compare with that value.
  const int factor = hud->skillGold;
  EXPECT_TRUE(factor >= 2 && factor <= 4) << factor;
  EXPECT_EQ(SkillOf<SkillTowerGold>().showXGold, factor);
  // The two waits, 29.5 s and then 1 s more, bracket the 30 s end from both sides.
  Seconds(29.5);
  EXPECT_EQ(hud->skillGold, factor);
  Seconds(1);
  EXPECT_EQ(hud->skillGold, 1);
}

TEST_F(SkillTest, ShotSpeedBoostEndsWhenAStatIsBought) {
  StartWith(ESkill::SkillTowerSpeed);
  const float base = gp->fireRate;
  Cast();
  EXPECT_FLOAT_EQ(gp->fireRate, base * SkillConst::kSpeedFactor);
  // Five seconds is far short of the boost's 30 s, so the drop below comes from the recalculated
  // stats and not from the time running out.
  Seconds(5);
  gp->GetStatsPlayer(false);  // what a bought level does
  EXPECT_FLOAT_EQ(gp->fireRate, base);
}

TEST_F(SkillTest, ImmortalFortressTakesNoDamage) {
  StartWith(ESkill::SkillTowerHealth);
  Cast();
  const float hp = gp->hpFortress;
  // The damage is a thousand times the health stat set by the fixture, so any part of it getting
  // through would show.
  gp->UpdateHealth(1e9f);
  EXPECT_FLOAT_EQ(gp->hpFortress, hp);
  Seconds(5.2);
  gp->UpdateHealth(10);
  EXPECT_LT(gp->hpFortress, hp);
}

}  // namespace
}  // namespace idlefort::test
