/*
 * Builds a fixed showcase of sprites, shapes, a skeleton, particles and widgets, with a script
 * that animates it. BuildGallery makes the world, then a canvas with its HUD, skill button and
 * panel, then a second canvas for flying rewards. The builders leave references in the
 * GalleryScript component on the first canvas; its Start draws the sample stroke, starts the
 * tweens and launches a routine for the later steps. Start reads those references, so they have to
 * be filled in before it runs. Positions are literals for a 720 x 1280 canvas, and several depend
 * on one another.
 */
#include "app/GalleryScene.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/AnimFly.h"
#include "core/PoolObject.h"
#include "core/PoolerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/input/StrokeArea.h"
#include "engine/input/StrokeGraphic.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RowList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Spotlight.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTrail.h"
#include "engine/ui/UiTween.h"

namespace idlefort::app {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;
namespace ui = engine::ui;

constexpr Color kInk = Color::Hex(0x2b2140);

// Shared by the rarity drop-down and the reward rows, which pick from it by index; a reorder
// changes both.
const std::vector<std::string> kRarities = {
    "<color=#B1C7D3>Common</color>",   "<color=#B6D7A8>Uncommon</color>",  "<color=#A4C2F4>Rare</color>",
    "<color=#B4A7D6>Epic</color>",     "<color=#FFE599>Exotic</color>",    "<color=#F9CB9C>Legendary</color>",
    "<color=#EA9999>Mythic</color>",   "<color=#9900FF>Ascended</color>",  "<color=#FF0000>Ultimade</color>"};

// A shot circling the fortress, leaving a trail.
class CirclingShot : public engine::Cloneable<CirclingShot> {
public:
  // In world units, radians per second and radians: one lap takes 6.28 / 1.6, about 3.9 s.
  float radius = 2.2f, speed = 1.6f, angle = 0;
  engine::Vec3 centre;
  void Update() override {
    angle += speed * static_cast<float>(engine::Time::deltaTime());
    transform().SetPosition({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle), 0});
    // Shot art points down; face the direction of travel (counter-clockwise tangent).
    transform().SetLocalEulerAngles({0, 0, angle * engine::kRad2Deg});
  }
};

// The gallery's timeline: the spotlight closes in, then the drop-down opens.
class GalleryScript : public engine::Cloneable<GalleryScript> {
public:
  // Filled in by the builders. Each reference is resolved where it is used and skipped when null,
  // so one missing target does not stop the rest of the timeline.
  engine::Ref<GameObject> spotlight;
  engine::Ref<engine::Dropdown> dropdown;
  engine::Ref<engine::Image> cooldown;
  engine::Ref<engine::StrokeArea> stroke;
  engine::Ref<AnimFly> fly;
  void Start() override {
    if (engine::StrokeArea* s = stroke.Get()) DrawHeart(*s);
    if (GameObject* s = spotlight.Get()) {
      // From the scale of 12 set in BuildPanel down to 1, done at 0.3 + 1.5 = 1.8 s. The ease
      // makes the hole rush in and then settle slowly on the button.
      engine::tween::Scale(*s, 1.0f, 1.5).SetDelay(0.3).SetEase(engine::Ease::OutCubic);
    }
    if (engine::Image* c = cooldown.Get()) {
      // Drains the sweep from the 0.7 set in BuildSkillButton to 0 in 4 s, at an even pace, and
      // then starts over. The number over it is fixed text and does not count down.
      engine::tween::Fill(*c, 0.0f, 4).SetLoops(-1, engine::LoopType::Restart).SetEase(engine::Ease::Linear);
    }
    StartRoutine(OpenLater());
  }

private:
  // A heart, as a finger would draw it on the area (canvas units).
  static void DrawHeart(engine::StrokeArea& area) {
    const Vec2 c = area.gameObject().GetComponent<engine::RectTransform>()->CanvasPosition();
    engine::PointerEvent e;
    for (int i = 0; i <= 40; ++i) {
      const float t = 6.2831853f * i / 40;
      // The odd power keeps the sign of the sine, so the left half mirrors the right; x runs from
      // -16 to 16.
      const float x = 16 * std::pow(std::sin(t), 3.0f);
      const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
      // y runs from -17 at the bottom tip to about 12, so the shift by 2 centres the shape. Scaled
      // by 2.6 it is about 83 wide and 75 high, which fits the 154 x 96 area that BuildPanel
      // makes.
      e.position = c + Vec2{x, y + 2} * 2.6f;
      e.phase = i == 0 ? engine::DragPhase::Begin : engine::DragPhase::Move;
      // One press, then moves, then a release. The release reuses the last event, whose point is
      // the same as the first, so the outline closes.
      if (i == 0) area.OnPointerDown(e);
      else area.OnDrag(e);
    }
    area.OnPointerUp(e);
  }
  // The waits add up: AniGold runs at 0.35 s, AniCry at 0.45 s, and at 2.5 s the spotlight goes
  // and the list opens, 0.7 s after the hole has finished closing. Changing one wait moves the
  // steps after it.
  engine::Routine OpenLater() {
    co_await engine::WaitSeconds(0.35);
    if (AnimFly* f = fly.Get()) f->AniGold(120);
    co_await engine::WaitSeconds(0.1);
    if (AnimFly* f = fly.Get()) f->AniCry(15);
    co_await engine::WaitSeconds(2.05);
    if (GameObject* s = spotlight.Get()) s->SetActive(false);
    if (engine::Dropdown* d = dropdown.Get()) d->Show();
  }
};

// The text takes no pointer hits, so a label over a button does not block it. The object is
// returned so that callers can style its Text further.
GameObject& Label(GameObject& parent, std::string_view name, std::string_view text, Vec2 anchor, Vec2 pos, Vec2 size,
                  float fontSize, Color color, TextAnchor align = TextAnchor::MiddleLeft) {
  GameObject& o = ui::CreateElement(parent, name);
  ui::RectOf(o).Place(anchor, pos, size);
  ui::AddText(o, text, fontSize, color, align).raycastTarget = false;
  return o;
}

void BuildWorld(engine::Runtime& rt) {
  GameObject& cam = rt.CreateObject("Main Camera");
  // Half the visible height: 12.8 world units stand against 1280 canvas units. The ground sprite
  // of 7.2 x 12.8 therefore fills a 720 x 1280 view.
  cam.AddComponent<engine::Camera>().orthographicSize = 6.4f;  // 100 canvas units per world unit

  auto& ground = rt.CreateObject("Zone").AddComponent<engine::SpriteRenderer>();
  ground.sprite = "zone/Zone_2";
  ground.size = {7.2f, 12.8f};
  ground.sortingLayer = -10;

  GameObject& tower = rt.CreateObject("Fortress");
  tower.transform().SetPosition({0, 3.1f, 0});
  auto& ts = tower.AddComponent<engine::SpriteRenderer>();
  ts.sprite = "tower/Skin_Tower_3_lv3";
  ts.size = {0, 1.9f};
  // A child of the fortress, so it stays centred on it. The outline and the fill below share the
  // radius 1.75, which has to be changed in both; the fill has the lower layer and lies under the
  // outline.
  auto& range = rt.CreateObject("Range", &tower).AddComponent<engine::ShapeRenderer>();
  range.kind = engine::ShapeKind::Ring;
  range.radius = 1.75f;
  range.width = 0.05f;
  range.color = {1, 1, 1, 0.55f};
  range.sortingLayer = -1;
  auto& zoneFill = rt.CreateObject("Range Fill", &tower).AddComponent<engine::ShapeRenderer>();
  zoneFill.kind = engine::ShapeKind::Circle;
  zoneFill.radius = 1.75f;
  zoneFill.color = {1, 1, 1, 0.08f};
  zoneFill.sortingLayer = -2;

  struct Foe {
    const char* sprite;
    Vec2 at;
    float h;
    bool mirrored;
  };
  for (const Foe& f : {Foe{"enemy/Enemy_Normal_2", {2.4f, 4.3f}, 0.85f, false}, Foe{"enemy/Enemy_Archer_1", {-2.5f, 4.0f}, 0.85f, true},
                       Foe{"enemy/Enemy_Fast_3", {2.9f, 2.4f}, 0.8f, false}, Foe{"enemy/Boss_4", {-2.3f, 2.0f}, 1.3f, true}}) {
    GameObject& e = rt.CreateObject("Enemy");
    e.transform().SetPosition({f.at.x, f.at.y, 0});
    if (f.mirrored) e.transform().SetLocalEulerAngles({0, 180, 0});  // left of the fortress: face right
    auto& sr = e.AddComponent<engine::SpriteRenderer>();
    sr.sprite = f.sprite;
    sr.size = {0, f.h};
    // Near the foot of the picture: the boss, 1.3 high, reaches about 0.2 below its spot and 1.1
    // above, so foes of different heights stand on the ground at their `at`.
    sr.pivot = {0.5f, 0.15f};
  }

  // A skeleton-driven enemy, drawn by the renderer from its pose.
  engine::SkeletonData data;
  // The skeleton and its animation are matched by text: the component below asks for the same
  // GalleryTank and Walk, so a rename has to be made in both places.
  data.name = "GalleryTank";
  data.skins.push_back({"Tank", "enemy/Enemy_Tank_2"});
  data.defaultSkin = "Tank";
  engine::SkeletonAnimationData walk;
  walk.name = "Walk";
  walk.motion = engine::Motion::WalkSway;
  walk.duration = 0.8f;
  data.animations.push_back(walk);
  engine::SkeletonLibrary::Get().Add(data);
  GameObject& tank = rt.CreateObject("Tank");
  tank.transform().SetPosition({1.5f, 1.4f, 0});
  auto& skel = tank.AddComponent<engine::SkeletonAnimation>();
  skel.skeletonName = "GalleryTank";
  skel.startingAnimation = "Walk";
  skel.size = 0.8f;

  GameObject& shot = rt.CreateObject("Shot");
  auto& circling = shot.AddComponent<CirclingShot>();
  // The same point as the fortress position above, written again; move both together. The radius
  // of 2.2 keeps the shot outside the 1.75 range ring.
  circling.centre = {0, 3.1f, 0};
  auto& shotSprite = shot.AddComponent<engine::SpriteRenderer>();
  shotSprite.sprite = "shot/Shot_Tower_5";
  shotSprite.size = {0, 0.45f};
  shotSprite.sortingLayer = 2;
  auto& trail = shot.AddComponent<engine::TrailRenderer>();
  // At 2.2 * 1.6 = 3.5 units per second this leaves a tail of about 1.6 units. The end colour has
  // zero alpha, so the tail fades out.
  trail.time = 0.45f;
  trail.startWidth = 0.22f;
  trail.startColor = Color::Hex(0xd9b8f5, 0.9f);
  trail.endColor = Color::Hex(0x9656d6, 0);
  trail.sortingLayer = 1;

  GameObject& sparks = rt.CreateObject("Sparks");
  sparks.transform().SetPosition({-2.3f, 2.6f, 0});
  auto& pe = sparks.AddComponent<engine::ParticleEmitter>();
  pe.sprite = "fx/Spark";
  pe.loop = true;
  pe.duration = 0.8f;
  pe.burstCount = 14;
  pe.startSpeed = {0.8f, 2.0f};
  pe.startSize = {0.15f, 0.35f};
  pe.startColorA = Color::Hex(0xfff0a0);
  pe.startColorB = Color::Hex(0xff7fae);
  pe.gravity = {0, -2};
  pe.sortingLayer = 3;
}

void BuildHud(GameObject& canvas) {
  // Top bar: balances over a dark panel.
  GameObject& bar = ui::CreateElement(canvas, "Top Bar");
  // Anchored to both top corners, so the bar follows the canvas width. The -24 below is added to
  // that width: 12 units stay free on either side, and the bar is 696 wide on a 720 canvas.
  ui::RectOf(bar).SetAnchors({0, 1}, {1, 1}).pivot = {0.5f, 1};
  ui::RectOf(bar).sizeDelta = {-24, 96};
  ui::RectOf(bar).anchoredPosition = {0, -12};
  ui::AddImage(bar, "ui/Panel_Dark", engine::ImageType::Sliced);
  // x is the left edge of a slot within the bar. At x = 20 the icon covers 22 to 86 and the text
  // box 90 to 190, where the next slot starts. BuildFlyIns aims at the icon centres, so a change
  // of x has to be repeated there.
  const struct {
    const char* icon;
    const char* text;
    float x;
  } balances[] = {{"icon/Icon_COIN", "12.5K", 20}, {"icon/Icon_CRYSTAL", "<color=#FF7FAE>350</color>", 190},
                  {"icon/Icon_POISON", "<b>87</b>", 350}, {"icon/Icon_TICKET", "3", 500}};
  for (const auto& b : balances) {
    GameObject& icon = ui::CreateElement(bar, "Icon");
    ui::RectOf(icon).Place({0, 0.5f}, {b.x + 34, 0}, {64, 64});
    ui::AddImage(icon, b.icon).preserveAspect = true;
    Label(bar, "Amount", b.text, {0, 0.5f}, {b.x + 70 + 50, 0}, {100, 60}, 30, Color::White());
  }
  GameObject& settings = ui::CreateElement(bar, "Settings");
  ui::RectOf(settings).Place({1, 0.5f}, {-50, 0}, {68, 68});
  ui::AddImage(settings, "ui/Icon_Settings");
  settings.AddComponent<engine::Button>();

  // Wave title and bars.
  Label(canvas, "Wave", "Sóng 12 – Tiếp tục", {0.5f, 1}, {0, -150}, {680, 64}, 44, Color::White(), TextAnchor::MiddleCenter)
      .GetComponent<engine::Text>()->bold = true;
  // The amount and the label are separate arguments and have to agree by hand: 1.200 / 3.000 is
  // 0.4. The value is added after the fill so that it draws over it.
  auto bars = [&](const char* name, const char* fill, float amount, float y, const char* label) {
    GameObject& back = ui::CreateElement(canvas, name);
    ui::RectOf(back).Place({0.5f, 1}, {0, y}, {520, 36});
    ui::AddImage(back, "ui/Bar_Back", engine::ImageType::Sliced).border = engine::Insets(14);
    GameObject& f = ui::CreateElement(back, "Fill");
    ui::RectOf(f).Stretch(5, 5, 5, 5);
    engine::Image& img = ui::AddImage(f, fill, engine::ImageType::Filled);
    img.fillMethod = engine::FillMethod::Horizontal;
    img.fillAmount = amount;
    Label(back, "Value", label, {0.5f, 0.5f}, {0, 0}, {500, 36}, 22, Color::White(), TextAnchor::MiddleCenter);
  };
  bars("Wave Bar", "ui/Bar_Fill_Wave", 0.65f, -206, "65%");
  bars("Health Bar", "ui/Bar_Fill_Health", 0.4f, -250, "<color=#FFE599>HP</color> 1.200 / 3.000");
}

// Returns the cool-down image for the script to animate. Icon, sweep and number are added in that
// order, since later children draw over earlier ones.
engine::Image& BuildSkillButton(GameObject& parent) {
  // The tower skill: a round icon under a dark radial cool-down sweep.
  GameObject& skill = ui::CreateElement(parent, "Skill");
  ui::RectOf(skill).Place({1, 0}, {-76, 760}, {112, 112});
  ui::AddImage(skill, "ui/Panel_Dark", engine::ImageType::Sliced).pixelsPerUnitMultiplier = 1.2f;
  skill.AddComponent<engine::Button>();
  GameObject& bolt = ui::CreateElement(skill, "Icon");
  ui::RectOf(bolt).Stretch(10, 10, 10, 10);
  ui::AddImage(bolt, "ui/Icon_Skill").raycastTarget = false;
  GameObject& sweep = ui::CreateElement(skill, "Cooldown");
  ui::RectOf(sweep).Stretch(6, 6, 6, 6);
  engine::Image& cd = ui::AddImage(sweep, "", engine::ImageType::Filled);
  cd.color = {0.05f, 0.03f, 0.1f, 0.6f};
  cd.fillMethod = engine::FillMethod::Radial360;
  cd.fillOrigin = engine::FillOrigin::Top;
  cd.fillAmount = 0.7f;
  cd.raycastTarget = false;
  Label(skill, "Seconds", "42", {0.5f, 0.5f}, {0, 0}, {100, 60}, 34, Color::White(), TextAnchor::MiddleCenter)
      .GetComponent<engine::Text>()->bold = true;
  return cd;
}

// Hands the script its stroke, spotlight and drop-down. The tip and the drawing pad are children
// of the canvas, not of the panel: the panel's top is at 20 + 560 = 580 and they start at 592,
// just above it.
void BuildPanel(GameObject& canvas, engine::Runtime& rt, GalleryScript& script) {
  GameObject& panel = ui::CreateElement(canvas, "Panel");
  ui::RectOf(panel).Place({0.5f, 0}, {0, 20}, {690, 560}, {0.5f, 0});
  ui::AddImage(panel, "ui/Panel", engine::ImageType::Sliced);

  // Buttons: play (the spotlight's target), shop, and a disabled one.
  GameObject& play = ui::CreateButton(panel, "Play", "Tiếp tục", "ui/Button_Green");
  ui::RectOf(play).Place({0, 1}, {140, -60}, {240, 84});
  GameObject& shop = ui::CreateButton(panel, "Shop", "Cửa hàng", "ui/Button_Blue");
  ui::RectOf(shop).Place({0, 1}, {400, -60}, {240, 84});
  GameObject& quit = ui::CreateButton(panel, "Quit", "Thoát", "ui/Button_Red");
  ui::RectOf(quit).Place({1, 1}, {-80, -60}, {130, 84});
  quit.GetComponent<engine::Button>()->interactable = false;

  // Settings row: slider, toggles.
  Label(panel, "Music", "Âm nhạc", {0, 1}, {90, -138}, {160, 40}, 26, kInk);
  ui::RectOf(ui::CreateSlider(panel, "Music Slider", 0, 1, 0.7f)).Place({0, 1}, {390, -138}, {400, 40});
  GameObject& vibrate = ui::CreateToggle(panel, "Vibrate", "Rung", true);
  ui::RectOf(vibrate).Place({0, 1}, {170, -200}, {300, 56});
  vibrate.GetComponentInChildren<engine::Text>(true)->color = kInk;
  GameObject& effects = ui::CreateToggle(panel, "Effects", "Hiệu ứng", false);
  ui::RectOf(effects).Place({0, 1}, {480, -200}, {300, 56});
  effects.GetComponentInChildren<engine::Text>(true)->color = kInk;

  // Rarity drop-down (rich labels) and input fields.
  GameObject& rarity = ui::CreateDropdown(panel, "Rarity", kRarities, 5);
  ui::RectOf(rarity).Place({0, 1}, {185, -268}, {330, 64});
  rarity.GetComponent<engine::Image>()->sprite = "ui/Panel_Dark";  // the rarity colours are made for dark
  auto* rarityList = rarity.GetComponent<engine::Dropdown>();
  rarityList->listSprite = "ui/Panel_Dark";
  rarityList->itemTextColor = Color::White();
  rarityList->itemColor = Color::Hex(0x2a2847);
  rarityList->selectedItemColor = Color::Hex(0x4a4470);
  GameObject& name = ui::CreateInputField(panel, "Name", "Nhập tên…");
  ui::RectOf(name).Place({0, 1}, {515, -268}, {300, 64});
  GameObject& filled = ui::CreateInputField(panel, "Wave Jump", "");
  ui::RectOf(filled).Place({0, 1}, {185, -340}, {330, 64});
  filled.GetComponent<engine::InputField>()->SetTextWithoutNotify("Minh Anh 12");
  GameObject& tip = ui::CreateElement(canvas, "Tip");
  ui::RectOf(tip).Place({0, 0}, {190, 648}, {350, 112});
  ui::AddImage(tip, "ui/Panel_Dark", engine::ImageType::Sliced).pixelsPerUnitMultiplier = 0.6f;
  Label(tip, "Note", "Trang bị <color=#D9B8F5>Ascended</color> tăng <color=#FF9A8F>+25%</color> sát thương và "
        "<color=#9DF0E0>hồi máu</color> mỗi sóng.", {0.5f, 0.5f}, {0, 0}, {320, 100}, 22, Color::White());
  // A drawing area with one stroke already drawn through its pointer hooks.
  GameObject& pad = ui::CreateElement(canvas, "Drawing");
  ui::RectOf(pad).Place({0, 0}, {470, 648}, {170, 112});
  ui::AddImage(pad, "ui/Panel_Dark", engine::ImageType::Sliced).pixelsPerUnitMultiplier = 0.6f;
  GameObject& area = ui::CreateElement(pad, "Area");
  ui::RectOf(area).Stretch(8, 8, 8, 8);
  area.AddComponent<engine::StrokeGraphic>();
  auto& stroke = area.AddComponent<engine::StrokeArea>();
  stroke.lineColor = Color::Hex(0xff7fae);
  stroke.lineWidth = 6;
  script.stroke = engine::Ref<engine::StrokeArea>(&stroke);

  // A list of rows copied from a template into a scroll view.
  GameObject& list = ui::CreateScrollView(panel, "Rewards");
  ui::RectOf(list).Place({0, 0}, {345, 100}, {650, 150});
  // Built once and copied for the rows by FillRows. The child names Icon and Text matter: the loop
  // below finds them by name and uses the result unchecked.
  GameObject& row = rt.CreateTemplate("Reward Row");
  row.AddComponent<engine::RectTransform>().sizeDelta = {0, 60};
  ui::AddImage(row, "ui/Frame_Card", engine::ImageType::Sliced).pixelsPerUnitMultiplier = 0.5f;
  GameObject& rowIcon = ui::CreateElement(row, "Icon");
  ui::RectOf(rowIcon).Place({0, 0.5f}, {36, 0}, {48, 48});
  ui::AddImage(rowIcon, "").preserveAspect = true;
  GameObject& rowText = ui::CreateElement(row, "Text");
  ui::RectOf(rowText).Stretch(76, 0, 16, 0);
  ui::AddText(rowText, "", 26, kInk, TextAnchor::MiddleLeft).raycastTarget = false;
  GameObject& content = list.GetComponent<engine::ScrollRect>()->content->gameObject();
  const char* icons[] = {"icon/Icon_CHEST", "icon/Icon_STONE", "icon/Icon_BRAIN", "icon/Icon_COIN", "icon/Icon_CRYSTAL"};
  // The count must not exceed the five entries of `icons`, which is indexed by row.
  auto rows = engine::FillRows(row, content, 5);
  for (size_t i = 0; i < rows.size(); ++i) {
    rows[i]->FindChild("Icon")->GetComponent<engine::Image>()->sprite = icons[i];
    // For i = 2 this gives day 3, the rarity at index 4 (Exotic) and ×30. Five rows reach index 8,
    // the last one; the remainder would matter from a sixth row on.
    rows[i]->FindChild("Text")->GetComponent<engine::Text>()->text =
        "Ngày " + std::to_string(i + 1) + ": " + kRarities[(i * 2) % kRarities.size()] + " ×" + std::to_string(10 * (i + 1));
  }

  // The tutorial spotlight on the play button, starting wide open.
  GameObject& spot = ui::CreateElement(canvas, "Spotlight");
  ui::RectOf(spot).anchoredPosition = {0, 0};
  auto& light = spot.AddComponent<engine::Spotlight>();
  light.holeRadius = 120;
  // The hole starts 120 * 12 = 1440 units in radius, past the farthest corner of the screen. The
  // script brings it down to 120, half the width of the play button.
  spot.transform().SetLocalScale(12.0f);
  script.spotlight = spot.ref();
  script.dropdown = engine::Ref<engine::Dropdown>(rarity.GetComponent<engine::Dropdown>());
  // Centre the hole on the play button once the layout is known.
  ui::RectOf(spot).SetCanvasPosition(ui::RectOf(play).CanvasPosition());
}

// Rewards flying from the middle of the field to the balances of the top bar, over everything else.
void BuildFlyIns(engine::Runtime& rt, GalleryScript& script) {
  auto& pools = rt.CreateObject("Pools").AddComponent<PoolerController>();
  pools.Init();
  // The icon: two trails under the picture (children draw in order).
  GameObject& icon = rt.CreateTemplate("Fly Icon");
  ui::RectOf(icon).sizeDelta = {64, 64};
  icon.AddComponent<PoolObject>().poolingKey = "FlyIcon";
  ui::AddTrail(rt.CreateObject("Glow", &icon), Color::Hex(0xfff0a0, 0.5f), 36, 0.16f);
  ui::AddTrail(rt.CreateObject("Core", &icon), Color::Hex(0xffffff, 0.9f), 12, 0.1f);
  ui::AddImage(ui::CreateElement(icon, "Picture"), "").raycastTarget = false;

  GameObject& layer = ui::CreateCanvas(rt, "Fly Canvas", 10);
  // Centres of the bar's icons, counted from the bottom left corner. Gold: 12 of margin + 20 + 34
  // = 66 across, and 1280 - 12 - 48 = 1220 up.
  const struct {
    const char* name;
    Vec2 at;
  } counters[] = {{"Gold Point", {66, 1220}}, {"Crystal Point", {236, 1220}}, {"Poison Point", {396, 1220}}};
  GameObject& origin = ui::CreateElement(layer, "Reward Origin");
  ui::RectOf(origin).Place({0, 0}, {360, 640}, {10, 10});
  auto& fly = origin.AddComponent<AnimFly>();
  // Slots 0, 1 and 2 are gold, crystal and poison, the same order as imageIcons below; keep the
  // two in step.
  for (size_t i = 0; i < 3; ++i) {
    GameObject& point = ui::CreateElement(layer, counters[i].name);
    ui::RectOf(point).Place({0, 0}, counters[i].at, {10, 10});
    fly.Point[i] = point.ref();
  }
  auto label = [&](const char* name, Color color) {
    GameObject& o = ui::CreateElement(layer, name);
    ui::RectOf(o).sizeDelta = {200, 60};
    engine::Text& t = ui::AddText(o, "", 44, color, TextAnchor::MiddleCenter);
    t.bold = true;
    t.raycastTarget = false;
    o.SetActive(false);
    return engine::Ref<engine::Text>(&t);
  };
  fly.goldText = label("Gold Label", Color::Hex(0xffd23f));
  fly.crystalText = label("Crystal Label", Color::Hex(0xff7fae));
  fly.poisonText = label("Poison Label", Color::Hex(0xb6ec72));
  fly.iconPool = engine::Ref<PoolObject>(icon.GetComponent<PoolObject>());
  fly.parent = layer.ref();
  fly.imageIcons = {"icon/Icon_COIN", "icon/Icon_CRYSTAL", "icon/Icon_POISON"};
  fly.pooler = engine::Ref<PoolerController>(&pools);
  script.fly = engine::Ref<AnimFly>(&fly);
}

}  // namespace

// The script component is created before the builders that write their targets into it. The order
// also sets what draws over what on the first canvas: HUD, skill button, panel, then the
// spotlight.
void BuildGallery(engine::Runtime& rt) {
  BuildWorld(rt);
  GameObject& canvas = ui::CreateCanvas(rt, "Canvas");
  auto& script = canvas.AddComponent<GalleryScript>();
  BuildHud(canvas);
  script.cooldown = engine::Ref<engine::Image>(&BuildSkillButton(canvas));
  BuildPanel(canvas, rt, script);
  BuildFlyIns(rt, script);
}

}  // namespace idlefort::app
