// Pooled objects come back as new: every pooled template of the battle scene is handed out, lives a
// life that changes what it can, goes back to its pool and is handed out again. The reused copy must
// show what the new copy showed, field by field and object by object.
#include "battle/BattleFixture.h"

#include <functional>
#include <map>
#include <sstream>
#include <typeindex>

#include "battle/BattleTags.h"
#include "battle/Bomb.h"
#include "battle/BulletBase.h"
#include "battle/EnemyVariants.h"
#include "battle/FrozenBomb.h"
#include "battle/RewardGame.h"
#include "battle/SateLlite.h"
#include "battle/SetSpineEnemy.h"
#include "battle/TextDamage.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace idlefort::test {
namespace {

// What a copy shows, one named line per field, so a failure names what came back stale.
using State = std::map<std::string, std::string>;

// Values are compared as the text a stream prints. Floats keep six significant digits, so a
// difference beyond that does not count as stale: 1e7f reads "1e+07", and so does 10000001. Flags
// read "0" or "1".
template <class T>
std::string Text(const T& v) {
  std::ostringstream out;
  out << v;
  return out.str();
}
// The plain overloads for vectors and colours win over the template and join its text for each
// part, so (1, 1, 0) reads "1,1,0".
std::string Text(engine::Vec3 v) { return Text(v.x) + "," + Text(v.y) + "," + Text(v.z); }
std::string Text(engine::Vec2 v) { return Text(v.x) + "," + Text(v.y); }
std::string Text(engine::Color c) { return Text(c.r) + "," + Text(c.g) + "," + Text(c.b) + "," + Text(c.a); }

// The object tree: shown flags, tags, layers, local transforms (the root's parent and position are the
// caller's) and the engine components' state.
void DescribeTree(State& s, const engine::GameObject& o, const std::string& path, bool root) {
  // The root's own shown flag is left out as well. For a child both lines count: one hidden or
  // moved during the life must be back as it was.
  if (!root) {
    s[path + " shown"] = Text(o.activeSelf());
    s[path + " position"] = Text(o.transform().localPosition());
  }
  s[path + " rotation"] = Text(o.transform().localEulerAngles());
  s[path + " scale"] = Text(o.transform().localScale());
  s[path + " tag"] = o.tag();
  s[path + " layer"] = Text(o.layer());
  // The index in the name keeps two components of one kind apart on the same object. It also means
  // that a component added or lost during a life shows up as a field found on one side only.
  for (size_t i = 0; i < o.components().size(); ++i) {
    const engine::Component* c = o.ComponentAt(i);
    const std::string at = path + " #" + Text(i) + " ";
    if (c->IsBehaviour()) s[at + "enabled"] = Text(static_cast<const engine::Behaviour*>(c)->enabled());
    if (auto* b = dynamic_cast<const engine::Rigidbody2D*>(c)) s[at + "velocity"] = Text(b->velocity());
    if (auto* k = dynamic_cast<const engine::CircleCollider2D*>(c)) s[at + "radius"] = Text(k->radius());
    if (auto* k = dynamic_cast<const engine::SpriteRenderer*>(c)) s[at + "colour"] = Text(k->color);
    if (auto* k = dynamic_cast<const engine::TextRenderer*>(c)) s[at + "text"] = k->text;
    // Points kept from the last flight would show here as a count that the new copy did not have.
    if (auto* k = dynamic_cast<const engine::TrailRenderer*>(c)) s[at + "trail"] = Text(k->pointCount());
    if (auto* k = dynamic_cast<const engine::ParticleEmitter*>(c)) {
      s[at + "particles"] = Text(k->particleCount()) + (k->isEmitting() ? " emitting" : "");
    }
    if (auto* k = dynamic_cast<const engine::SkeletonAnimation*>(c)) {
      s[at + "colour"] = Text(k->color);
      // A skeleton that is not active in the hierarchy writes no look. If only one of the two
      // copies has it active, the line is missing on the other side and the comparison reports
      // that.
      if (o.activeInHierarchy()) s[at + "look"] = k->skinName() + " " + k->CurrentAnimationName(0);
    }
  }
  // The path is made of names, so siblings need different names to get lines of their own.
  for (const engine::GameObject* child : o.children()) DescribeTree(s, *child, path + "/" + child->name(), false);
}

// Covers what all enemy kinds share. The kinds with state of their own call this first and then
// add their lines to the same map.
void DescribeEnemy(State& s, const EnemyBase& e) {
  s["speed"] = Text(e.speed);
  s["health"] = Text(e.health);
  s["attack"] = Text(e.attack);
  s["shotDamage"] = Text(e.shotDamage);
  s["sliver"] = Text(e.sliver);
  s["gold"] = Text(e.gold);
  s["crystal"] = Text(e.crystal);
  s["isStealth"] = Text(e.isStealth);
  s["isBoss"] = Text(e.isBoss);
  s["isExplosive"] = Text(e.isExplosive);
  s["merge"] = Text(e.merge);
  s["isDie"] = Text(e.isDie);
  s["isStunned"] = Text(e.isStunned);
  s["isTouchTower"] = Text(e.isTouchTower);
  s["idEnemy"] = e.idEnemy;
  s["healthMax"] = Text(e.healthMax);
  s["speedStart"] = Text(e.speedStart);
  s["maxSize"] = Text(e.maxSize);
  s["spawnHealth"] = Text(e.spawnHealth);
  // Only whether a target is set is recorded, not which one.
  s["has target"] = Text(e.target() != nullptr);
  if (const SetSpineEnemy* look = e.look()) s["look"] = Text(look->index) + " " + look->_data.nameSpine;
}

// Each effect here belongs to one shot. A stun or a bounce that outlived the trip through the pool
// would be given to the next shot for free.
void DescribeShot(State& s, const BulletBase& b) {
  s["speed"] = Text(b.speed);
  s["damage"] = Text(b.damage);
  s["isCritical"] = Text(b.isCritical);
  s["isStun"] = Text(b.isStun);
  s["timeStun"] = Text(b.timeStun);
  s["isKnockback"] = Text(b.isKnockback);
  s["isDeadhit"] = Text(b.isDeadhit);
  s["bounceShot"] = Text(b.bounceShot);
}

// A template, so Bomb and FrozenBomb both fit by their member names alone. The rest position and
// angle go into one line, and the centre counts only as set or unset.
template <class B>
void DescribePlaced(State& s, const B& b) {
  s["damage"] = Text(b.damage);
  s["isExplosive"] = Text(b.isExplosive);
  s["rotationRadius"] = Text(b.rotationRadius);
  s["rest"] = Text(b.posX) + "," + Text(b.posY) + "," + Text(b.angle);
  s["areaStart"] = Text(b.areaStart);
  s["size"] = Text(b.size);
  s["has centre"] = Text(b.centerPoint.Get() != nullptr);
}

// The fixture holds the lives and the table that assigns them. Its constructor runs before the
// test body, so the changed stats and wave rows are in place when Start() is called.
class PoolReuseTest : public BattleTest {
protected:
  PoolReuseTest() {
    SetStat(GameStats::Attack_Speed, 0);  // the fortress holds its fire
    SetStat(GameStats::Health, 1e7f);     // and stands: a fall would pause the battle behind its offer
    for (int r = 0; r < 50; ++r) WaveRow(1, r)["waveTime"] = 1000;
  }

  // The kind every enemy's life sets up: a boss on skeleton 1 with rewards and a bar placed for "B".
  static DataEnemyElement LifeKind(PrefabGame type) {
    // The figures are all non-zero, so one left behind cannot pass for a cleared field. Health 40
    // is also what the check after reuse counts from: a shot of 1 must leave 39.
    DataEnemyElement k;
    k.type = type;
    k.health = 40;
    k.speed = 0.4f;
    k.attack = 3;
    k.shotDamage = 4;
    k.sliver = 7;
    k.gold = 5;
    k.crystal = 2;
    k.nameSpine = "Boss_3";
    k.indexSpine = 1;
    return k;
  }
  // A fortress shot touching `e` now; its effects as given.
  void Shoot(EnemyBase& e, float damage, bool stun = false) {
    // The shot is a real pooled one, but the touch is reported by hand, so the hit lands during
    // this call and does not wait for a physics step.
    BulletBase* b = gm->Pooler().Spawn(*gp->prefabBullet["Skin_Tower_1_lv1"]);
    b->damage = damage;
    if (stun) b->SetupStun(0.5f);
    b->transform().SetPosition(e.transform().position());
    e.OnTriggerEnter(b->gameObject());
  }
  engine::GameObject& Ring(BattleTag tag) {
    for (engine::GameObject* r : objects.root->children()) {
      if (r->CompareTag(TagText(tag))) return *r;
    }
    // A function that returns a value cannot use the fatal assertions, so the failure is recorded
    // and the scene root stands in to keep the reference valid.
    ADD_FAILURE() << "no object tagged " << TagText(tag);
    return *objects.root;
  }
  // What every enemy lives through: set up and sent, turned, hit and stunned, frozen.
  void EnemyLife(EnemyBase& e) {
    // The part of the life that all enemies share. It leaves the enemy out on the field; the
    // kind's entry in Kinds() adds its own events and then ends it. Every enemy template needs a
    // look, as it is used here without a check.
    const DataEnemyElement k = LifeKind(PrefabGame::Enemy);
    e.look()->SetSpine(k);
    e.SetupStats(k, true, 2);
    e.MoveEnemy(gp->fortress.Get());
    gp->RotateFocusFortress(e);
    e.RotateFocusFortress(true);
    Shoot(e, 5, true);
    e.SnowFx();
    // Only 0.1 s passes, so what the calls above have started can still be under way when the
    // enemy goes back to its pool.
    Seconds(0.1);
  }

  // The test calls these in order: `live` on the new copy, `fields` for both descriptions, and
  // `works` last. `works` may be empty where the comparison is enough.
  struct Kind {
    std::function<void(PoolReuseTest&, PoolObject&)> live;    // changes its state, ends back in the pool
    std::function<void(State&, const PoolObject&)> fields;   // the behaviour's own fields
    std::function<void(PoolReuseTest&, PoolObject&)> works;  // after reuse: it plays as a new one would
  };
  // A static member, so that the lambdas in the table may use the fixture's protected helpers
  // through the reference they are given.
  static const std::map<std::type_index, Kind>& Kinds();
};

// An unchecked cast. It holds because a template's entry is looked up by its exact type before any
// of that entry's functions run.
template <class T>
const T& As(const PoolObject& p) {
  return static_cast<const T&>(p);
}

// The key is the exact dynamic type, so a derived class needs its own entry: EnemyStealth is not
// found under EnemyBase. The lambdas get the fixture as an argument because the table is built
// once and outlives any single fixture object.
const std::map<std::type_index, PoolReuseTest::Kind>& PoolReuseTest::Kinds() {
  using T = PoolReuseTest;
  auto enemyFields = [](State& s, const PoolObject& p) { DescribeEnemy(s, As<EnemyBase>(p)); };
  // An enemy cleared from the field (the revival's CleanEnemy) after its own life.
  auto cleared = [](std::function<void(T&, EnemyBase&)> own) {
    // `own` is captured by copy, since the parameter is gone by the time the life is run. An empty
    // one means that the shared life is all there is.
    return [own](T& t, PoolObject& p) {
      auto& e = static_cast<EnemyBase&>(p);
      t.EnemyLife(e);
      if (own) own(t, e);
      e.Die();
    };
  };
  // An enemy killed by a shot after its own life.
  auto killed = [](std::function<void(T&, EnemyBase&)> own) {
    return [own](T& t, PoolObject& p) {
      auto& e = static_cast<EnemyBase&>(p);
      t.EnemyLife(e);
      if (own) own(t, e);
      // A damage of 1e6 is far beyond the health of 40. The 0.3 s after it give the death time to
      // put the enemy back, which the test asserts as soon as the life returns.
      t.Shoot(e, 1e6f);
      t.Seconds(0.3);
    };
  };
  // After reuse a shot that does not kill takes its damage off (one stuck unseen or shielded takes none).
  auto hittable = [](T& t, PoolObject& p) {
    // The enemy is set up afresh, this time with false and 1 where its life had true and 2, and is
    // sent on its way before the hit: 40 - 1 = 39.
    auto& e = static_cast<EnemyBase&>(p);
    e.SetupStats(LifeKind(PrefabGame::Enemy), false, 1);
    e.MoveEnemy(t.gp->fortress.Get());
    t.Shoot(e, 1);
    EXPECT_FLOAT_EQ(e.health, 39) << e.poolingKey;
  };
  const Kind bomb{[](T& t, PoolObject& p) {
                    auto& b = static_cast<Bomb&>(p);
                    // Bomb and PoisonBomb share this entry. The dynamic type decides which counter
                    // goes up and which flag MoveBomb gets.
                    const bool poison = typeid(b) == typeid(PoisonBomb);
                    (poison ? t.gp->countPoisonBomb : t.gp->countBomb) += 1;  // as the controller counts it
                    b.centerPoint = t.gp->fortress;
                    b.damage = 4;
                    b.area = 30;
                    b.MoveBomb(40, poison);
                    // Stopping after 0.1 s makes the blast and the removal meet a bomb that is
                    // still being placed.
                    t.Seconds(0.1);
                    b.Explosive();
                    b.DestroyBomb();
                    t.Seconds(0.4);  // spent, back in the pool while its placement still runs
                  },
                  [](State& s, const PoolObject& p) {
                    DescribePlaced(s, As<Bomb>(p));
                    s["area"] = Text(As<Bomb>(p).area);
                  },
                  [](T& t, PoolObject& p) {
                    // MoveBomb is not called this time, so nothing should move the bomb during the
                    // second that follows. A placement left from the first life would pull it off
                    // (1, 1, 0).
                    p.transform().SetPosition({1, 1, 0});
                    t.Seconds(1);
                    EXPECT_EQ(p.transform().position(), engine::Vec3(1, 1, 0)) << "the old placement moved it";
                  }};
  // Some enemy kinds end by a kill and others by a clear, so between them both ways back to the
  // pool are used.
  static const std::map<std::type_index, Kind> kinds{
      {typeid(EnemyBase), {killed(nullptr), enemyFields, hittable}},
      {typeid(EnemyStealth), {cleared(nullptr), enemyFields, hittable}},
      {typeid(EnemyToxic), {killed([](T& t, EnemyBase& e) { e.OnTriggerEnter(*t.gp->fortress.Get()); }), enemyFields,
                            hittable}},
      {typeid(EnemyMerge), {killed([](T&, EnemyBase& e) { e.merge = 1; }), enemyFields, hittable}},
      {typeid(EnemyArcher),
       {cleared([](T& t, EnemyBase& e) {
          // The ring's touch is reported by hand, and the 0.5 s after it let the firing state move
          // away from its starting values.
          e.OnTriggerEnter(t.Ring(BattleTag::FiringZone));
          t.Seconds(0.5);
        }),
        [](State& s, const PoolObject& p) {
          DescribeEnemy(s, As<EnemyBase>(p));
          s["fireTimer"] = Text(As<EnemyArcher>(p).fireTimer);
          s["fireRate"] = Text(As<EnemyArcher>(p).fireRate);
          s["isShot"] = Text(As<EnemyArcher>(p).isShot);
        },
        hittable}},
      {typeid(EnemyShield),
       {cleared([](T& t, EnemyBase& e) { e.OnTriggerEnter(t.Ring(BattleTag::MaxShield)); }),
        [](State& s, const PoolObject& p) {
          DescribeEnemy(s, As<EnemyBase>(p));
          // The life touches the shield ring and is cleared with no time in between, so these are
          // read back from a shield that had only just been triggered.
          s["timeShield"] = Text(As<EnemyShield>(p).timeShield);
          s["timeRun"] = Text(As<EnemyShield>(p).timeRun);
          s["isShield"] = Text(As<EnemyShield>(p).isShield);
          s["isLoop"] = Text(As<EnemyShield>(p).isLoop);
        },
        hittable}},
      {typeid(EnemyTeleport),
       {cleared([](T& t, EnemyBase& e) {
          // The test placed the enemy at x = 2.5. Crossing to the other side makes the jump turn
          // it, and the rotation and scale lines then show whether the turn was undone.
          e.transform().SetPosition({-2.5f, 0.5f, 0});
          t.Shoot(e, 1);  // jumps, turning to face left
          e.OnTriggerEnter(*t.gp->fortress.Get());
        }),
        [](State& s, const PoolObject& p) {
          DescribeEnemy(s, As<EnemyBase>(p));
          s["jump"] = Text(As<EnemyTeleport>(p).posX) + "," + Text(As<EnemyTeleport>(p).posY);
          s["isTeleport"] = Text(As<EnemyTeleport>(p).isTeleport);
        },
        hittable}},
      {typeid(EnemyExplosive),
       {cleared([](T& t, EnemyBase& e) {
          e.DieEnemy();  // its blast starts; cleared before it ends
          t.Seconds(0.1);
        }),
        [](State& s, const PoolObject& p) {
          DescribeEnemy(s, As<EnemyBase>(p));
          s["areaStart"] = Text(As<EnemyExplosive>(p).areaStart);
        },
        [](T& t, PoolObject& p) {
          // The first life cut the blast off after 0.1 s. Here it gets 0.3 s and must reach the
          // death, which a blast state left over from before could prevent.
          auto& e = static_cast<EnemyBase&>(p);
          e.MoveEnemy(t.gp->fortress.Get());
          e.DieEnemy();  // a new blast, then the death
          t.Seconds(0.3);
          EXPECT_TRUE(e.isDie);
        }}},
      {typeid(EnemyApparate),
       {cleared([](T& t, EnemyBase& e) {
          e.OnTriggerEnter(t.Ring(BattleTag::FiringZone));
          t.Seconds(0.3);  // moving unseen, faded
          // Checks that the life really got into the unseen state. Without that, coming back clean
          // would prove nothing about it.
          EXPECT_TRUE(As<EnemyApparate>(e).isApparate);
        }),
        [](State& s, const PoolObject& p) {
          DescribeEnemy(s, As<EnemyBase>(p));
          const auto& a = As<EnemyApparate>(p);
          s["isStop"] = Text(a.isStop);
          s["isApparate"] = Text(a.isApparate);
          s["apparated"] = Text(a.apparated);
          s["zigzag"] = Text(a.equidistantPoints[1]) + " " + Text(a.equidistantPoints[3]);
        },
        hittable}},
      {typeid(BulletBase),
       {[](T& t, PoolObject& p) {
          // One entry for 34 of the 55 templates: the archers' shot and the 33 tower shots. Every
          // effect is switched on before the flight, and the touch of the range ring ends it.
          auto& b = static_cast<BulletBase&>(p);
          b.SetupBullet(9, true);
          b.SetupStun(2);
          b.SetupKnockBack();
          b.SetupDeadhit();
          b.SetupBounceShot(2, 50);
          b.MoveBullet({3, 3, 0});
          t.Seconds(0.1);
          b.OnTriggerEnter(t.Ring(BattleTag::RangeBullet));
        },
        [](State& s, const PoolObject& p) { DescribeShot(s, As<BulletBase>(p)); }, nullptr}},
      {typeid(Bomb), bomb},
      {typeid(PoisonBomb), bomb},
      {typeid(FrozenBomb),
       {[](T& t, PoolObject& p) {
          // FrozenBomb is cast and described as itself, with `slow` and `time` in place of `area`,
          // but it is cut short in mid-placement just as the other bombs are.
          auto& b = static_cast<FrozenBomb&>(p);
          t.gp->countFrozen += 1;
          b.centerPoint = t.gp->fortress;
          b.damage = 2;
          b.slow = 30;
          b.time = 0.3f;
          b.MoveBomb(40);
          t.Seconds(0.1);
          b.Explosive();
          b.DestroyBomb();
          t.Seconds(0.4);
        },
        [](State& s, const PoolObject& p) {
          DescribePlaced(s, As<FrozenBomb>(p));
          s["slow"] = Text(As<FrozenBomb>(p).slow);
          s["time"] = Text(As<FrozenBomb>(p).time);
        },
        nullptr}},
      {typeid(SateLlite),
       {[](T& t, PoolObject& p) {
          auto& s = static_cast<SateLlite&>(p);
          s.centerPoint = t.gp->fortress;
          s.SetupDrone(5, 1.5f);
          t.Seconds(0.5);  // placed, the drone on its way out
          // Taken back by hand while the drone is still moving, so the reuse has to cope with a
          // move that never finished.
          t.gm->Pooler().Despawn(s);
        },
        [](State& s, const PoolObject& p) {
          const auto& o = As<SateLlite>(p);
          s["speed"] = Text(o.speed);
          s["rotationRadius"] = Text(o.rotationRadius);
          s["rest"] = Text(o.posX) + "," + Text(o.posY) + "," + Text(o.angle);
          s["size"] = Text(o.size);
          s["isChage"] = Text(o.isChage);
          s["orbit"] = Text(o.orbiting) + " " + Text(o.orbitAngle);
          s["has centre"] = Text(o.centerPoint.Get() != nullptr);
          if (const DroneController* d = o.drone.Get()) s["drone"] = Text(d->damage) + "," + Text(d->timeStun);
        },
        [](T& t, PoolObject& p) {
          auto& s = static_cast<SateLlite&>(p);
          // The centre is the caller's to give, so it is set again after the reuse. The 1.5 s are
          // three times what the first life had, enough for the placing to end and the orbit to
          // start.
          s.centerPoint = t.gp->fortress;
          t.Seconds(1.5);
          EXPECT_TRUE(s.orbiting) << "a reused satellite is placed and orbits";
          const engine::Vec3 drone = s.drone->transform().position();
          // The length is measured from the world origin, so this check relies on the fortress
          // standing there.
          EXPECT_NEAR(drone.xy().Length(), s.rotationRadius, 0.05f);
        }}},
      {typeid(TextDamage),
       {[](T& t, PoolObject& p) {
          auto& text = static_cast<TextDamage&>(p);
          text.InitText("-123");
          text.DojumpText({1, 1}, engine::Curve::Linear01());
          t.Seconds(1.1);  // the jump ends in the pool
        },
        [](State&, const PoolObject&) {}, nullptr}},
      {typeid(PoolObject),  // the HUD's death mark
       {[](T& t, PoolObject& p) {
          p.transform().SetPosition({1, 2, 0});
          // The root's rotation is part of the description although its position is not, so this
          // angle has to be gone on the reused mark.
          p.transform().SetLocalEulerAngles({0, 0, 135});
          t.gm->Pooler().Despawn(p);
        },
        [](State&, const PoolObject&) {}, nullptr}},
      {typeid(RewardGame),
       {[](T& t, PoolObject& p) {
          static_cast<RewardGame&>(p).Init(static_cast<int>(TypeItem::STONE), 42);
          t.gm->Pooler().Despawn(p);
        },
        [](State& s, const PoolObject& p) {
          const auto& r = As<RewardGame>(p);
          s["kind"] = Text(r.kind) + " " + Text(r.value);
          // A reward without an icon gives an empty text here, so a missing icon is compared like
          // any other value.
          s["icon"] = r.icon ? r.icon->sprite : "";
        },
        nullptr}},
  };
  return kinds;
}

// For each template it describes a new copy, runs its life, spawns again and compares the two
// descriptions, then lets the reused copy play where its kind has a check for that.
TEST_F(PoolReuseTest, EveryPooledTemplateComesBackLikeANewCopy) {
  Start();
  // The spawner is stopped before the enemies already out are removed, so that no new one joins
  // the field while the lives run.
  gp->_ieEnemy.Stop();
  for (auto& ref : gp->listEnemy) {
    if (EnemyBase* e = ref.Get()) e->Die();
  }
  // The templates are collected before anything is spawned, because the spawns below add objects
  // to the runtime whose roots are walked here.
  std::vector<PoolObject*> templates;
  for (engine::GameObject* root : rt->roots()) {
    if (!root->isTemplate()) continue;
    if (auto* p = root->GetComponent<PoolObject>()) templates.push_back(p);
  }
  // 9 enemy kinds, the archers' shot, 3 tiers of 11 tower shots, 3 bombs, the satellite, 6 texts, the
  // death mark and the reward icon.
  ASSERT_EQ(templates.size(), 55u);

  for (PoolObject* tpl : templates) {
    const std::string key = tpl->poolingKey;
    SCOPED_TRACE(key);
    auto kind = Kinds().find(typeid(*tpl));
    ASSERT_NE(kind, Kinds().end()) << "no life for the pooled template '" << key << "'";
    gm->Pooler().CleanDict();  // what other lives left idle does not count: the first copy is new

    // The object count must grow, which proves that this copy was made now. A reused one would be
    // a false standard to compare with.
    const size_t before = rt->ObjectCount();
    PoolObject* copy = gm->Pooler().Spawn(*tpl);
    ASSERT_GT(rt->ObjectCount(), before);
    auto describe = [&](const PoolObject& p) {
      State s;
      DescribeTree(s, p.gameObject(), key, true);
      kind->second.fields(s, p);
      return s;
    };
    // Described before the caller's placing below, so that the parent and scale set there are not
    // taken for the state of a new copy.
    const State fresh = describe(*copy);
    // As a caller places it, then its life.
    copy->gameObject().SetParent(gp->parent.Get(), false);
    // The root's scale is compared too, so a template with another scale must get it back on
    // reuse.
    copy->transform().SetLocalScale(1);
    copy->transform().SetPosition({2.5f, 0, 0});
    kind->second.live(*this, *copy);
    ASSERT_FALSE(copy->gameObject().activeSelf()) << "its life ends in the pool";

    PoolObject* again = gm->Pooler().Spawn(*tpl);
    // Fatal, because a different object would say nothing about how this one was restored.
    ASSERT_EQ(again, copy) << "the idle copy is reused";
    const State reused = describe(*again);
    // The comparison runs both ways: this loop finds fields that changed or vanished, and the next
    // one finds fields that only the reused copy has.
    for (const auto& [field, value] : fresh) {
      auto it = reused.find(field);
      EXPECT_TRUE(it != reused.end() && it->second == value)
          << field << ": new '" << value << "', reused '" << (it == reused.end() ? "(none)" : it->second) << "'";
    }
    for (const auto& [field, value] : reused) {
      EXPECT_TRUE(fresh.contains(field)) << field << " only on the reused copy: '" << value << "'";
    }
    // Runs after both descriptions are compared, since playing changes the state again. The copy
    // is placed anew because a spawn does not stand in for the caller's placing.
    if (kind->second.works) {
      again->gameObject().SetParent(gp->parent.Get(), false);
      again->transform().SetPosition({2.5f, 0, 0});
      kind->second.works(*this, *again);
    }
  }
}

}  // namespace
}  // namespace idlefort::test
