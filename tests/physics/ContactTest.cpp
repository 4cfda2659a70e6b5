// Contact semantics of the trigger world: when begins and ends are delivered, to whom, and which pairs
// report nothing.
#include "PhysicsFixture.h"

namespace physics_test {
namespace {

class ContactTest : public PhysicsFixture {};

TEST_F(ContactTest, BeginOncePerOverlapToBothSidesThenEndOnSeparation) {
  GameObject& shot = Circle("shot", {-1.05f, 0}, 0.1f);
  Circle("enemy", {0, 0}, 0.3f, std::nullopt);
  Body(shot).SetVelocity({6, 0});  // 0.1 units per step; they touch while |x| <= 0.4
  Frames(6);                        // x = -0.45
  EXPECT_TRUE(Take().empty());
  Frames(1);
  EXPECT_EQ(Take(), (Log{"shot+enemy", "enemy+shot"}));
  Frames(7);  // x = 0.35: still overlapping
  EXPECT_TRUE(Take().empty());
  Frames(1);  // x = 0.45: apart
  EXPECT_EQ(Take(), (Log{"shot-enemy", "enemy-shot"}));
  EXPECT_EQ(world->touchingCount(), 0u);
}

TEST_F(ContactTest, ContactsAreDeliveredBeforeTheFramesUpdates) {
  struct SeesContact : engine::Cloneable<SeesContact> {
    bool touched = false, touchedBeforeUpdate = false;
    void OnTriggerEnter(GameObject&) override { touched = true; }
    void Update() override {
      if (touched) touchedBeforeUpdate = true;
    }
  };
  GameObject& a = Circle("a", {0, 0}, 0.5f);
  Circle("b", {0.5f, 0}, 0.5f);
  auto& probe = a.AddComponent<SeesContact>();
  Frames(1);
  EXPECT_TRUE(probe.touchedBeforeUpdate);
}

TEST_F(ContactTest, ShownAgainWhileOverlappingBeginsAgain) {
  Circle("bomb", {0, 0}, 0.5f, std::nullopt);
  GameObject& enemy = Circle("enemy", {0.2f, 0}, 0.2f);
  Frames(1);
  EXPECT_EQ(Take(), (Log{"bomb+enemy", "enemy+bomb"}));
  enemy.SetActive(false);  // back to the pool
  Frames(1);
  EXPECT_EQ(Take(), (Log{"bomb-enemy"}));  // the hidden side is not told
  enemy.SetActive(true);   // taken from the pool again, at the same spot
  Frames(1);
  EXPECT_EQ(Take(), (Log{"bomb+enemy", "enemy+bomb"}));
  // Hidden and shown again between two steps: a new overlap too.
  enemy.SetActive(false);
  enemy.SetActive(true);
  Frames(1);
  EXPECT_EQ(Take(), (Log{"bomb-enemy", "enemy-bomb", "bomb+enemy", "enemy+bomb"}));
}

TEST_F(ContactTest, ColliderGrowingIntoAnObjectBeginsAndShrinkingEnds) {
  GameObject& bomb = Circle("bomb", {0, 0}, 0.2f, std::nullopt);
  Circle("enemy", {1, 0}, 0.2f);
  Frames(1);
  EXPECT_TRUE(Take().empty());
  auto& area = *bomb.GetComponent<engine::CircleCollider2D>();
  area.SetRadius(0.9f);  // the blast
  Frames(1);
  EXPECT_EQ(Take(), (Log{"bomb+enemy", "enemy+bomb"}));
  area.SetRadius(0.2f);
  Frames(1);
  EXPECT_EQ(Take(), (Log{"bomb-enemy", "enemy-bomb"}));
  // Scale grows a circle as well.
  bomb.transform().SetLocalScale(5.0f);
  Frames(1);
  EXPECT_EQ(Take(), (Log{"bomb+enemy", "enemy+bomb"}));
}

// Which pairs report: at least one trigger, at least one moving (non-static) body.
struct PairCase {
  const char* name;
  bool triggerA, triggerB;
  std::optional<BodyType> bodyA, bodyB;
  bool reports;
};

class PairRuleTest : public PhysicsFixture, public ::testing::WithParamInterface<PairCase> {};

TEST_P(PairRuleTest, ReportsOnlyWhenTheRulesAllow) {
  const PairCase& c = GetParam();
  Circle("a", {0, 0}, 0.5f, c.bodyA, c.triggerA);
  Circle("b", {0.6f, 0}, 0.5f, c.bodyB, c.triggerB);
  Frames(1);
  EXPECT_EQ(Take(), c.reports ? (Log{"a+b", "b+a"}) : Log{}) << c.name;
}

constexpr auto kDyn = BodyType::Dynamic;
constexpr auto kKin = BodyType::Kinematic;
constexpr auto kStatic = BodyType::Static;

INSTANTIATE_TEST_SUITE_P(
    Rules, PairRuleTest,
    ::testing::Values(PairCase{"trigger with trigger", true, true, kDyn, kDyn, true},
                      PairCase{"trigger with solid", true, false, kDyn, std::nullopt, true},
                      PairCase{"solid with solid", false, false, kDyn, kDyn, false},
                      PairCase{"kinematic with kinematic", true, true, kKin, kKin, true},
                      PairCase{"kinematic with no body", true, true, kKin, std::nullopt, true},
                      PairCase{"no bodies at all", true, true, std::nullopt, std::nullopt, false},
                      PairCase{"static body with no body", true, true, kStatic, std::nullopt, false}),
    [](const auto& info) {
      std::string n = info.param.name;
      for (char& ch : n) {
        if (ch == ' ') ch = '_';
      }
      return n;
    });

// The enemy's side of a hit: a shot that touches it is used up (hidden or destroyed) at once.
class UsesShot : public engine::Cloneable<UsesShot> {
public:
  bool destroy = false;
  int hits = 0;
  void OnTriggerEnter(GameObject& other) override {
    if (!other.CompareTag("Bullet")) return;
    ++hits;
    if (destroy) {
      runtime().Destroy(other);
    } else {
      other.SetActive(false);
    }
  }
};

class DropTest : public PhysicsFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(DropTest, ShotUsedUpByOneEnemyIsNotDeliveredToTheNext) {
  const bool destroy = GetParam();
  constexpr int kEnemies = 9;
  world->SetLayerCollision(kEnemies, kEnemies, false);
  GameObject* enemies[2] = {&Circle("e1", {-0.1f, 0}, 0.2f), &Circle("e2", {0.1f, 0}, 0.2f)};
  for (GameObject* e : enemies) {
    e->SetLayer(kEnemies);
    e->AddComponent<UsesShot>().destroy = destroy;
  }
  GameObject& shot = Circle("shot", {0, 0}, 0.05f);
  shot.SetTag("Bullet");
  Frames(1);
  // One enemy's behaviours had it (its log, then its UsesShot); nobody else did, the shot included.
  const int hits1 = enemies[0]->GetComponent<UsesShot>()->hits, hits2 = enemies[1]->GetComponent<UsesShot>()->hits;
  ASSERT_EQ(hits1 + hits2, 1);
  const std::string user = hits1 == 1 ? "e1" : "e2";
  EXPECT_EQ(Take(), (Log{user + "+shot"}));
  EXPECT_EQ(world->lastStep().begins, 1u);
  EXPECT_EQ(world->lastStep().dropped, 1u);
  // No end for the begin that was never delivered; the enemy that used the shot learns it is gone
  // (if it still exists).
  Frames(2);
  EXPECT_EQ(Take(), destroy ? Log{} : (Log{user + "-shot"}));
}

INSTANTIATE_TEST_SUITE_P(HiddenOrDestroyed, DropTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Destroyed" : "Hidden"; });

TEST_F(ContactTest, LayerMatrixKeepsShotsFromShots) {
  constexpr int kShots = 8;
  GameObject& a = Circle("a", {0, 0}, 0.3f);
  GameObject& b = Circle("b", {0.1f, 0}, 0.3f);
  a.SetLayer(kShots);
  b.SetLayer(kShots);
  world->SetLayerCollision(kShots, kShots, false);
  Frames(2);
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(world->lastStep().candidatePairs, 0u);  // never even paired up
  world->SetLayerCollision(kShots, kShots, true);
  Frames(1);
  EXPECT_EQ(Take(), (Log{"a+b", "b+a"}));
  b.SetLayer(3);
  world->SetLayerCollision(kShots, 3, false);
  Frames(1);
  EXPECT_EQ(Take(), (Log{"a-b", "b-a"}));
}

TEST_F(ContactTest, EdgeRingTouchesOnlyAlongItsLine) {
  GameObject& frame = Object("frame", {0, 0}, std::nullopt);
  auto& ring = frame.AddComponent<engine::EdgeRingCollider2D>();
  ring.SetRectangle(4, 6);
  ring.SetTrigger(true);
  GameObject& shot = Circle("shot", {0.45f, 0}, 0.1f);
  Frames(1);
  EXPECT_TRUE(Take().empty());  // inside the frame, away from its sides
  Body(shot).SetVelocity({60, 0});  // 1 unit per step
  Frames(1);                        // x = 1.45
  EXPECT_TRUE(Take().empty());
  Frames(1);  // x = 2.45: wholly outside at the end, but it crossed the right side (x = 2) on the way
  EXPECT_EQ(Take(), (Log{"frame+shot", "shot+frame"}));
  Frames(1);
  EXPECT_EQ(Take(), (Log{"frame-shot", "shot-frame"}));
}

TEST_F(ContactTest, CopiesOfATemplateJoinTheWorldOnTheirOwn) {
  GameObject& shotTemplate = rt.CreateTemplate("shot");
  shotTemplate.AddComponent<ContactLog>().log = &log;
  shotTemplate.AddComponent<engine::Rigidbody2D>();
  shotTemplate.AddComponent<engine::CircleCollider2D>(0.2f).SetTrigger(true);
  Frames(1);
  EXPECT_EQ(world->colliderCount(), 0u);  // templates never join
  GameObject& a = rt.Clone(shotTemplate);
  GameObject& b = rt.Clone(shotTemplate);
  a.SetName("a");
  b.SetName("b");
  EXPECT_EQ(world->colliderCount(), 2u);
  Frames(1);
  EXPECT_EQ(Take(), (Log{"a+b", "b+a"}));
}

TEST(ContactAdoptTest, ObjectsShownBeforeTheModuleWasAddedJoinAtTheFirstFrame) {
  Log seen;
  engine::Runtime other(2);
  auto make = [&](const char* name, float x) -> GameObject& {
    GameObject& o = other.CreateObject(name);
    o.transform().SetPosition({x, 0, 0});
    o.AddComponent<ContactLog>().log = &seen;
    o.AddComponent<engine::Rigidbody2D>().SetVelocity({1, 0});
    o.AddComponent<engine::CircleCollider2D>(0.5f).SetTrigger(true);
    return o;
  };
  GameObject& a = make("a", 0);
  make("b", 0.5f);
  other.Step(1.0 / 60);  // no module: nothing moves, nothing touches
  EXPECT_FLOAT_EQ(a.transform().position().x, 0);
  EXPECT_TRUE(seen.empty());
  other.AddModule(std::make_unique<engine::PhysicsWorld>());
  other.Step(1.0 / 60);
  EXPECT_EQ(seen, (Log{"a+b", "b+a"}));
  EXPECT_NEAR(a.transform().position().x, 1.0f / 60, 1e-6);
}

}  // namespace
}  // namespace physics_test
