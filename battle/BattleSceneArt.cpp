// The look of the battle scene: camera, backdrop, sprites of every object and template, effects, and
// the HUD's widgets. Nothing here changes how the battle plays.
#include <string>

#include "battle/BDGame.h"
#include "battle/BattleScene.h"
#include "battle/BattleView.h"
#include "battle/Bomb.h"
#include "battle/BulletBase.h"
#include "battle/EnemyBase.h"
#include "battle/EnemyVariants.h"
#include "battle/FrozenBomb.h"
#include "battle/GamePlay.h"
#include "battle/SateLlite.h"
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

engine::SpriteRenderer& Sprite(engine::GameObject& o, const std::string& name, float height, int layer, int order = 0) {
  auto* s = o.GetComponent<engine::SpriteRenderer>();
  if (!s) s = &o.AddComponent<engine::SpriteRenderer>();
  s->sprite = name;
  s->size = {0, height};
  s->sortingLayer = layer;
  s->orderInLayer = order;
  return *s;
}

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

engine::GameObject& UiObject(engine::Runtime& rt, engine::GameObject& parent, const char* name, engine::Vec2 anchor,
                             engine::Vec2 position, engine::Vec2 size) {
  auto& o = rt.CreateObject(name, &parent);
  o.AddComponent<engine::RectTransform>().Place(anchor, position, size);
  return o;
}

engine::Text& Label(engine::Runtime& rt, engine::GameObject& parent, const char* name, engine::Vec2 anchor,
                    engine::Vec2 position, engine::Vec2 size, float fontSize, engine::Color color) {
  auto& o = UiObject(rt, parent, name, anchor, position, size);
  auto& t = o.AddComponent<engine::Text>();
  t.fontSize = fontSize;
  t.bold = true;
  t.wrap = false;  // HUD numbers stay on one line
  t.color = color;
  return t;
}

engine::Image& Picture(engine::Runtime& rt, engine::GameObject& parent, const char* name, engine::Vec2 anchor,
                       engine::Vec2 position, engine::Vec2 size, const char* sprite) {
  auto& o = UiObject(rt, parent, name, anchor, position, size);
  auto& i = o.AddComponent<engine::Image>();
  i.sprite = sprite;
  return i;
}

engine::Image& Bar(engine::Runtime& rt, engine::GameObject& parent, const char* name, engine::Vec2 anchor,
                   engine::Vec2 position, engine::Vec2 size, const char* fill) {
  auto& back = Picture(rt, parent, name, anchor, position, size, "ui/Bar_Back");
  back.type = engine::ImageType::Sliced;
  auto& f = rt.CreateObject("Fill", &back.gameObject());
  f.AddComponent<engine::RectTransform>().Stretch(6, 6, 6, 6);
  auto& img = f.AddComponent<engine::Image>();
  img.sprite = fill;
  img.type = engine::ImageType::Filled;
  img.fillMethod = engine::FillMethod::Horizontal;
  return img;
}

void DecorateEnemy(EnemyBase& e) {
  if (auto* p = e.percent.Get()) {
    auto& bar = Sprite(*p, "ui/Bar_Fill_Health", 0.05f, kLayerUnits, 10);
    bar.size = {0.4f, 0.05f};
    bar.pivot = {0, 0.5f};
    p->transform().SetLocalPosition({-0.2f, 0, 0});
  }
  if (auto* back = e.process.Get()) {
    auto& s = Sprite(*back, "ui/Bar_Back", 0.07f, kLayerUnits, 9);
    s.size = {0.44f, 0.07f};
  }
  if (auto* fx = e.fxPosion.Get()) Sprite(*fx, "fx/Poison", 0.34f, kLayerFx);
  if (auto* fx = e.snow.Get()) Sprite(*fx, "fx/Freeze", 0.46f, kLayerFx);
}

}  // namespace

void BattleScene::Decorate(engine::Runtime& rt, BattleObjects& o) {
  GamePlay& gp = *o.gamePlay;
  UIGamePlay& hud = *o.hud;
  GameManager* gm = GameManager::Instance();
  const int zone = gm ? gm->Zone : 0;

  auto& cam = o.camera->AddComponent<engine::Camera>();
  cam.orthographicSize = kCameraHalfHeight;
  cam.backgroundColor = engine::Color::Hex(0x2b3a2e);
  gp.camera = engine::Ref<engine::Camera>(&cam);

  auto& backdrop = rt.CreateObject("Backdrop", o.root);
  auto& ground = Sprite(backdrop, "zone/Zone_" + std::to_string(zone + 1), 2 * kCameraHalfHeight, kLayerGround, -100);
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
    if (auto* archer = dynamic_cast<EnemyArcher*>(tpl.Get()); archer && archer->prefabBullet) {
      if (auto* art = archer->prefabBullet->gameObject().FindChild("Art")) Sprite(*art, "shot/EnemyShot", 0.2f, kLayerShots);
    }
  }
  for (auto& [key, tpl] : gp.prefabBullet) {
    BulletBase* b = tpl.Get();
    if (!b) continue;
    // "Skin_Tower_7_lv2" -> the shot art of tower 7.
    const std::string tower = key.substr(std::string("Skin_Tower_").size(), key.find("_lv") - std::string("Skin_Tower_").size());
    if (auto* art = b->gameObject().FindChild("Art")) Sprite(*art, "shot/Shot_Tower_" + tower, 0.22f, kLayerShots);
    auto& trail = b->gameObject().AddComponent<engine::TrailRenderer>();
    trail.sortingLayer = kLayerShots;
    b->t1 = engine::Ref<engine::TrailRenderer>(&trail);
  }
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
    if (Trap* trap = t.Get()) trap->hi = engine::Ref<engine::SpriteRenderer>(&Sprite(trap->gameObject(), "shot/Trap", 0.34f, kLayerWeapons));
  }
  for (auto& [kind, tpl] : gp.prefabEnemy) {
    if (auto* ex = dynamic_cast<EnemyExplosive*>(tpl.Get()); ex && ex->effect) Sprite(*ex->effect, "fx/Explosion", 0.66f, kLayerFx);
  }

  // Muzzle flashes.
  for (int i = 0; i < 2; ++i) {
    auto& flash = rt.CreateObject(("Slash" + std::to_string(i)).c_str(), o.fortress);
    flash.transform().SetLocalPosition({0, 0.36f, 0});
    auto& p = Burst(flash, engine::Color::Hex(0xfff3b0), engine::Color::Hex(0xffd166), 6, 1.5f);
    p.playOnShow = false;
    p.duration = 0.2f;
    gp.Slashes.emplace_back(&p);
  }

  // Floating texts: damage numbers and notices, outlined by colour.
  const std::pair<engine::Ref<TextDamage>*, unsigned> texts[] = {
      {&hud.textRed, 0xff5a4e}, {&hud.textYellow, 0xffd23f}, {&hud.textGreen, 0x7be05a},
      {&hud.textMagenta, 0xf27ad8}, {&hud.textWhite, 0xffffff}, {&hud.textBlue, 0x6cc4ff}};
  for (const auto& [ref, rgb] : texts) {
    TextDamage* t = ref->Get();
    if (!t) continue;
    auto& label = t->gameObject().AddComponent<engine::TextRenderer>();
    label.height = 0.26f;
    label.color = engine::Color::Hex(rgb);
    label.sortingLayer = kLayerTexts;
    t->text = engine::Ref<engine::TextRenderer>(&label);
  }

  // The HUD.
  auto& canvasObject = rt.CreateObject("Canvas", o.root);
  canvasObject.AddComponent<engine::Canvas>();
  const engine::Vec2 top{0.5f, 1}, bottom{0.5f, 0}, topLeft{0, 1}, topRight{1, 1};
  // Solid plates under the framed panels, so the field does not show through them.
  Picture(rt, canvasObject, "TopPlate", top, {0, -66}, {704, 124}, "").color = engine::Color::Hex(0x2a2f3d);
  auto& topBar = Picture(rt, canvasObject, "TopBar", top, {0, -70}, {720, 140}, "ui/Panel_Dark");
  topBar.type = engine::ImageType::Sliced;
  topBar.color = engine::Color(1, 1, 1, 0.97f);
  gp.textWave = engine::Ref<engine::Text>(&Label(rt, canvasObject, "TextWave", top, {0, -44}, {360, 56}, 40, engine::Color::White()));
  gp.percentWave = engine::Ref<engine::Image>(&Bar(rt, canvasObject, "PercentWave", top, {0, -100}, {360, 30}, "ui/Bar_Fill_Wave"));
  Picture(rt, canvasObject, "IconBrain", topLeft, {46, -50}, {56, 56}, "icon/Icon_BRAIN");
  hud.textSliver = engine::Ref<engine::Text>(&Label(rt, canvasObject, "TextSliver", topLeft, {140, -50}, {130, 50}, 34, engine::Color::Hex(0xf7a8d8)));
  Picture(rt, canvasObject, "IconGold", topRight, {-190, -50}, {56, 56}, "icon/Icon_COIN");
  hud.textGold = engine::Ref<engine::Text>(&Label(rt, canvasObject, "TextGold", topRight, {-96, -50}, {130, 50}, 34, engine::Color::Hex(0xffd166)));
  Picture(rt, canvasObject, "IconPoison", topLeft, {46, -110}, {40, 40}, "icon/Icon_POISON");
  hud.textPoison = engine::Ref<engine::Text>(&Label(rt, canvasObject, "TextPoison", topLeft, {120, -110}, {100, 40}, 26, engine::Color::Hex(0x9be27a)));
  Picture(rt, canvasObject, "IconCrystal", topRight, {-170, -110}, {40, 40}, "icon/Icon_CRYSTAL");
  hud.textCrystal = engine::Ref<engine::Text>(&Label(rt, canvasObject, "TextCrystal", topRight, {-96, -110}, {100, 40}, 26, engine::Color::Hex(0x9fd3ff)));

  Picture(rt, canvasObject, "BottomPlate", bottom, {0, 110}, {704, 204}, "").color = engine::Color::Hex(0x2a2f3d);
  auto& bottomBar = Picture(rt, canvasObject, "BottomBar", bottom, {0, 110}, {720, 220}, "ui/Panel_Dark");
  bottomBar.type = engine::ImageType::Sliced;
  bottomBar.color = engine::Color(1, 1, 1, 0.97f);
  gp.percentHp = engine::Ref<engine::Image>(&Bar(rt, canvasObject, "PercentHp", bottom, {0, 186}, {520, 38}, "ui/Bar_Fill_Health"));
  gp.textHp = engine::Ref<engine::Text>(&Label(rt, canvasObject, "TextHp", bottom, {0, 186}, {520, 38}, 26, engine::Color::White()));
  const char* icons[3] = {"ui/Stat_Attack", "ui/Stat_Extra", "ui/Stat_Health"};
  engine::Ref<engine::Text>* stats[3] = {&gp.attackStats, &gp.speedStats, &gp.hpStats};
  for (int i = 0; i < 3; ++i) {
    const float x = -220.0f + 220.0f * static_cast<float>(i);
    Picture(rt, canvasObject, "StatIcon", bottom, {x - 60, 110}, {60, 60}, icons[i]);
    *stats[i] = engine::Ref<engine::Text>(&Label(rt, canvasObject, "StatText", bottom, {x + 30, 110}, {130, 50}, 30, engine::Color::White()));
  }
  hud.textTimeScale = engine::Ref<engine::Text>(&Label(rt, canvasObject, "TextTimeScale", bottom, {0, 40}, {200, 50}, 32, engine::Color::Hex(0xffd166)));

  // The pause and game-over panels, opened and closed with the back key.
  auto panel = [&](const char* name, const char* title, const char* hint) -> engine::GameObject& {
    auto& root = rt.CreateObject(name, &canvasObject);
    root.AddComponent<engine::RectTransform>().Stretch();
    root.AddComponent<engine::Image>().color = engine::Color(0, 0, 0, 0.55f);
    auto& frame = Picture(rt, root, "Frame", {0.5f, 0.5f}, {0, 0}, {560, 300}, "ui/Panel");
    frame.type = engine::ImageType::Sliced;
    Label(rt, root, "Title", {0.5f, 0.5f}, {0, 60}, {520, 80}, 56, engine::Color::Hex(0x3b2f4a)).text = BattleView::Translate(title);
    Label(rt, root, "Hint", {0.5f, 0.5f}, {0, -50}, {520, 60}, 30, engine::Color::Hex(0x5a4d6b)).text = BattleView::Translate(hint);
    root.SetActive(false);
    return root;
  };
  auto& lose = panel("UILose", "GameOver", "PressBackHome");
  auto& setting = panel("UISetting", "Paused", "PressBackResume");
  hud.uiLose = lose.ref();
  hud.uiSetting = setting.ref();
  if (auto* back = hud.gameObject().GetComponent<BDGame>()) back->listPopup = {lose.ref(), lose.ref(), setting.ref()};
}

}  // namespace idlefort
