/*
 * Builds the skill objects of a battle, offers the selected tower's skill on a button and runs its
 * cast. Build makes the manager and one behaviour per skill; Start then picks the tower's skill
 * from the table and subscribes to the real-time tick. Each tick goes to UpdateTimeSkill, which
 * counts until the button is ready; BtnUseSkill takes the press and starts Activate, which slows
 * the battle, waits, restores the speed and calls InitSkill. The flags enabled, isActive and
 * casting decide which of these steps may run.
 */
#include "battle/SkillTower.h"

#include <algorithm>
#include <string>

#include "battle/BattleLayers.h"
#include "battle/BattleScene.h"
#include "battle/BattleTags.h"
#include "battle/BattleView.h"
#include "battle/GamePlay.h"
#include "battle/SkillConst.h"
#include "battle/TowerSkills.h"
#include "battle/UIGamePlay.h"
#include "core/Tick.h"
#include "data/DataEvent.h"
#include "data/DataSystem.h"
#include "data/GameProfile.h"
#include "data/TowerData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"

namespace idlefort {
namespace {

void Show(const engine::Ref<engine::GameObject>& o, bool shown) {
  if (engine::GameObject* g = o.Get()) g->SetActive(shown);
}

engine::GameObject& Child(engine::Runtime& rt, engine::GameObject& parent, const std::string& name, bool shown = true) {
  auto& o = rt.CreateObject(name.c_str(), &parent);
  o.SetActive(shown);
  return o;
}

// A moving object of an area skill: it hurts every enemy it touches.
engine::GameObject& DamageArea(engine::Runtime& rt, engine::GameObject& parent, const std::string& name, float radius) {
  // Created hidden, so its collider is out of play until the object is shown. As a trigger it
  // reports contact without pushing what it touches.
  engine::GameObject& o = Child(rt, parent, name, false);
  o.SetTag(TagText(BattleTag::SkillDamage));
  o.SetLayer(BattleLayers::kWeapon);
  o.AddComponent<engine::CircleCollider2D>(radius).SetTrigger(true);
  return o;
}

// Makes the object of one skill, named after its kind. The kind must be set here, because Build
// uses it to choose the slot in skills.
template <class T>
T& SkillObject(engine::Runtime& rt, engine::GameObject& parent, ESkill kind) {
  engine::GameObject& o = Child(rt, parent, std::string(ToName(kind)));
  T& s = o.AddComponent<T>();
  s.kind = kind;
  return s;
}

constexpr float kMeteorRadius = 0.3f, kBladeRadius = 0.32f, kDirectionRadius = 0.26f, kFlaskRadius = 0.45f;

}  // namespace

SkillTower* SkillTower::Instance() {
  engine::Runtime* rt = engine::Runtime::Current();
  return rt ? rt->GetInstance<SkillTower>() : nullptr;
}

// Uses the speed the player chose, not the current time scale, so a pause or the cast's slow-down
// does not distort the result. At a chosen scale of 2, 3 real seconds are 6 game seconds; without
// a HUD the factor is 1.
double SkillTower::RealToGame(double realSeconds) {
  UIGamePlay* hud = UIGamePlay::Instance();
  return realSeconds * (hud ? UIGamePlay::TimeScaleFor(hud->timeScaleX) : 1.0);
}

// The root, fortress and container in `objects` must exist before this call, as they are
// dereferenced without a test. The HUD's links should be set before Start runs, because the button
// is shown or hidden, and given its icon, there.
SkillTower& SkillTower::Build(engine::Runtime& rt, BattleObjects& objects) {
  engine::GameObject& root = Child(rt, *objects.root, "Skills");
  // The real-time and game-time ticks that the cool-down and the turrets count.
  root.AddComponent<Tick>();
  SkillTower& manager = root.AddComponent<SkillTower>();
  // Sized before the first put, which writes by index. A kind that gets no behaviour keeps an
  // empty Ref, and Start then leaves the button off for a tower that owns it.
  manager.skills.resize(static_cast<size_t>(EnumCount<ESkill>));
  // The cast's overlay over the field: the skill's large picture and the transition's sparkle.
  engine::GameObject& cast = Child(rt, *objects.fortress, "SkillCast", false);
  manager.activeSkill = cast.ref();
  manager.iconActiveSkill = engine::Ref<engine::SpriteRenderer>(&Child(rt, cast, "Picture").AddComponent<engine::SpriteRenderer>());
  manager.transition = Child(rt, cast, "Transition", false).ref();
  auto put = [&](SkillBase& s) { manager.skills[static_cast<size_t>(ToNumber(s.kind))] = engine::Ref<SkillBase>(&s); };

  {
    auto& s = SkillObject<SkillTowerBasic>(rt, root, ESkill::SkillTowerBasic);
    // The four lists run in parallel: entry i of each belongs to meteor i. Rock, crater and effect
    // are children of the moving object, so they travel with it, and the rock alone is visible at
    // first.
    for (int i = 0; i < SkillConst::kMeteors; ++i) {
      const std::string n = std::to_string(i);
      engine::GameObject& m = DamageArea(rt, s.gameObject(), "Meteor" + n, kMeteorRadius);
      s.listObject.push_back(m.ref());
      s.meteorite.push_back(Child(rt, m, "Rock").ref());
      s.hole.push_back(Child(rt, m, "Crater", false).ref());
      s.fx.push_back(Child(rt, m, "Fx", false).ref());
    }
    s.curve = engine::Curve({{0, 0, 0.7f, 0.7f}, {1, 1, 1.3f, 1.3f}});  // a little faster as it nears the ground
    put(s);
  }
  {
    auto& s = SkillObject<SkillTowerBrain>(rt, root, ESkill::SkillTowerBrain);
    // One turret is made per angle, in the same order: Turret0 goes with 90 degrees and Turret3
    // with 0.
    s.angle.assign(SkillConst::kTurretAngles.begin(), SkillConst::kTurretAngles.end());
    for (size_t i = 0; i < SkillConst::kTurretAngles.size(); ++i) {
      engine::GameObject& t = Child(rt, s.gameObject(), "Turret" + std::to_string(i), false);
      auto& gun = t.AddComponent<ItemSkillBrain>();
      gun.parent = objects.container->ref();
      gun.center = t.ref();
      gun.fireRate = SkillConst::kTurretFireRate;
      s.listObject.push_back(t.ref());
    }
    put(s);
  }
  {
    auto& s = SkillObject<SkillTowerCrystal>(rt, root, ESkill::SkillTowerCrystal);
    engine::GameObject& item = Child(rt, s.gameObject(), "Blades", false);
    s.item = item.ref();
    for (int i = 0; i < 2; ++i) {
      engine::GameObject& b = DamageArea(rt, item, "Blade" + std::to_string(i), kBladeRadius);
      // DamageArea hides what it makes, but here the parent "Blades" is the switch: with both
      // blades active, showing the parent shows the pair.
      b.SetActive(true);
      s.listObject.push_back(b.ref());
    }
    s.speed = SkillConst::kBladeAnimatorSpeed;
    s.timeAnim = SkillConst::kBladeSeconds;
    s.curve = engine::Curve({{0, 0, 0.6f, 0.6f}, {1, 1, 1.4f, 1.4f}});
    put(s);
  }
  {
    auto& s = SkillObject<SkillTowerCupid>(rt, root, ESkill::SkillTowerCupid);
    // With 18 arrows the step is 20 degrees: 0, 20, 40 and so on up to 340, without repeating 0 as
    // 360.
    for (int k = 0; k < SkillConst::kArrows; ++k) s.angle.push_back(360.0f / SkillConst::kArrows * static_cast<float>(k));
    put(s);
  }
  {
    auto& s = SkillObject<SkillTowerDamage>(rt, root, ESkill::SkillTowerDamage);
    for (int i = 0; i < 8; ++i)
      s.listObject.push_back(DamageArea(rt, s.gameObject(), "Bolt" + std::to_string(i), kDirectionRadius).ref());
    put(s);
  }
  {
    auto& s = SkillObject<SkillTowerKestrune>(rt, root, ESkill::SkillTowerKestrune);
    s.countBullet = SkillConst::kVolleys;
    engine::GameObject& gun = Child(rt, s.gameObject(), "Gun", false);
    s.Gun = gun.ref();
    s.point = objects.fortress->ref();
    for (int i = 0; i < SkillConst::kGunPoints; ++i) {
      // A fan of muzzles above the gun.
      engine::GameObject& p = Child(rt, gun, "Muzzle" + std::to_string(i));
      // The five muzzles stand at 60, 75, 90, 105 and 120 degrees on a circle of radius 0.45.
      // Muzzle 2 is straight above the gun at (0, 0.45), and muzzle 0 is at about (0.225, 0.39).
      const float a = (60.0f + 15.0f * static_cast<float>(i)) * 3.14159265f / 180.0f;
      p.transform().SetLocalPosition({0.45f * std::cos(a), 0.45f * std::sin(a), 0});
      s.listPoint.push_back(p.ref());
    }
    put(s);
  }
  {
    auto& s = SkillObject<SkillTowerGold>(rt, root, ESkill::SkillTowerGold);
    // Hangs on the fortress instead of the skill's own object. The factor text is an active child,
    // so it appears and disappears together with the glow.
    engine::GameObject& glow = Child(rt, *objects.fortress, "SkillGoldFx", false);
    s.fx = glow.ref();
    engine::GameObject& factor = Child(rt, glow, "Factor");
    factor.transform().SetLocalPosition({0, -0.98f, 0});
    s.textX = engine::Ref<engine::TextRenderer>(&factor.AddComponent<engine::TextRenderer>());
    put(s);
  }
  {
    auto& s = SkillObject<SkillTowerHealth>(rt, root, ESkill::SkillTowerHealth);
    s.center = objects.fortress->ref();
    s.x = Child(rt, s.gameObject(), "Aura", false).ref();
    put(s);
  }
  {
    auto& s = SkillObject<SkillTowerPoison>(rt, root, ESkill::SkillTowerPoison);
    // As with the meteors, the lists share one index: flask i owns bottle i and burst i, and the
    // burst stays hidden at first.
    for (int i = 0; i < SkillConst::kFlasks; ++i) {
      engine::GameObject& f = DamageArea(rt, s.gameObject(), "Flask" + std::to_string(i), kFlaskRadius);
      s.listObject.push_back(f.ref());
      s.poison.push_back(Child(rt, f, "Bottle").ref());
      s.fx.push_back(Child(rt, f, "Burst", false).ref());
    }
    s.curve = engine::Curve::Linear01();
    put(s);
  }
  {
    auto& s = SkillObject<SkillTowerSnow>(rt, root, ESkill::SkillTowerSnow);
    s.fx = Child(rt, *objects.fortress, "SkillFrost", false).ref();
    put(s);
  }
  {
    auto& s = SkillObject<SkillTowerSpeed>(rt, root, ESkill::SkillTowerSpeed);
    s.fx = Child(rt, *objects.fortress, "SkillSpeedFx", false).ref();
    put(s);
  }
  return manager;
}

void SkillTower::OnCreate() { runtime().SetInstance(this); }

void SkillTower::OnDestroyed() {
  // tick_ is 0 when Start never subscribed, for example because the tower lacks the stars; there
  // is then nothing to remove.
  if (tick_) Tick::TICK_UPDATE_TIME().RemoveListener(tick_);
  // Cleared only while it still names this manager, so that a newer one which has registered
  // meanwhile is not wiped out.
  if (runtime().GetInstance<SkillTower>() == this) runtime().SetInstance<SkillTower>(nullptr);
}

void SkillTower::OnCloned(const engine::CloneMap& map) {
  coolDownImage = map.Map(coolDownImage);
  iconSkill = map.Map(iconSkill);
  iconActiveSkill = map.Map(iconActiveSkill);
  textTimeSkill = map.Map(textTimeSkill);
  btnSkill = map.Map(btnSkill);
  button = map.Map(button);
  activeSkill = map.Map(activeSkill);
  transition = map.Map(transition);
  fx = map.Map(fx);
  // The eleven behaviours are referenced from two lists, by skill and by tower; both need mapping,
  // or a copy would run skills through the references it was copied with.
  for (auto& s : skills) s = map.Map(s);
  for (auto& s : listSkill) s = map.Map(s);
}

void SkillTower::Start() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  // A stored selection out of range is pulled to the nearest tower, −1 to 0 for instance, since
  // the number indexes the lists and kTimeSkill below.
  indexTower = std::clamp(gm->Profile().GetSelectTower(), 0, EnumCount<ETower> - 1);
  const auto tower = static_cast<ETower>(indexTower);
  // Per tower: its skill, the button's icon and the cast's picture.
  const DataSkill& table = gm->Data().Get<DataSkill>();
  // These lists are indexed by tower, whereas skills is indexed by skill kind; the table joins the
  // two. A tower without a row keeps an empty Ref and empty names.
  listSkill.assign(static_cast<size_t>(EnumCount<ETower>), {});
  listIconSkill.assign(listSkill.size(), {});
  listIconActive.assign(listSkill.size(), {});
  for (const auto& [t, row] : table.Data) {
    const size_t i = static_cast<size_t>(ToNumber(t));
    listSkill[i] = skills[static_cast<size_t>(ToNumber(row.skill))];
    listIconSkill[i] = row.icon;
    listIconActive[i] = row.picture;
  }
  const size_t i = static_cast<size_t>(indexTower);
  // Both conditions count: enough stars and a linked behaviour. If either fails, the button is
  // hidden and no tick is subscribed, so the skill stays off for the battle.
  enabled = gm->Event().TowerData().GetModel(tower).star >= SkillConst::kStarsForSkill && listSkill[i];
  Show(activeSkill, false);
  Show(transition, false);
  Show(fx, false);
  if (!enabled) {
    Show(button, false);
    return;
  }
  if (engine::SpriteRenderer* s = iconActiveSkill.Get()) s->sprite = listIconActive[i];
  timeSkill = SkillConst::kTimeSkill[i];
  // Starts full: with 60 seconds the first tick makes it 61, which passes the test in
  // UpdateTimeSkill. Until that tick the button is visible but cannot be pressed.
  timeCoolDown = static_cast<float>(timeSkill);
  Show(button, true);
  isActive = false;
  if (engine::Button* b = btnSkill.Get()) b->interactable = false;
  if (engine::Image* icon = iconSkill.Get()) icon->sprite = listIconSkill[i];
  ShowCounting();
  // The listener holds a Ref and tests it, so a tick that arrives after the manager is gone does
  // nothing. The id is kept for OnDestroyed.
  tick_ = Tick::TICK_UPDATE_TIME().AddListener(gameObject(), [self = engine::Ref<SkillTower>(this)] {
    if (SkillTower* s = self.Get()) s->UpdateTimeSkill();
  });
}

SkillBase* SkillTower::Skill() const {
  // A negative index turns into a huge size_t and fails the bounds test, as does any index before
  // Start has filled the list; both give null.
  const size_t i = static_cast<size_t>(indexTower);
  return i < listSkill.size() ? listSkill[i].Get() : nullptr;
}

void SkillTower::ShowCounting() {
  // Shows the time left, not the time counted: with 60 seconds and 15 counted, the text is "45"
  // and the fill 45 / 60 = 0.75. The max keeps a counter beyond the end at 0, and the test on
  // timeSkill avoids dividing by zero.
  const float left = static_cast<float>(timeSkill) - timeCoolDown;
  BattleView::SetText(textTimeSkill.Get(), std::to_string(static_cast<int>(std::max(0.0f, left))));
  BattleView::SetFill(coolDownImage.Get(), timeSkill > 0 ? std::max(0.0f, left) / static_cast<float>(timeSkill) : 0);
}

void SkillTower::UpdateTimeSkill() {
  if (!enabled || casting) return;
  timeCoolDown += 1;
  if (timeCoolDown >= static_cast<float>(timeSkill)) {
    // The counter goes on rising while the button waits to be pressed; this return keeps the
    // change to the ready state from being repeated on each tick.
    if (isActive) return;
    if (engine::Text* t = textTimeSkill.Get()) t->gameObject().SetActive(false);
    if (engine::Image* i = coolDownImage.Get()) i->gameObject().SetActive(false);
    Show(fx, true);
    isActive = true;
    if (engine::Button* b = btnSkill.Get()) b->interactable = true;
  } else {
    ShowCounting();
  }
}

void SkillTower::BtnUseSkill() {
  if (!enabled || !isActive || casting) return;
  // Out of the ready state at once: a second press during the cast finds it not ready.
  isActive = false;
  // Set before the routine starts, because UpdateTimeSkill stops on it. The counter is still full
  // during the cast, so without this flag the next tick would make the button ready again.
  casting = true;
  if (engine::Button* b = btnSkill.Get()) b->interactable = false;
  StartRoutine(Activate());
}

engine::Routine SkillTower::Activate() {
  BattleView::ShowEffect(activeSkill.Get());
  BattleView::ShowEffect(transition.Get());
  Show(fx, false);
  UIGamePlay* hud = UIGamePlay::Instance();
  // The pause is taken in the skill's own name, so Resume below releases that hold. At a scale of
  // 1e-8 one game second would last 100 million real seconds, which is why the wait has to count
  // real time.
  if (hud) hud->Pause(PauseHolder::Skill, SkillConst::kTransitionScale);
  else runtime().SetTimeScale(SkillConst::kTransitionScale);
  // Real seconds: whatever holds the battle meanwhile (a pop-up at 0), the cast ends on time.
  co_await engine::WaitRealSeconds(SkillConst::kTransitionRealSeconds);
  // The HUD is looked up again after the wait, since the pointer taken before it may no longer be
  // valid.
  if (UIGamePlay* h = UIGamePlay::Instance()) h->Resume(PauseHolder::Skill);
  else runtime().SetTimeScale(1);
  BattleView::HideEffect(transition.Get());
  Show(activeSkill, false);
  casting = false;
  // Reset after the cast, so the second spent on the transition is not part of the cool-down. With
  // 60 seconds, ShowCounting then shows "60" and a full image, and the 60th tick makes the button
  // ready.
  timeCoolDown = 0;
  if (engine::Text* t = textTimeSkill.Get()) t->gameObject().SetActive(true);
  if (engine::Image* i = coolDownImage.Get()) i->gameObject().SetActive(true);
  ShowCounting();
  casts += 1;
  // Comes last, once the skill's hold on the battle is released and the button is counting again,
  // so the effect does not start under the cast's slow-down. casts goes up even if no behaviour is
  // found.
  if (SkillBase* s = Skill()) s->InitSkill();
}

}  // namespace idlefort
