// The trigger world side by side with Box2D 2.4 on a late-wave battlefield.
//
// Scene (the same in both worlds, from the same seed): a static fortress circle (radius 0.6) at the
// origin; N enemies (circles of radius 0.15) at random angles and distances 0.75-6.5, walking to the
// origin at 0.6-1.0 units/s and stopping when they touch the fortress, so they pile up around it;
// N/2 shots (circles of radius 0.06) starting at the fortress and flying at 9 units/s toward random
// enemies. A shot that touches an enemy is used up (hidden; a second enemy it touched in the same step
// does not get it) and is fired again from the fortress at the next step; so is one that crosses the
// boundary frame (14 × 14). Everything is a trigger; enemies ignore enemies, shots ignore shots and the
// fortress, and only shots meet the frame.
//
// BM_TriggerWorld / BM_Box2DWorld: the enemies never die, so by the end of the run most of them stand
// in one ring around the fortress, piled dozens deep (at N = 5,000 a shot reaching the ring overlaps
// some 260 enemies at once). BM_TriggerWorldWave / BM_Box2DWorldWave: the same, but the fifth hit kills
// an enemy, which is hidden and, at the next step, sent again from a random point 6-6.5 units out, as
// a wave goes on; the fortress keeps the crowd thin, as in a battle it is winning.
//
// One timed step = the world's step (moving bodies, finding contacts), handing the contacts to the game
// logic (stop the enemy, use up the shot) and re-firing the used shots. Each step is timed on its own;
// the counters give the median and spread in milliseconds. Box2D at N = 5,000 runs only a few steps
// (each takes seconds); its ratio is taken over the same first steps of our run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeRingCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

#ifdef IDLEFORT_HAVE_BOX2D
#include <box2d/box2d.h>
#endif

namespace {

constexpr float kFortressRadius = 0.6f, kEnemyRadius = 0.15f, kShotRadius = 0.06f;
constexpr float kShotSpeed = 9.0f, kFrame = 14.0f;
constexpr int kWaveHitsToKill = 5;  // the wave variant; the piling scene's enemies never die
constexpr double kStep = 1.0 / 60;
constexpr int kSteps = 300;  // 5 s of game time per run

struct EnemyStart {
  float x, y, vx, vy;
};

EnemyStart Spawn(std::mt19937& rng, float nearest, float farthest) {
  std::uniform_real_distribution<float> angle(0, 6.2831853f), dist(nearest, farthest), speed(0.6f, 1.0f);
  const float a = angle(rng), d = dist(rng), s = speed(rng);
  return {d * std::cos(a), d * std::sin(a), -s * std::cos(a), -s * std::sin(a)};
}

// The starting field, identical for both worlds.
std::vector<EnemyStart> MakeEnemies(int n, uint32_t seed) {
  std::mt19937 rng(seed);
  std::vector<EnemyStart> out;
  for (int i = 0; i < n; ++i) out.push_back(Spawn(rng, kFortressRadius + kEnemyRadius, 6.5f));
  return out;
}

struct Samples {
  std::vector<double> ms;
  double Quantile(double q, size_t count) const {
    std::vector<double> v(ms.begin(), ms.begin() + static_cast<std::ptrdiff_t>(std::min(count, ms.size())));
    if (v.empty()) return 0;
    auto it = v.begin() + static_cast<std::ptrdiff_t>(q * static_cast<double>(v.size() - 1));
    std::nth_element(v.begin(), it, v.end());
    return *it;
  }
};

// Our per-step samples by scene (hits to kill) and N, for the ratio reported by the Box2D run.
std::map<std::pair<int, int>, Samples>& OurRuns() {
  static std::map<std::pair<int, int>, Samples> runs;
  return runs;
}

void Report(benchmark::State& state, const Samples& s, double begins, double tests) {
  const size_t n = s.ms.size();
  state.counters["median_ms"] = s.Quantile(0.5, n);
  state.counters["p10_ms"] = s.Quantile(0.1, n);
  state.counters["p90_ms"] = s.Quantile(0.9, n);
  state.counters["begun_per_step"] = begins / static_cast<double>(std::max<size_t>(n, 1));
  if (tests > 0) state.counters["shape_tests_per_step"] = tests / static_cast<double>(std::max<size_t>(n, 1));
}

double Millis(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// --- our trigger world ----------------------------------------------------------------------------------

enum Layer { kFortressLayer = 1, kEnemyLayer = 2, kShotLayer = 3, kFrameLayer = 4 };

struct OurScene;

class Enemy : public engine::Cloneable<Enemy> {
public:
  OurScene* scene = nullptr;
  engine::Rigidbody2D* body = nullptr;
  int hits = 0;
  void OnTriggerEnter(engine::GameObject& other) override;
};

class Shot : public engine::Cloneable<Shot> {
public:
  OurScene* scene = nullptr;
  void OnTriggerEnter(engine::GameObject& other) override;
};

struct OurScene {
  int hitsToKill = 0;  // 0: never
  std::vector<engine::GameObject*> enemies, shots, used, dead;
  std::mt19937 rng{99}, spawnRng{77};
  void UseUp(engine::GameObject& shot) {
    shot.SetActive(false);
    used.push_back(&shot);
  }
  void Respawn(engine::GameObject& enemy) {
    const EnemyStart e = Spawn(spawnRng, 6.0f, 6.5f);
    enemy.SetActive(true);
    enemy.transform().SetPosition({e.x, e.y, 0});
    enemy.GetComponent<engine::Rigidbody2D>()->SetVelocity({e.vx, e.vy});
  }
  void Fire(engine::GameObject& shot) {
    shot.SetActive(true);
    shot.transform().SetPosition({0, 0, 0});
    const engine::Vec2 target =
        enemies[std::uniform_int_distribution<size_t>(0, enemies.size() - 1)(rng)]->transform().position().xy();
    shot.GetComponent<engine::Rigidbody2D>()->SetVelocity(target.Normalized() * kShotSpeed);
  }
};

void Enemy::OnTriggerEnter(engine::GameObject& other) {
  if (other.CompareTag("Fortress")) {
    body->SetVelocity({});
  } else if (other.CompareTag("Bullet")) {
    scene->UseUp(other);
    if (scene->hitsToKill > 0 && ++hits >= scene->hitsToKill) {
      hits = 0;
      gameObject().SetActive(false);
      scene->dead.push_back(&gameObject());
    }
  }
}

void Shot::OnTriggerEnter(engine::GameObject& other) {
  if (other.CompareTag("RangeBullet")) scene->UseUp(gameObject());
}

void RunTriggerWorld(benchmark::State& state, int hitsToKill) {
  const int n = static_cast<int>(state.range(0));
  engine::Runtime rt(1);
  rt.AddModule(std::make_unique<engine::PhysicsWorld>());
  auto& world = *rt.GetModule<engine::PhysicsWorld>();
  world.SetLayerCollision(kEnemyLayer, kEnemyLayer, false);
  world.SetLayerCollision(kShotLayer, kShotLayer, false);
  world.SetLayerCollision(kShotLayer, kFortressLayer, false);
  world.SetLayerCollision(kEnemyLayer, kFrameLayer, false);

  OurScene scene;
  scene.hitsToKill = hitsToKill;
  auto& fortress = rt.CreateObject("fortress");
  fortress.SetTag("Fortress");
  fortress.SetLayer(kFortressLayer);
  fortress.AddComponent<engine::CircleCollider2D>(kFortressRadius).SetTrigger(true);
  auto& frame = rt.CreateObject("frame");
  frame.SetTag("RangeBullet");
  frame.SetLayer(kFrameLayer);
  auto& ring = frame.AddComponent<engine::EdgeRingCollider2D>();
  ring.SetRectangle(kFrame, kFrame);
  ring.SetTrigger(true);
  for (const EnemyStart& e : MakeEnemies(n, 1234)) {
    auto& o = rt.CreateObject("enemy");
    o.SetTag("Enemy");
    o.SetLayer(kEnemyLayer);
    o.transform().SetPosition({e.x, e.y, 0});
    auto& enemy = o.AddComponent<Enemy>();
    enemy.scene = &scene;
    enemy.body = &o.AddComponent<engine::Rigidbody2D>();
    enemy.body->SetVelocity({e.vx, e.vy});
    o.AddComponent<engine::CircleCollider2D>(kEnemyRadius).SetTrigger(true);
    scene.enemies.push_back(&o);
  }
  for (int i = 0; i < n / 2; ++i) {
    auto& o = rt.CreateObject("shot");
    o.SetTag("Bullet");
    o.SetLayer(kShotLayer);
    o.AddComponent<Shot>().scene = &scene;
    o.AddComponent<engine::Rigidbody2D>();
    o.AddComponent<engine::CircleCollider2D>(kShotRadius).SetTrigger(true);
    scene.shots.push_back(&o);
    scene.Fire(o);
  }

  Samples samples;
  double begins = 0, tests = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    std::vector<engine::GameObject*> refire, respawn;
    refire.swap(scene.used);
    respawn.swap(scene.dead);
    for (engine::GameObject* e : respawn) scene.Respawn(*e);
    for (engine::GameObject* s : refire) scene.Fire(*s);
    world.Simulate(kStep);
    const auto t1 = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    samples.ms.push_back(Millis(t1 - t0));
    begins += world.lastStep().begins + world.lastStep().dropped;  // found, as Box2D reports them
    tests += world.lastStep().shapeTests;
  }
  Report(state, samples, begins, tests);
  int piled = 0;
  for (engine::GameObject* e : scene.enemies) {
    piled += e->activeInHierarchy() && e->GetComponent<engine::Rigidbody2D>()->velocity() == engine::Vec2{};
  }
  state.counters["piled"] = piled;  // enemies standing at the fortress at the end
  OurRuns()[{hitsToKill, n}] = samples;
}

void BM_TriggerWorld(benchmark::State& state) { RunTriggerWorld(state, 0); }
void BM_TriggerWorldWave(benchmark::State& state) { RunTriggerWorld(state, kWaveHitsToKill); }
BENCHMARK(BM_TriggerWorld)->Arg(200)->Arg(1000)->Arg(5000)->Iterations(kSteps)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TriggerWorldWave)->Arg(200)->Arg(1000)->Arg(5000)->Iterations(kSteps)->UseManualTime()->Unit(benchmark::kMillisecond);

// --- Box2D ----------------------------------------------------------------------------------------------

#ifdef IDLEFORT_HAVE_BOX2D

enum Kind : uintptr_t { kFortressKind = 1, kEnemyKind = 2, kShotKind = 3, kFrameKind = 4 };
constexpr uint16 kFortressBit = 1, kEnemyBit = 2, kShotBit = 4, kFrameBit = 8;

struct Box2DScene : b2ContactListener {
  int hitsToKill = 0;
  std::vector<b2Body*> enemies, shots;
  std::vector<std::pair<b2Body*, b2Body*>> begun;  // (first, second) as reported
  std::vector<b2Body*> used, dead;
  std::vector<char> isUsed, isDead;
  std::vector<int> hits;
  std::mt19937 rng{99}, spawnRng{77};
  size_t beginCount = 0;

  static uintptr_t KindOf(b2Fixture* f) { return f->GetUserData().pointer; }
  void BeginContact(b2Contact* c) override {
    begun.emplace_back(c->GetFixtureA()->GetBody(), c->GetFixtureB()->GetBody());
    ++beginCount;
  }
  // The game's side of the contacts, after the step (Box2D forbids changing bodies inside the step).
  void Apply() {
    for (auto [a, b] : begun) {
      uintptr_t ka = KindOf(a->GetFixtureList()), kb = KindOf(b->GetFixtureList());
      if (ka > kb) {
        std::swap(a, b);
        std::swap(ka, kb);
      }
      if (ka == kFortressKind && kb == kEnemyKind) {
        b->SetLinearVelocity({0, 0});
      } else if (ka == kEnemyKind && kb == kShotKind) {
        const size_t e = static_cast<size_t>(a->GetUserData().pointer);
        if (isDead[e] || isUsed[static_cast<size_t>(b->GetUserData().pointer)]) continue;
        UseUp(b);
        if (hitsToKill > 0 && ++hits[e] >= hitsToKill) {
          hits[e] = 0;
          isDead[e] = 1;
          a->SetEnabled(false);
          dead.push_back(a);
        }
      } else if (ka == kShotKind && kb == kFrameKind) {
        UseUp(a);
      }
    }
    begun.clear();
  }
  void UseUp(b2Body* shot) {
    const size_t i = static_cast<size_t>(shot->GetUserData().pointer);
    if (isUsed[i]) return;  // touched two enemies at once: the second does not get it
    isUsed[i] = 1;
    shot->SetEnabled(false);
    used.push_back(shot);
  }
  void Respawn(b2Body* enemy) {
    const EnemyStart e = Spawn(spawnRng, 6.0f, 6.5f);
    isDead[static_cast<size_t>(enemy->GetUserData().pointer)] = 0;
    enemy->SetEnabled(true);
    enemy->SetTransform({e.x, e.y}, 0);
    enemy->SetLinearVelocity({e.vx, e.vy});
  }
  void Fire(b2Body* shot) {
    isUsed[static_cast<size_t>(shot->GetUserData().pointer)] = 0;
    shot->SetEnabled(true);
    shot->SetTransform({0, 0}, 0);
    const b2Vec2 t = enemies[std::uniform_int_distribution<size_t>(0, enemies.size() - 1)(rng)]->GetPosition();
    const float len = t.Length();
    shot->SetLinearVelocity(len > 0 ? b2Vec2(t.x / len * kShotSpeed, t.y / len * kShotSpeed) : b2Vec2(0, 0));
  }
};

b2Fixture* AddCircle(b2Body* body, float r, uintptr_t kind, uint16 category, uint16 mask) {
  b2CircleShape shape;
  shape.m_radius = r;
  b2FixtureDef def;
  def.shape = &shape;
  def.isSensor = true;
  def.density = 1;
  def.filter.categoryBits = category;
  def.filter.maskBits = mask;
  def.userData.pointer = kind;
  return body->CreateFixture(&def);
}

void RunBox2DWorld(benchmark::State& state, int hitsToKill) {
  const int n = static_cast<int>(state.range(0));
  b2World world(b2Vec2(0, 0));
  Box2DScene scene;
  scene.hitsToKill = hitsToKill;
  world.SetContactListener(&scene);

  b2BodyDef fortressDef;
  AddCircle(world.CreateBody(&fortressDef), kFortressRadius, kFortressKind, kFortressBit, kEnemyBit);
  b2BodyDef frameDef;
  b2Body* frameBody = world.CreateBody(&frameDef);
  const float h = kFrame / 2;
  const b2Vec2 corners[4] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
  b2ChainShape chain;
  chain.CreateLoop(corners, 4);
  b2FixtureDef frameFixture;
  frameFixture.shape = &chain;
  frameFixture.isSensor = true;
  frameFixture.filter.categoryBits = kFrameBit;
  frameFixture.filter.maskBits = kShotBit;
  frameFixture.userData.pointer = kFrameKind;
  frameBody->CreateFixture(&frameFixture);

  size_t index = 0;
  for (const EnemyStart& e : MakeEnemies(n, 1234)) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(e.x, e.y);
    def.linearVelocity.Set(e.vx, e.vy);
    def.userData.pointer = index++;
    b2Body* body = world.CreateBody(&def);
    AddCircle(body, kEnemyRadius, kEnemyKind, kEnemyBit, kFortressBit | kShotBit);
    scene.enemies.push_back(body);
  }
  scene.isUsed.assign(static_cast<size_t>(n / 2), 0);
  scene.isDead.assign(static_cast<size_t>(n), 0);
  scene.hits.assign(static_cast<size_t>(n), 0);
  for (int i = 0; i < n / 2; ++i) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.userData.pointer = static_cast<uintptr_t>(i);
    b2Body* body = world.CreateBody(&def);
    AddCircle(body, kShotRadius, kShotKind, kShotBit, kEnemyBit | kFrameBit);
    scene.shots.push_back(body);
    scene.Fire(body);
  }

  Samples samples;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    std::vector<b2Body*> refire, respawn;
    refire.swap(scene.used);
    respawn.swap(scene.dead);
    for (b2Body* e : respawn) scene.Respawn(e);
    for (b2Body* s : refire) scene.Fire(s);
    world.Step(static_cast<float>(kStep), 8, 3);
    scene.Apply();
    const auto t1 = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    samples.ms.push_back(Millis(t1 - t0));
  }
  Report(state, samples, static_cast<double>(scene.beginCount), 0);
  state.counters["contacts"] = world.GetContactCount();  // Box2D keeps one per pair of overlapping bounds
  const auto ours = OurRuns().find({hitsToKill, n});
  if (ours != OurRuns().end()) {
    // Over the same steps of the same scene.
    const size_t steps = samples.ms.size();
    state.counters["ours_median_ms"] = ours->second.Quantile(0.5, steps);
    state.counters["x_slower"] = samples.Quantile(0.5, steps) / std::max(1e-9, ours->second.Quantile(0.5, steps));
  }
}
void BM_Box2DWorld(benchmark::State& state) { RunBox2DWorld(state, 0); }
void BM_Box2DWorldWave(benchmark::State& state) { RunBox2DWorld(state, kWaveHitsToKill); }
// The piling scene costs Box2D up to a second per step at N = 1,000 and far more at 5,000: fewer steps.
BENCHMARK(BM_Box2DWorld)->Arg(200)->Iterations(kSteps)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Box2DWorld)->Arg(1000)->Iterations(kSteps / 3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Box2DWorld)->Arg(5000)->Iterations(8)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Box2DWorldWave)->Arg(200)->Arg(1000)->Arg(5000)->Iterations(kSteps)->UseManualTime()->Unit(benchmark::kMillisecond);

#endif  // IDLEFORT_HAVE_BOX2D

}  // namespace
