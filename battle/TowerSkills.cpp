/*
 * Carries out the tower skills. A cast enters at InitSkill, which sets up the skill's objects,
 * often from the measures in SkillField::Now, and leaves the rest to tweens, routines, ticks or
 * pooled shots. Gold, immortality, freeze and speed change state that belongs to the HUD, the
 * battle or the enemies and undo it when their routine ends; those four keep the routine's handle
 * so that a new cast can stop the old run first. Turrets, arrows and the gun all fire through
 * Shoot.
 */
#include "battle/TowerSkills.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/BattleTags.h"
#include "battle/BattleView.h"
#include "battle/BulletBase.h"
#include "battle/EnemyBase.h"
#include "battle/GamePlay.h"
#include "battle/SkillConst.h"
#include "battle/UIGamePlay.h"
#include "core/KSConst.h"
#include "core/PoolerController.h"
#include "core/Tick.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/TextRenderer.h"
#include "game/GameManager.h"

namespace idlefort {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;

constexpr float kDegrees = 3.14159265f / 180.0f;

void Show(const Ref<GameObject>& o, bool shown) {
  if (GameObject* g = o.Get()) g->SetActive(shown);
}
void ShowAll(const std::vector<Ref<GameObject>>& list, bool shown) {
  for (const auto& o : list) Show(o, shown);
}

// A random point inside the unit circle scaled to length 1; zero when it is (nearly) zero.
Vec2 RandomDirection() {
  float x = 0, y = 0;
  engine::Runtime::Get().random().InsideUnitCircle(x, y);
  const Vec2 v{x, y};
  const float l = v.Length();
  return l <= SkillConst::kMinDirection ? Vec2{} : v / l;
}

// A vector too short to have a direction gives zero instead of a division by almost nothing; a
// target built from it then falls on its starting point.
Vec2 Unit(Vec2 v) {
  const float l = v.Length();
  return l <= SkillConst::kMinDirection ? Vec2{} : v / l;
}

// The tower's own shot, or the designer's, with the skill's damage, launched from `from` toward `to`.
void Shoot(BulletBase* designer, Vec3 from, Vec3 to, float damage, GameObject* parent) {
  GamePlay* gp = GamePlay::Instance();
  BulletBase* prefab = designer;
  if (!prefab && gp) {
    // Without a designer's shot, the key is the tower's skin name followed by its level text. The
    // clamp keeps the index inside the name list: -1 reads the first name, and a number past the
    // end reads the last.
    const size_t t = static_cast<size_t>(std::clamp(gp->indexTower, 0, static_cast<int>(KSConst::LIST_NAMESKIN_TOWER.size()) - 1));
    auto it = gp->prefabBullet.find(std::string(KSConst::LIST_NAMESKIN_TOWER[t]) + gp->stringLevelTower);
    if (it != gp->prefabBullet.end()) prefab = it->second.Get();
  }
  if (!prefab) return;
  BulletBase* shot = GameManager::Instance()->Pooler().Spawn(*prefab);
  BattleView::PlaySound(ESound::BULLET);
  shot->SetupBullet(damage, false);
  // The parent is set before scale and position, so the change of parent cannot disturb them, and
  // the shot already stands at `from` when MoveBullet is called.
  shot->gameObject().SetParent(parent ? parent : (gp ? gp->parent.Get() : nullptr), false);
  shot->transform().SetLocalScale(1);
  shot->transform().SetPosition(from);
  shot->MoveBullet(to);
}

}  // namespace

// Without a battle the defaults stay: S is 10 and R is 0. With an Attack_Range of 40 and S of 10,
// R is 40 × 10 / 100 = 4.
SkillField SkillField::Now() {
  SkillField f;
  if (GamePlay* gp = GamePlay::Instance()) {
    f.C = gp->_center;
    f.S = gp->screenSize;
    f.R = gp->statsGame[GameStats::Attack_Range] * f.S / 100;
  }
  // Computed after S has been replaced, so E follows the real width; the default 10 gives 5.5.
  f.E = f.S * SkillConst::kEdgeShare + SkillConst::kEdgeMargin;
  return f;
}

// --- meteors -----------------------------------------------------------------------------------------

void SkillTowerBasic::OnCloned(const engine::CloneMap& map) {
  // Remaps the four lists alike, so the copy moves its own objects and not those of the skill it
  // was copied from.
  for (auto* list : {&listObject, &meteorite, &hole, &fx})
    for (auto& o : *list) o = map.Map(o);
}

void SkillTowerBasic::InitSkill() {
  // Undoes the last cast: Land hid the meteors and left the craters switched on.
  ShowAll(meteorite, true);
  ShowAll(hole, false);
  const SkillField f = SkillField::Now();
  engine::Random& rng = runtime().random();
  // Start and end points are drawn for all meteors now, because Launch waits between them; the
  // whole shower keeps to the field as it was at the cast. Index i means the same meteor in each
  // list.
  pointStart.clear();
  pointEnd.clear();
  for (size_t i = 0; i < listObject.size(); ++i) {
    pointStart.push_back({f.C.x + rng.Range(-SkillConst::kMeteorSpread, SkillConst::kMeteorSpread), f.C.y + f.E});
    // The distance lies between one and two thirds of the attack radius: with R = 3, from 1 to 2
    // units from the centre.
    pointEnd.push_back(f.C + RandomDirection() * rng.Range(f.R / 3, 2 * f.R / 3));
  }
  StartRoutine(Launch());
}

engine::Routine SkillTowerBasic::Launch() {
  for (size_t i = 0; i < listObject.size(); ++i) {
    if (GameObject* m = listObject[i].Get()) {
      // Moved before it is shown, so the meteor does not flash up where the last cast left it.
      m->transform().SetPosition(pointStart[i]);
      m->SetActive(true);
      engine::tween::Move(*m, pointEnd[i], SkillTower::RealToGame(SkillConst::kFlightRealSeconds))
          .SetEase(curve)
          .OnComplete([self = Ref<SkillTowerBasic>(this), i] {
            // Landing runs as a routine of its own, so a meteor can explode while Launch is still
            // sending the others. The index is captured by value, since the loop has moved on by
            // then.
            if (SkillTowerBasic* s = self.Get()) s->StartRoutine(s->Land(i));
          });
    }
    co_await engine::WaitSeconds(runtime().random().Range(SkillConst::kGapMin, SkillConst::kGapMax));
  }
}

// The explosion covers the change from meteor to crater. Hiding the list object is the last step;
// the crater's own active flag stays on until the next InitSkill clears it.
engine::Routine SkillTowerBasic::Land(size_t i) {
  Show(meteorite[i], false);
  BattleView::ShowEffect(fx[i].Get());
  co_await engine::WaitSeconds(SkillConst::kCraterDelay);
  Show(hole[i], true);
  BattleView::HideEffect(fx[i].Get());
  co_await engine::WaitSeconds(SkillConst::kCraterSeconds);
  Show(listObject[i], false);
}

// --- turrets -----------------------------------------------------------------------------------------

void ItemSkillBrain::OnCloned(const engine::CloneMap& map) {
  prefabBullet = map.Map(prefabBullet);
  parent = map.Map(parent);
  center = map.Map(center);
}

void ItemSkillBrain::Update() {
  fireTimer += static_cast<float>(engine::Time::deltaTime());
  if (fireTimer <= fireRate) return;
  GameObject* c = center.Get();
  auto* world = runtime().GetModule<engine::PhysicsWorld>();
  if (!c || !world) return;
  const Vec2 at = c->transform().position().xy();
  // While nearest is null the first fitting enemy is taken whatever its distance, so the starting
  // value of best does not matter.
  EnemyBase* nearest = nullptr;
  float best = 0;
  for (engine::Collider2D* col : world->OverlapCircleAll(at, SkillConst::kTurretReach, TagText(BattleTag::Enemy))) {
    GameObject& o = col->gameObject();
    auto* e = o.GetComponent<EnemyBase>();
    if (!e || e->isStealth || !o.activeInHierarchy()) continue;
    // Squared distances rank the same as real ones, 9 before 16 as 3 before 4, and save the square
    // root.
    const float d2 = (o.transform().position().xy() - at).SqrLength();
    if (!nearest || d2 < best) {
      nearest = e;
      best = d2;
    }
  }
  // No enemy in reach: the timer runs on, and the next one to come is shot at once.
  if (!nearest) return;
  Shoot(prefabBullet.Get(), c->transform().position(), nearest->transform().position(), SkillConst::kTurretDamage,
        parent.Get());
  shots += 1;
  // Set to zero, not reduced by fireRate: time beyond the interval is dropped, so a long frame or
  // an idle spell does not lead to a string of catch-up shots.
  fireTimer = 0;
}

void SkillTowerBrain::OnCloned(const engine::CloneMap& map) {
  for (auto& o : listObject) o = map.Map(o);
}

void SkillTowerBrain::OnCreate() {
  // The listener is added once and stays for the life of the skill; isOff makes the ticks between
  // casts do nothing.
  Tick::TICK_UPDATE_TIME_SCALE().AddListener(gameObject(), [self = Ref<SkillTowerBrain>(this)] {
    if (SkillTowerBrain* s = self.Get()) s->CheckTime();
  });
}

// A cast while the turrets still stand starts their full time again, as the tick count goes back
// to zero.
void SkillTowerBrain::InitSkill() {
  timeSkill = SkillConst::kTurretTicks;
  timeCoolDown = 0;
  isOff = false;
  ShowAll(listObject, true);
  SetupPosision();
}

void SkillTowerBrain::SetupPosision() {
  const SkillField f = SkillField::Now();
  GamePlay* gp = GamePlay::Instance();
  // The same product as the attack radius but with its own divisor, so the turrets' distance grows
  // with the range. An angle of 90 gives the direction (0, 1) and puts a turret straight above the
  // centre.
  const float d = (gp ? gp->statsGame[GameStats::Attack_Range] : 0) * f.S / SkillConst::kTurretDistanceDivisor;
  // Stops at the shorter list; a turret without an angle is shown where it already was.
  for (size_t k = 0; k < listObject.size() && k < angle.size(); ++k) {
    const float a = static_cast<float>(angle[k]) * kDegrees;
    if (GameObject* t = listObject[k].Get()) t->transform().SetPosition(f.C + Vec2{std::cos(a), std::sin(a)} * d);
  }
}

void SkillTowerBrain::CheckTime() {
  if (isOff) return;
  timeCoolDown += 1;
  // With a timeSkill of 20, the twentieth tick after the cast hides the turrets.
  if (timeCoolDown >= static_cast<float>(timeSkill)) {
    ShowAll(listObject, false);
    isOff = true;
  }
}

// --- blades ------------------------------------------------------------------------------------------

void SkillTowerCrystal::OnCloned(const engine::CloneMap& map) {
  item = map.Map(item);
  for (auto& o : listObject) o = map.Map(o);
}

void SkillTowerCrystal::InitSkill() {
  // Old tweens must end before the blades are put back: they would keep pulling them outward, and
  // the first one's completion would hide the holder in the middle of the new sweep.
  oneTween.Kill();
  twoTween.Kill();
  const SkillField f = SkillField::Now();
  GameObject* holder = item.Get();
  if (!holder || listObject.size() < 2) return;
  holder->SetActive(true);
  holder->transform().SetPosition(f.C);
  GameObject* a = listObject[0].Get();
  GameObject* b = listObject[1].Get();
  if (!a || !b) return;
  // Positions are local, so the blades start on either side of the holder, which has just been
  // moved to the fortress.
  a->transform().SetLocalPosition({SkillConst::kBladeStart, 0, 0});
  b->transform().SetLocalPosition({-SkillConst::kBladeStart, 0, 0});
  const float end = f.S * 0.5f + SkillConst::kBladeEndMargin;
  // A higher speed shortens the sweep: timeAnim 1 at speed 2 takes 0.5 s. The floor of 0.01 keeps
  // a speed of zero or below from giving an endless or negative time.
  const double seconds = timeAnim / std::max(0.01f, speed);
  // One completion is enough to hide the holder, since both tweens have the same length and curve.
  oneTween = engine::tween::MoveLocalX(*a, end, seconds).SetEase(curve).OnComplete([ref = item] { Show(ref, false); });
  twoTween = engine::tween::MoveLocalX(*b, -end, seconds).SetEase(curve);
}

// --- arrows ------------------------------------------------------------------------------------------

void SkillTowerCupid::OnCloned(const engine::CloneMap& map) { bullet = map.Map(bullet); }

void SkillTowerCupid::InitSkill() {
  const SkillField f = SkillField::Now();
  for (float a : angle) {
    // Angles are in degrees, counted from the right: 0 flies right and 90 flies up. The null
    // parent passed below makes Shoot use the battle's own.
    const Vec2 dir = Unit({std::cos(a * kDegrees), std::sin(a * kDegrees)});
    Shoot(bullet.Get(), f.C, f.C + dir * f.E, SkillConst::kSkillBulletDamage, nullptr);
  }
}

// --- eight directions --------------------------------------------------------------------------------

void SkillTowerDamage::OnCloned(const engine::CloneMap& map) {
  for (auto& o : listObject) o = map.Map(o);
}

void SkillTowerDamage::InitSkill() {
  // The targets of this cast, from the field as it is now (the list is never read empty).
  const SkillField f = SkillField::Now();
  // The diagonals are not scaled to length 1, so the targets form a square. With E = 5.5, (1, 1)
  // leads to a point about 7.8 away, reached in the same time as the straight ones and therefore
  // at a higher speed.
  static constexpr Vec2 kDirections[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
  pointEnd.clear();
  for (const Vec2& d : kDirections) pointEnd.push_back(f.C + d * f.E);
  const double seconds = SkillTower::RealToGame(SkillConst::kFlightRealSeconds);
  for (size_t i = 0; i < listObject.size() && i < pointEnd.size(); ++i) {
    GameObject* o = listObject[i].Get();
    if (!o) continue;
    o->transform().SetPosition(f.C);
    o->SetActive(true);
    engine::tween::Move(*o, pointEnd[i], seconds).SetEase(engine::Ease::Linear).OnComplete([ref = listObject[i]] {
      Show(ref, false);
    });
  }
}

// --- the gun -----------------------------------------------------------------------------------------

void SkillTowerKestrune::OnCloned(const engine::CloneMap& map) {
  Gun = map.Map(Gun);
  point = map.Map(point);
  bullet = map.Map(bullet);
  for (auto& o : listPoint) o = map.Map(o);
}

void SkillTowerKestrune::InitSkill() {
  GameObject* gun = Gun.Get();
  if (!gun) return;
  if (GameObject* p = point.Get()) gun->transform().SetPosition(p->transform().position());
  gun->SetActive(true);
  StartRoutine(Fire());
}

// Centre and gun are read again for each volley, because either may have changed during the wait.
// If the gun is gone, the remaining volleys pass without a shot.
engine::Routine SkillTowerKestrune::Fire() {
  for (int v = 0; v < countBullet; ++v) {
    const SkillField f = SkillField::Now();
    GameObject* gun = Gun.Get();
    for (const auto& p : listPoint) {
      GameObject* muzzle = p.Get();
      if (!muzzle || !gun) continue;
      const Vec2 from = muzzle->transform().position().xy();
      // The line from the gun to the muzzle gives the direction, but the target is measured from
      // the fortress: with the centre at (0, 0) and E = 5.5, a muzzle to the right of the gun aims
      // at (5.5, 0).
      const Vec2 dir = Unit(from - gun->transform().position().xy());
      Shoot(bullet.Get(), from, f.C + dir * f.E, SkillConst::kSkillBulletDamage, nullptr);
    }
    co_await engine::WaitSeconds(SkillConst::kVolleyGap);
  }
  Show(Gun, false);
}

// --- gold --------------------------------------------------------------------------------------------

void SkillTowerGold::OnCloned(const engine::CloneMap& map) {
  fx = map.Map(fx);
  textX = map.Map(textX);
}

void SkillTowerGold::InitSkill() {
  // Stopping the old run skips its last step, which would have put the factor back to 1, so that
  // is done here.
  if (UIGamePlay* hud = UIGamePlay::Instance()) hud->skillGold = 1;
  run_.Stop();
  run_ = StartRoutine(Run());
}

engine::Routine SkillTowerGold::Run() {
  BattleView::ShowEffect(fx.Get());
  const float r = runtime().random().Range(0.0f, 100.0f);
  // The tests run from low to high, so the second threshold must not be below the first. If they
  // were 50 and 80, a draw of 65 would fail the first, pass the second and give 3.
  const int factor = r < SkillConst::kGoldX2Below ? 2 : r < SkillConst::kGoldX3Below ? 3 : 4;
  showXGold = factor;
  BattleView::SetText(textX.Get(), "x" + std::to_string(factor));
  if (UIGamePlay* hud = UIGamePlay::Instance()) hud->skillGold = factor;
  co_await engine::WaitSeconds(SkillConst::kGoldSeconds);
  BattleView::HideEffect(fx.Get());
  // The HUD is looked up again instead of being kept across the wait, during which it may have
  // gone.
  if (UIGamePlay* hud = UIGamePlay::Instance()) hud->skillGold = 1;
}

// --- immortality -------------------------------------------------------------------------------------

void SkillTowerHealth::OnCloned(const engine::CloneMap& map) {
  center = map.Map(center);
  x = map.Map(x);
}

void SkillTowerHealth::InitSkill() {
  // Clears the flag for a run that is about to be stopped before it can do so itself; Run sets it
  // again.
  if (GamePlay* gp = GamePlay::Instance()) gp->immortal = false;
  run_.Stop();
  run_ = StartRoutine(Run());
}

engine::Routine SkillTowerHealth::Run() {
  if (GameObject* aura = x.Get()) {
    if (GameObject* c = center.Get()) aura->transform().SetPosition(c->transform().position());
    BattleView::ShowEffect(aura);
  }
  if (GamePlay* gp = GamePlay::Instance()) gp->immortal = true;
  // The length is meant in real seconds while the wait counts game seconds, hence the conversion.
  co_await engine::WaitSeconds(SkillTower::RealToGame(SkillConst::kImmortalRealSeconds));
  if (GamePlay* gp = GamePlay::Instance()) gp->immortal = false;
  BattleView::HideEffect(x.Get());
}

// --- flasks ------------------------------------------------------------------------------------------

void SkillTowerPoison::OnCloned(const engine::CloneMap& map) {
  for (auto* list : {&listObject, &poison, &fx})
    for (auto& o : *list) o = map.Map(o);
}

void SkillTowerPoison::InitSkill() {
  // A flask still in the air from the last cast would otherwise land during this one and start its
  // Burst.
  for (engine::Tween& t : listTween) t.Kill();
  listTween.clear();
  ShowAll(poison, true);
  // Burst leaves its effect switched on, so the effects are cleared here before the flasks fly
  // again.
  ShowAll(fx, false);
  const SkillField f = SkillField::Now();
  engine::Random& rng = runtime().random();
  pointEnd.clear();
  // The outer third of the range: with R = 3, flasks land 2 to 3 units from the centre.
  for (size_t i = 0; i < listObject.size(); ++i) pointEnd.push_back(f.C + RandomDirection() * rng.Range(2 * f.R / 3, f.R));
  StartRoutine(Throw());
}

engine::Routine SkillTowerPoison::Throw() {
  const SkillField f = SkillField::Now();
  for (size_t i = 0; i < listObject.size(); ++i) {
    if (GameObject* flask = listObject[i].Get()) {
      flask->transform().SetPosition(f.C);
      flask->SetActive(true);
      // The handle is kept so that the next InitSkill can kill the jump.
      listTween.push_back(engine::tween::Jump(*flask, pointEnd[i], SkillConst::kFlaskHeight, 1, SkillConst::kFlaskSeconds)
                              .SetEase(curve)
                              .OnComplete([self = Ref<SkillTowerPoison>(this), i] {
                                if (SkillTowerPoison* s = self.Get()) s->StartRoutine(s->Burst(i));
                              }));
    }
    co_await engine::WaitSeconds(runtime().random().Range(SkillConst::kGapMin, SkillConst::kGapMax));
  }
}

engine::Routine SkillTowerPoison::Burst(size_t i) {
  Show(poison[i], false);
  BattleView::ShowEffect(fx[i].Get());
  co_await engine::WaitSeconds(SkillConst::kBurstSeconds);
  Show(listObject[i], false);
}

// --- freeze ------------------------------------------------------------------------------------------

void SkillTowerSnow::OnCloned(const engine::CloneMap& map) { fx = map.Map(fx); }

void SkillTowerSnow::InitSkill() {
  run_.Stop();
  GamePlay* gp = GamePlay::Instance();
  // A copy, so that dropping entries does not touch the battle's own list and enemies arriving
  // later are not drawn into this freeze.
  listEnemy = gp ? gp->listEnemy : std::vector<Ref<EnemyBase>>{};
  run_ = StartRoutine(Run());
}

engine::Routine SkillTowerSnow::Run() {
  BattleView::ShowEffect(fx.Get());
  // After this filter each remaining ref resolves to a living, active enemy, which is why the next
  // loop calls through it without a check.
  std::erase_if(listEnemy, [](const Ref<EnemyBase>& ref) {
    const EnemyBase* e = ref.Get();
    return !e || !e->gameObject().activeInHierarchy() || e->isDie;
  });
  for (auto& ref : listEnemy) ref->SnowFx();
  co_await engine::WaitSeconds(SkillConst::kSnowSeconds);
  // Only enemies still standing in this freeze: one that died meanwhile, or whose pooled copy came back
  // as a new enemy (its snow effect reset with the rest of it), is left alone.
  for (auto& ref : listEnemy) {
    EnemyBase* e = ref.Get();
    if (!e || !e->gameObject().activeInHierarchy() || e->isDie || !e->snow || !e->snow->activeSelf()) continue;
    e->OffSnowFx();
  }
  listEnemy.clear();
  BattleView::HideEffect(fx.Get());
}

// --- shot speed --------------------------------------------------------------------------------------

void SkillTowerSpeed::OnCloned(const engine::CloneMap& map) { fx = map.Map(fx); }

void SkillTowerSpeed::InitSkill() {
  // Brings the firing interval back to its plain value first, as Run multiplies whatever it finds.
  // If the factor were 0.5, a second cast during the first would otherwise turn 1 into 0.25.
  if (GamePlay* gp = GamePlay::Instance()) gp->SetupAttackSpeed();
  run_.Stop();
  run_ = StartRoutine(Run());
}

engine::Routine SkillTowerSpeed::Run() {
  BattleView::ShowEffect(fx.Get());
  if (GamePlay* gp = GamePlay::Instance()) gp->fireRate *= SkillConst::kSpeedFactor;
  co_await engine::WaitSeconds(SkillConst::kSpeedSeconds);
  BattleView::HideEffect(fx.Get());
  // Recomputed instead of divided back, so a stat bought during the boost still counts afterwards.
  if (GamePlay* gp = GamePlay::Instance()) gp->SetupAttackSpeed();
}

}  // namespace idlefort
