// The look of the battle scene: camera, backdrop, sprites of every object and template, effects, and
// the HUD's widgets. Nothing here changes how the battle plays.
#include <string>

#include "battle/BDGame.h"
#include "battle/BattleHud.h"
#include "battle/RewardGame.h"
#include "battle/BattleScene.h"
#include "battle/BattleView.h"
#include "battle/Bomb.h"
#include "battle/EnemyRewardCrystal.h"
#include "battle/BulletBase.h"
#include "battle/EnemyBase.h"
#include "battle/EnemyVariants.h"
#include "battle/FrozenBomb.h"
#include "battle/GamePlay.h"
#include "battle/SateLlite.h"
#include "battle/SkillTower.h"
#include "battle/TextDamage.h"
#include "battle/Trap.h"
#include "battle/UIGamePlay.h"
#include "game/GameManager.h"
#include "core/KSConst.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace idlefort {
namespace {

// Sorting layers of the battlefield, back to front.
constexpr int kLayerGround = 0, kLayerWeapons = 1, kLayerUnits = 2, kLayerShots = 3, kLayerFx = 4, kLayerTexts = 5;

// Reuses a renderer the object already carries, so a second call restyles it instead of adding
// another. Width is written as 0; a caller that needs an exact width overwrites size through the
// returned reference. Colour and pivot are left untouched, so those too are the caller's to set.
engine::SpriteRenderer& Sprite(engine::GameObject& o, const std::string& name, float height, int layer, int order = 0) {
  auto* s = o.GetComponent<engine::SpriteRenderer>();
  if (!s) s = &o.AddComponent<engine::SpriteRenderer>();
  s->sprite = name;
  s->size = {0, height};
  s->sortingLayer = layer;
  s->orderInLayer = order;
  return *s;
}

// Adds a new emitter on each call, unlike Sprite, so call it once per object. The speed argument
// is the upper bound and half of it the lower: 3 gives particles between 1.5 and 3. Callers adjust
// the remaining settings through the returned reference.
engine::ParticleEmitter& Burst(engine::GameObject& o, engine::Color a, engine::Color b, int count, float speed) {
  auto& p = o.AddComponent<engine::ParticleEmitter>();
  p.burstCount = count;
  p.startSpeed = {speed * 0.5f, speed};
  p.startSize = {0.08f, 0.2f};
  p.startColorA = a;
  p.startColorB = b;
  p.duration = 0.6f;
  p.sortingLayer = kLayerFx;
  return p;
}





// Runs on the templates rather than on live enemies, so the copies made by the pools carry the
// look. Each part is optional, and a template without a health bar or a status effect just skips
// it.
void DecorateEnemy(EnemyBase& e) {
  if (auto* p = e.percent.Get()) {
    auto& bar = Sprite(*p, "ui/Bar_Fill_Health", 0.05f, kLayerUnits, 10);
    bar.size = {0.4f, 0.05f};
    // The bar is anchored at its left edge and shifted left by half its width (0.4 / 2 = 0.2). It
    // stays centred when full, spanning -0.2 to 0.2, and shortens towards the left when scaled
    // horizontally.
    bar.pivot = {0, 0.5f};
    p->transform().SetLocalPosition({-0.2f, 0, 0});
  }
  if (auto* back = e.process.Get()) {
    auto& s = Sprite(*back, "ui/Bar_Back", 0.07f, kLayerUnits, 9);
    // The backing is larger than the fill by 0.04 by 0.02, which leaves a rim of 0.02 at the sides
    // and 0.01 above and below. Order 9 keeps it behind the fill's 10.
    s.size = {0.44f, 0.07f};
  }
  if (auto* fx = e.fxPosion.Get()) Sprite(*fx, "fx/Poison", 0.34f, kLayerFx);
  if (auto* fx = e.snow.Get()) Sprite(*fx, "fx/Freeze", 0.46f, kLayerFx);
}

}  // namespace

// Needs the objects Build returned: camera, gamePlay and hud are dereferenced without a check. The
// camera, trails, labels and emitters are added unconditionally, so run it once per built scene.
// Most other parts are tested first and skipped when absent.
void BattleScene::Decorate(engine::Runtime& rt, BattleObjects& o) {
  GamePlay& gp = *o.gamePlay;
  UIGamePlay& hud = *o.hud;
  GameManager* gm = GameManager::Instance();
  // Zone counts from 0 while the backdrop art counts from 1, hence the + 1 below. Without a
  // manager the first zone's backdrop is used.
  const int zone = gm ? gm->Zone : 0;

  auto& cam = o.camera->AddComponent<engine::Camera>();
  cam.orthographicSize = kCameraHalfHeight;
  cam.backgroundColor = engine::Color::Hex(0x2b3a2e);
  gp.camera = engine::Ref<engine::Camera>(&cam);

  auto& backdrop = rt.CreateObject("Backdrop", o.root);
  // Order -100 keeps the backdrop behind what else shares the ground layer: the range ring at 1
  // and the death mark at 5.
  auto& ground = Sprite(backdrop, "zone/Zone_" + std::to_string(zone + 1), 2 * kCameraHalfHeight, kLayerGround, -100);
  // Exactly the camera's view, 5.625 by 10 units, replacing the height-only size set by Sprite. A
  // change to the camera's half-height carries over by itself.
  ground.size = {2 * kCameraHalfHeight * kAspect, 2 * kCameraHalfHeight};

  // The fortress, its range ring and its shield.
  if (auto* ring = gp.rangeImage.Get()) {
    auto& s = Sprite(*ring, "fx/RangeRing", 1, kLayerGround, 1);
    s.size = {1, 1};
    s.color = engine::Color(1, 1, 1, 0.55f);
  }
  if (auto* shield = gp.shield.Get()) {
    auto& s = Sprite(*shield, "fx/Shield", 1.25f, kLayerFx);
    s.color = engine::Color(1, 1, 1, 0.6f);
  }

  // Templates of the pools.
  for (auto& [kind, tpl] : gp.prefabEnemy) {
    if (EnemyBase* e = tpl.Get()) DecorateEnemy(*e);
    // The cast yields null both for other enemy kinds and for an empty reference, so one test
    // covers both. The archer's shot is a template of its own, reached only through the archer,
    // and is therefore dressed here.
    if (auto* archer = dynamic_cast<EnemyArcher*>(tpl.Get()); archer && archer->prefabBullet) {
      if (auto* art = archer->prefabBullet->gameObject().FindChild("Art")) Sprite(*art, "shot/EnemyShot", 0.2f, kLayerShots);
    }
  }
  for (auto& [key, tpl] : gp.prefabBullet) {
    BulletBase* b = tpl.Get();
    if (!b) continue;
    // "Skin_Tower_7_lv2" -> the shot art of tower 7.
    const std::string tower = key.substr(std::string("Skin_Tower_").size(), key.find("_lv") - std::string("Skin_Tower_").size());
    // For "Skin_Tower_7_lv2" the prefix is 11 characters and "_lv" starts at 12, so one character,
    // "7", is taken; a two-digit tower gives two. Keys must start with that prefix, since substr
    // throws when its start lies past the end of the string.
    if (auto* art = b->gameObject().FindChild("Art")) Sprite(*art, "shot/Shot_Tower_" + tower, 0.22f, kLayerShots);
    auto& trail = b->gameObject().AddComponent<engine::TrailRenderer>();
    trail.sortingLayer = kLayerShots;
    b->t1 = engine::Ref<engine::TrailRenderer>(&trail);
  }
  // Finds the parts by child name, so renaming "Sprite" or "FX" in the builder drops the art
  // without an error. The returned reference is empty when there is no "FX" child.
  auto decorateBomb = [&](engine::GameObject& bomb, const char* art, engine::Color a, engine::Color b) {
    if (auto* s = bomb.FindChild("Sprite")) Sprite(*s, art, 0.28f, kLayerWeapons);
    engine::ParticleEmitter* emitter = nullptr;
    if (auto* fx = bomb.FindChild("FX")) emitter = &Burst(*fx, a, b, 28, 3);
    return engine::Ref<engine::ParticleEmitter>(emitter);
  };
  if (auto* b = gp.bomb.Get())
    b->FXBomb = decorateBomb(b->gameObject(), "shot/Bomb", engine::Color::Hex(0xffb347), engine::Color::Hex(0xff6b3d));
  if (auto* b = gp.poisionBomb.Get())
    b->FXBomb = decorateBomb(b->gameObject(), "shot/PoisonBomb", engine::Color::Hex(0x8fe36b), engine::Color::Hex(0x3fae49));
  if (auto* b = gp.frozenBomb.Get())
    b->FXBomb = decorateBomb(b->gameObject(), "shot/FrozenBomb", engine::Color::Hex(0xbfe8ff), engine::Color::Hex(0x6cc4ff));
  if (auto* s = gp.satellite.Get(); s && s->drone) Sprite(s->drone->gameObject(), "shot/Satellite", 0.28f, kLayerUnits, 5);
  for (auto& t : gp.listTrap) {
    // The trap keeps a reference to the renderer that Sprite found or added on its own object.
    if (Trap* trap = t.Get()) trap->hi = engine::Ref<engine::SpriteRenderer>(&Sprite(trap->gameObject(), "shot/Trap", 0.34f, kLayerWeapons));
  }
  for (auto& [kind, tpl] : gp.prefabEnemy) {
    if (auto* ex = dynamic_cast<EnemyExplosive*>(tpl.Get()); ex && ex->effect) Sprite(*ex->effect, "fx/Explosion", 0.66f, kLayerFx);
  }

  // Muzzle flashes.
  for (int i = 0; i < 2; ++i) {
    // The flashes are children of the fortress, so the offset of 0.36 is relative to it and they
    // follow it.
    auto& flash = rt.CreateObject(("Slash" + std::to_string(i)).c_str(), o.fortress);
    flash.transform().SetLocalPosition({0, 0.36f, 0});
    auto& p = Burst(flash, engine::Color::Hex(0xfff3b0), engine::Color::Hex(0xffd166), 6, 1.5f);
    // Showing the object must not fire the flash. The emitter is stored in gp.Slashes, through
    // which a shot can start it.
    p.playOnShow = false;
    p.duration = 0.2f;
    gp.Slashes.emplace_back(&p);
  }

  // Floating texts: damage numbers and notices, outlined by colour.
  const std::pair<engine::Ref<TextDamage>*, unsigned> texts[] = {
      {&hud.textRed, 0xff5a4e}, {&hud.textYellow, 0xffd23f}, {&hud.textGreen, 0x7be05a},
      {&hud.textMagenta, 0xf27ad8}, {&hud.textWhite, 0xffffff}, {&hud.textBlue, 0x6cc4ff}};
  // The table holds pointers to the HUD's own references, so the label is attached to the very
  // text object the HUD uses. A missing text is skipped and the others still get their colour.
  for (const auto& [ref, rgb] : texts) {
    TextDamage* t = ref->Get();
    if (!t) continue;
    auto& label = t->gameObject().AddComponent<engine::TextRenderer>();
    label.height = 0.22f;
    label.color = engine::Color::Hex(rgb);
    label.sortingLayer = kLayerTexts;
    t->text = engine::Ref<engine::TextRenderer>(&label);
  }

  // The HUD, under the scene's canvas.
  auto& canvasObject = rt.CreateObject("Canvas", o.root);
  canvasObject.AddComponent<engine::Canvas>();
  BattleHud::Build(rt, o, canvasObject);
  SkillTower::Decorate(rt, o);

  // The death mark, the reward icon and the upgrade flash.
  if (auto* mark = hud.meat.Get()) Sprite(mark->gameObject(), "fx/Splat", 0.5f, kLayerGround, 5);
  // The icon's renderer and label already exist, so only size, colour and layer are set. Which
  // picture or text they show is not decided here.
  if (auto* icon = hud.rg.Get()) {
    if (auto* s = icon->icon.Get()) {
      s->size = {0, 0.36f};
      s->sortingLayer = kLayerTexts;
    }
    if (auto* t = icon->label.Get()) {
      t->height = 0.3f;
      t->color = engine::Color::White();
      t->sortingLayer = kLayerTexts;
    }
  }
  // The reward carrier's tap hint and tap burst (on real time: the claim pauses the battle).
  if (EnemyRewardCrystal* carrier = hud.enemyRewardCrystal.Get()) {
    if (auto* hint = carrier->taap.Get()) Sprite(*hint, "ui/Tut_Hand", 0.34f, kLayerTexts, 2);
    if (auto* fx = carrier->gameObject().FindChild("ClickParticle")) {
      auto& p = Burst(*fx, engine::Color::Hex(0xfff0a0), engine::Color::Hex(0xff7fae), 22, 2.4f);
      // The burst waits to be started through clickParticle instead of playing whenever the
      // carrier appears.
      p.playOnShow = false;
      p.unscaledTime = true;
      carrier->clickParticle = engine::Ref<engine::ParticleEmitter>(&p);
    }
  }
  if (auto* fx = hud.fxHealing.Get()) {
    auto& p = Burst(*fx, engine::Color::Hex(0xb6ec72), engine::Color::Hex(0xfff0a0), 24, 2.2f);
    // No reference to this emitter is stored; it is reached through the object that hud.fxHealing
    // names.
    p.playOnShow = false;
  }
}

}  // namespace idlefort
