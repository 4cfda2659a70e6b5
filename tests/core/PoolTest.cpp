// The pool service (oldest idle copy first, self-healing, double despawn, reused copies made like new
// ones) and the general pool.
#include <gtest/gtest.h>

#include "core/Pooler.h"
#include "core/PoolerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Tween.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace idlefort {
namespace {

// The pooled type most tests use. Its damage field stands for state gathered during one life,
// which only the override below puts back.
struct Shot : engine::Cloneable<Shot, PoolObject> {
  int damage = 3;

protected:
  // Runs the base reset first, then copies the subclass's own field. The downcast is unchecked, so
  // the prefab must really be a Shot.
  void ResetToTemplate(const PoolObject& prefab) override {
    PoolObject::ResetToTemplate(prefab);
    damage = static_cast<const Shot&>(prefab).damage;
  }
};

// A second kind with no fields of its own, used to put two unrelated types under one key.
struct Spark : engine::Cloneable<Spark, PoolObject> {};

class PoolTest : public ::testing::Test {
protected:
  // rt has to stay the first member: pools and prefab are initialized from it, in declaration
  // order.
  engine::Runtime rt{1};
  PoolerController& pools = rt.CreateObject("Manager").AddComponent<PoolerController>();
  Shot& prefab = MakePrefab("Shot");

  // Makes a template whose pooling key equals its name. Two prefabs given the same key share one
  // pool, which the unknown-key test relies on.
  Shot& MakePrefab(const char* key) {
    auto& t = rt.CreateTemplate(key);
    auto& s = t.AddComponent<Shot>();
    s.poolingKey = key;
    return s;
  }
};

TEST_F(PoolTest, FirstSpawnCreatesThePoolAndReuseReturnsTheSameShownObject) {
  pools.Init();
  Shot* a = pools.Spawn(prefab);
  ASSERT_NE(a, nullptr);
  EXPECT_NE(&a->gameObject(), &prefab.gameObject());
  EXPECT_TRUE(a->gameObject().activeInHierarchy());
  EXPECT_EQ(a->damage, 3);
  ASSERT_NE(pools.Find("Shot"), nullptr);
  EXPECT_EQ(pools.Find("Shot")->activeList.size(), 1u);

  // Counted after the first spawn, so the copy is included and a reuse must leave the number
  // unchanged.
  const size_t objects = rt.ObjectCount();
  pools.Despawn(*a);
  EXPECT_FALSE(a->gameObject().activeSelf());
  EXPECT_EQ(pools.Spawn(prefab), a);
  EXPECT_TRUE(a->gameObject().activeSelf());
  EXPECT_EQ(rt.ObjectCount(), objects);  // nothing new was made
}

TEST_F(PoolTest, OldestIdleCopyComesFirst) {
  Shot* a = pools.Spawn(prefab);
  Shot* b = pools.Spawn(prefab);
  pools.Despawn(*a);
  pools.Despawn(*b);
  EXPECT_EQ(pools.Spawn(prefab), a);
  EXPECT_EQ(pools.Spawn(prefab), b);
}

TEST_F(PoolTest, DestroyedIdleCopyIsReplacedByAFreshOne) {
  Shot* a = pools.Spawn(prefab);
  pools.Despawn(*a);
  rt.Destroy(a->gameObject());
  // The pool is not told that its idle copy was destroyed, so the next Spawn has to notice by
  // itself and make a new one. The result is not compared with a, because a new object may get the
  // freed address.
  rt.Step();
  Shot* fresh = pools.Spawn(prefab);
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->gameObject().activeInHierarchy());
  EXPECT_EQ(pools.Find("Shot")->activeList.size(), 1u);
}

TEST_F(PoolTest, DespawnOfAnUnknownKeyRegistersThePool) {
  // This object was never spawned by the pool. Despawning it hides it and makes it the idle copy
  // of a new pool "Placed", so the later Spawn with that key returns it.
  auto& placed = rt.CreateObject("placed").AddComponent<Shot>();
  placed.poolingKey = "Placed";
  pools.Despawn(placed);
  EXPECT_FALSE(placed.gameObject().activeSelf());
  Shot& other = MakePrefab("Placed");
  EXPECT_EQ(pools.Spawn(other), &placed);
}

TEST_F(PoolTest, CleanDictEmptiesListsButKeepsPools) {
  Shot* a = pools.Spawn(prefab);
  pools.Despawn(*a);
  const auto* before = pools.Find("Shot");
  pools.CleanDict();
  EXPECT_EQ(pools.Find("Shot"), before);
  EXPECT_TRUE(before->deactiveList.empty());
  EXPECT_NE(pools.Spawn(prefab), a);  // a new copy: the lists were empty
}

TEST_F(PoolTest, SecondDespawnOfAnIdleObjectDoesNothing) {
  Shot* a = pools.Spawn(prefab);
  pools.Despawn(*a);
  // If this call queued the object again, the idle list would hold it twice and the two spawns
  // below would give one object to two owners.
  pools.Despawn(*a);
  EXPECT_EQ(pools.Find("Shot")->deactiveList.size(), 1u);
  Shot* first = pools.Spawn(prefab);
  Shot* second = pools.Spawn(prefab);
  EXPECT_EQ(first, a);
  EXPECT_NE(second, a);  // never handed out twice
}

// Sets up the template before the first spawn, changes nearly all of that state on the copy, then
// despawns and respawns it. Each changed value differs from the template's, so a skipped reset
// shows up.
TEST_F(PoolTest, ReusedCopyGetsBackTheTemplatesTreeAndFields) {
  engine::GameObject& tpl = prefab.gameObject();
  tpl.SetTag("Shot");
  tpl.SetLayer(2);
  tpl.transform().SetLocalEulerAngles({0, 0, 30});
  tpl.AddComponent<engine::CircleCollider2D>(0.2f);
  tpl.AddComponent<engine::Rigidbody2D>(engine::BodyType::Dynamic);
  auto& art = rt.CreateObject("Art", &tpl);
  art.SetActive(false);
  art.transform().SetLocalPosition({0, 0.5f, 0});

  Shot* a = pools.Spawn(prefab);
  engine::GameObject& o = a->gameObject();
  engine::GameObject& child = *o.children().front();
  a->damage = 9;
  o.SetTag("Untagged");
  o.SetLayer(5);
  o.transform().SetLocalEulerAngles({0, 180, 0});
  o.transform().SetLocalScale(3);
  o.GetComponent<engine::CircleCollider2D>()->SetRadius(1);
  o.GetComponent<engine::Rigidbody2D>()->SetVelocity({1, 1});
  child.SetActive(true);
  child.transform().SetLocalPosition({2, 2, 0});
  child.transform().SetLocalScale(0.5f);
  // The tween needs 2 s but gets only 0.5 s before the despawn, so 1.5 s of movement would be left
  // if it survived into the next life.
  engine::tween::Move(child, {4, 4, 0}, 2.0);
  a->SetEnabled(false);
  rt.Step(0.5);
  pools.Despawn(*a);

  ASSERT_EQ(pools.Spawn(prefab), a);
  EXPECT_EQ(a->damage, 3);
  EXPECT_TRUE(a->enabled());
  EXPECT_EQ(o.tag(), "Shot");
  EXPECT_EQ(o.layer(), 2);
  EXPECT_EQ(o.transform().localEulerAngles(), engine::Vec3(0, 0, 30));
  EXPECT_EQ(o.transform().localScale(), engine::Vec3(1, 1, 1));
  EXPECT_FLOAT_EQ(o.GetComponent<engine::CircleCollider2D>()->radius(), 0.2f);
  EXPECT_EQ(o.GetComponent<engine::Rigidbody2D>()->velocity(), engine::Vec2(0, 0));
  EXPECT_FALSE(child.activeSelf());
  EXPECT_EQ(child.transform().localScale(), engine::Vec3(1, 1, 1));
  // A second of running time gives a surviving tween the chance to pull the child off its template
  // position, which a check straight after Spawn could miss.
  rt.Step(1);
  EXPECT_EQ(child.transform().localPosition(), engine::Vec3(0, 0.5f, 0)) << "the last life's tween still runs";
}

TEST_F(PoolTest, IdleCopyOfAnotherKindUnderTheSameKeyIsNotHandedOut) {
  Shot* a = pools.Spawn(prefab);
  pools.Despawn(*a);
  auto& other = rt.CreateTemplate("Spark").AddComponent<Spark>();
  other.poolingKey = "Shot";  // a content error: two kinds, one key
  engine::LogCapture log;
  Spark* s = pools.Spawn(other);
  ASSERT_NE(s, nullptr);
  // Shot and Spark pointers are unrelated types, so both are cast to their common base to be
  // compared.
  EXPECT_NE(static_cast<PoolObject*>(s), static_cast<PoolObject*>(a));
  EXPECT_TRUE(log.Contains("Pool 'Shot'"));
}

// This pool needs no key: copies carry a PoolElement whose PoolID is the identity of their
// template. Idle copies form a stack, unlike the oldest-first order of PoolerController.
TEST(PoolerTest, StacksByTemplateIdentityAndMarkerRules) {
  engine::Runtime rt;
  auto& pooler = rt.CreateObject("Pooler").AddComponent<Pooler>();
  auto& tpl = rt.CreateTemplate("Fx");
  auto& a = pooler.Spawn(tpl, {1, 2, 0}, {});
  ASSERT_NE(a.GetComponent<PoolElement>(), nullptr);
  EXPECT_EQ(a.GetComponent<PoolElement>()->PoolID, Pooler::IdentityOf(tpl));
  EXPECT_FLOAT_EQ(a.transform().position().y, 2);

  auto& b = pooler.Spawn(tpl, {}, {});
  pooler.Despawn(&a);
  pooler.Despawn(&b);
  EXPECT_EQ(&pooler.Spawn(tpl, {5, 0, 0}, {}), &b);  // last in, first out
  EXPECT_FLOAT_EQ(b.transform().position().x, 5);

  engine::LogCapture log;
  auto& plain = rt.CreateObject("plain");
  pooler.Despawn(&plain);
  EXPECT_TRUE(log.Contains("Despawn Error"));
  // b was taken out again, so only a is stored; the unmarked object was refused and not counted.
  EXPECT_EQ(pooler.StoredCount(Pooler::IdentityOf(tpl)), 1u);
}

}  // namespace
}  // namespace idlefort
