// The look of the tower skills: meteors and craters, turrets, crystal blades, star bolts, the gun,
// flasks and their bursts, the gold glow, the guard dome, the frost field, the speed ring, and the
// cast's large picture with its sparkle. Nothing here changes how a skill plays.
#include <string>

#include "battle/BattleScene.h"
#include "battle/SkillTower.h"
#include "battle/TowerSkills.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

namespace idlefort {
namespace {

// The battlefield's sorting layers (as BattleSceneArt): ground 0, weapons 1, units 2, shots 3, effects 4,
// texts 5.
constexpr int kGround = 0, kWeapons = 1, kUnits = 2, kFx = 4, kTop = 5;

// Reuses the renderer already on the object and adds one just when there is none, so a second call
// restyles it instead of stacking another. Colour is not touched; callers tint through the
// returned reference.
engine::SpriteRenderer& Sprite(engine::GameObject& o, const std::string& name, float height, int layer, int order = 0) {
  auto* s = o.GetComponent<engine::SpriteRenderer>();
  if (!s) s = &o.AddComponent<engine::SpriteRenderer>();
  s->sprite = name;
  s->size = {0, height};
  s->sortingLayer = layer;
  s->orderInLayer = order;
  return *s;
}

// Particles start at between half and the full `speed`: 3 gives 1.5 to 3. Looping, unscaled time
// and the shape radius are not set here, so a caller that needs them sets them on the returned
// emitter.
engine::ParticleEmitter& Burst(engine::GameObject& o, engine::Color a, engine::Color b, int count, float speed,
                               float duration = 0.6f) {
  auto* p = o.GetComponent<engine::ParticleEmitter>();
  if (!p) p = &o.AddComponent<engine::ParticleEmitter>();
  p->burstCount = count;
  p->startSpeed = {speed * 0.5f, speed};
  p->startSize = {0.08f, 0.22f};
  p->startColorA = a;
  p->startColorB = b;
  p->duration = duration;
  p->sortingLayer = kFx;
  return *p;
}

engine::GameObject* Get(const engine::Ref<engine::GameObject>& r) { return r.Get(); }

}  // namespace

// Dresses the objects that the skills later move, show and hide. The manager's refs are read at
// once, so the "Skills" object and its lists must be filled before this runs; a ref that resolves
// to null is skipped.
void SkillTower::Decorate(engine::Runtime& rt, BattleObjects& objects) {
  (void)rt;
  engine::GameObject* root = objects.root ? objects.root->FindChild("Skills") : nullptr;
  SkillTower* manager = root ? root->GetComponent<SkillTower>() : nullptr;
  if (!manager) return;
  using engine::Color;

  // The cast: a soft glow behind the skill's large picture over the fortress, and a sparkle.
  if (engine::GameObject* cast = Get(manager->activeSkill)) {
    // Unlike the components, which are reused, this object is created on each call, so decorating
    // the same battle twice would leave two glows.
    auto& glowObject = rt.CreateObject("Glow", cast);
    auto& glow = Sprite(glowObject, "ui/Circle_Soft", 3.4f, kTop, 0);
    glow.color = Color(1, 0.95f, 0.7f, 0.85f);
    if (engine::SpriteRenderer* picture = manager->iconActiveSkill.Get()) {
      // Glow and picture share the top layer, so the order decides: the picture at 2 is drawn over
      // the glow at 0.
      picture->size = {0, 2.4f};
      picture->sortingLayer = kTop;
      picture->orderInLayer = 2;
    }
    if (engine::GameObject* t = Get(manager->transition)) {
      auto& p = Burst(*t, Color::Hex(0xfff0a0), Color::Hex(0xffffff), 48, 3.2f, 1);
      p.unscaledTime = true;  // the battle stands nearly still meanwhile
      // Burst puts its emitter on the effects layer; the sparkle has to move up to lie with the
      // picture and the glow.
      p.sortingLayer = kTop;
      p.shapeRadius = 0.6f;
    }
  }

  for (const auto& ref : manager->skills) {
    SkillBase* base = ref.Get();
    if (!base) continue;
    // The concrete type picks the branch. A skill without one stays as it is, such as the arrows,
    // which hold a bullet ref and no field objects of their own.
    if (auto* s = dynamic_cast<SkillTowerBasic*>(base)) {
      // The count comes from listObject alone, so meteorite, hole and fx must each be at least as
      // long.
      for (size_t i = 0; i < s->listObject.size(); ++i) {
        if (engine::GameObject* o = Get(s->meteorite[i])) Sprite(*o, "fx/Meteor", 0.8f, kFx, 3);
        // The crater lies on the ground layer, below weapons and units, while the meteor and its
        // explosion are drawn above them.
        if (engine::GameObject* o = Get(s->hole[i])) Sprite(*o, "fx/Crater", 0.7f, kGround, 4);
        if (engine::GameObject* o = Get(s->fx[i])) {
          Sprite(*o, "fx/Explosion", 0.9f, kFx, 2);
          Burst(*o, Color::Hex(0xffb347), Color::Hex(0xdf3f3f), 30, 3);
        }
      }
    } else if (auto* s = dynamic_cast<SkillTowerBrain*>(base)) {
      for (const auto& t : s->listObject)
        if (engine::GameObject* o = Get(t)) Sprite(*o, "fx/Turret", 0.55f, kUnits, 4);
    } else if (auto* s = dynamic_cast<SkillTowerCrystal*>(base)) {
      for (const auto& b : s->listObject)
        if (engine::GameObject* o = Get(b)) {
          Sprite(*o, "fx/Blade", 1.2f, kFx, 3);
          // The default burst lasts 0.6 s; looping keeps the sparks coming for as long as the
          // blade is shown.
          Burst(*o, Color::Hex(0xd9b8f5), Color::Hex(0x9df0e0), 10, 1).loop = true;
        }
    } else if (auto* s = dynamic_cast<SkillTowerDamage*>(base)) {
      for (const auto& b : s->listObject)
        if (engine::GameObject* o = Get(b)) Sprite(*o, "fx/StarBolt", 0.55f, kFx, 3);
    } else if (auto* s = dynamic_cast<SkillTowerKestrune*>(base)) {
      if (engine::GameObject* o = Get(s->Gun)) Sprite(*o, "fx/Gun", 0.8f, kFx, 3);
    } else if (auto* s = dynamic_cast<SkillTowerGold*>(base)) {
      if (engine::GameObject* o = Get(s->fx)) {
        Sprite(*o, "fx/GoldGlow", 1.7f, kFx, 1);
        // Only the look is set here. SkillTowerGold::Run writes the words, once the factor has
        // been drawn.
        if (engine::TextRenderer* t = s->textX.Get()) {
          t->height = 0.46f;
          t->color = Color::White();
          t->sortingLayer = kTop;
        }
        auto& p = Burst(*o, Color::Hex(0xffd23f), Color::Hex(0xfff0a0), 14, 0.8f, 1.2f);
        p.loop = true;
        p.shapeRadius = 0.6f;
      }
    } else if (auto* s = dynamic_cast<SkillTowerHealth*>(base)) {
      if (engine::GameObject* o = Get(s->x)) Sprite(*o, "fx/GuardDome", 1.6f, kFx, 1);
    } else if (auto* s = dynamic_cast<SkillTowerPoison*>(base)) {
      for (size_t i = 0; i < s->listObject.size(); ++i) {
        if (engine::GameObject* o = Get(s->poison[i])) Sprite(*o, "fx/Flask", 0.45f, kFx, 3);
        if (engine::GameObject* o = Get(s->fx[i])) {
          // The spilled poison goes on the weapons layer, so enemies are drawn over it; the flask
          // in flight passes above them.
          Sprite(*o, "fx/Poison", 1.0f, kWeapons, 2);
          Burst(*o, Color::Hex(0x8fe36b), Color::Hex(0x3fae49), 24, 1.6f);
        }
      }
    } else if (auto* s = dynamic_cast<SkillTowerSnow*>(base)) {
      if (engine::GameObject* o = Get(s->fx)) {
        Sprite(*o, "fx/FrostField", 5.4f, kWeapons, 1).color = Color(1, 1, 1, 0.8f);
        auto& p = Burst(*o, Color::Hex(0xffffff), Color::Hex(0xa8e0ff), 40, 0.6f, 1.5f);
        p.loop = true;
        // The field is 5.4 high, a half-height of 2.7, so a radius of 2.4 starts the flakes a
        // little inside its edge.
        p.shapeRadius = 2.4f;
      }
    } else if (auto* s = dynamic_cast<SkillTowerSpeed*>(base)) {
      if (engine::GameObject* o = Get(s->fx)) {
        Sprite(*o, "fx/SpeedRing", 1.4f, kFx, 1);
        auto& p = Burst(*o, Color::Hex(0xffd23f), Color::Hex(0xf28a2e), 12, 1.4f, 0.8f);
        p.loop = true;
      }
    }
  }
}

}  // namespace idlefort
