/*
 * Builds the battle's HUD in one pass: the field overlays, the purse, the stat panels with their
 * row template, the notice anchors, the pop-ups and the tutorial. Build makes each part and stores
 * references to it in the components that drive it later, such as GamePlay, UIGamePlay and
 * SkillTower. Presses travel the other way, through callbacks that look up their target at the
 * moment of the press. The small helpers at the top fix the shared look and the press behaviour of
 * labels, pictures and buttons.
 */
#include "battle/BattleHud.h"

#include <functional>
#include <string>

#include "battle/BDGame.h"
#include "battle/BattleScene.h"
#include "battle/BattleView.h"
#include "battle/EggMoster.h"
#include "battle/GScaleController.h"
#include "battle/GamePlay.h"
#include "battle/HudConst.h"
#include "battle/ItemStatsController.h"
#include "battle/RevivalBooster.h"
#include "battle/SkillTower.h"
#include "battle/TutorialInGame.h"
#include "battle/UIGameOver.h"
#include "battle/UIGamePlay.h"
#include "core/NpcController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace idlefort {
namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Colours of the HUD: light cards carry ink text, dark plates light text.
const Color kInk = Color::Hex(0x3b2f4a);
const Color kInkSoft = Color::Hex(0x5a4d6b);
const Color kBrainPink = Color::Hex(0xf7a8d8);
const Color kGold = Color::Hex(0xffd166);
const Color kGreen = Color::Hex(0x2e7444);
// The wave text and wave bar are placed from this height as well: the text's centre is 112 + 26 =
// 138 below the top edge.
constexpr float kTopBarHeight = 112;
constexpr float kTabHeight = 76;
constexpr float kRowHeight = 104;

// Anchors are fractions of the parent with y pointing up, so {0.5, 1} is the middle of the top
// edge, and an element hung from a top anchor needs a negative y.
const Vec2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kCentre{0.5f, 0.5f}, kTopLeft{0, 1}, kTopRight{1, 1}, kBottomLeft{0, 0},
    kBottomRight{1, 0}, kLeft{0, 0.5f}, kRight{1, 0.5f};

// The position runs from the anchor to the element's pivot. The default pivot puts the element's
// centre there; a pivot of {0, 0.5} puts the middle of its left edge there instead.
GameObject& El(GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
  GameObject& o = ui::CreateElement(parent, name);
  ui::RectOf(o).Place(anchor, pos, size, pivot);
  return o;
}

// Text made here starts out bold and takes no presses, so a label lying on a button lets the press
// through to it. Callers change the returned component when they need something else, such as the
// regular weight of a pop-up's body.
engine::Text& Lbl(GameObject& parent, const char* name, const std::string& text, Vec2 anchor, Vec2 pos, Vec2 size,
                  float font, Color color, engine::TextAnchor align = engine::TextAnchor::MiddleCenter, bool wrap = false) {
  GameObject& o = El(parent, name, anchor, pos, size);
  engine::Text& t = ui::AddText(o, text, font, color, align);
  t.bold = true;
  t.wrap = wrap;
  t.raycastTarget = false;
  return t;
}

// The picture keeps its proportions inside the given box. Callers that want the sprite to fill the
// box, such as the bars and the tutorial's ring, turn preserveAspect off again.
engine::Image& Pic(GameObject& parent, const char* name, const char* sprite, Vec2 anchor, Vec2 pos, Vec2 size) {
  GameObject& o = El(parent, name, anchor, pos, size);
  engine::Image& i = ui::AddImage(o, sprite);
  i.preserveAspect = true;
  i.raycastTarget = false;
  return i;
}

// An empty onClick adds no listener, which is how the row template gets its two buttons. Icon
// buttons pass an empty label and then hide the "Label" child, putting pictures in its place.
engine::Button& Btn(GameObject& parent, const char* name, const std::string& label, const char* sprite, Vec2 anchor,
                    Vec2 pos, Vec2 size, float font, std::function<void()> onClick) {
  GameObject& b = ui::CreateButton(parent, name, label, sprite, font);
  ui::RectOf(b).Place(anchor, pos, size);
  auto* button = b.GetComponent<engine::Button>();
  if (onClick) button->onClick.AddListener(std::move(onClick));
  return *button;
}

// A call on the HUD that is safe after the HUD is gone.
std::function<void()> Call(UIGamePlay& hud, void (UIGamePlay::*action)()) {
  // One helper serves the HUD's actions that take no argument. Actions with an argument, such as
  // BtnGetStats(i) or ClaimEnemyReward(true), have their own lambdas written in the same way: a
  // Ref is captured and resolved at the press, because a raw pointer would dangle once the HUD is
  // destroyed.
  return [ref = engine::Ref<UIGamePlay>(&hud), action] {
    if (UIGamePlay* h = ref.Get()) (h->*action)();
  };
}

// A modal pop-up over the whole canvas: a dimmed backdrop that takes every press, a framed card with
// a title and a message. Hidden.
struct Popup {
  // The object to switch on and off; it covers the canvas and carries the backdrop.
  GameObject* root = nullptr;
  // The card. Extra content and buttons are added to it, so they are placed relative to the card
  // and not to the screen.
  GameObject* frame = nullptr;
};
// The title is a text key and is translated here, while the body must arrive already translated.
// An empty body makes no "Body" object at all, which leaves that space free for the caller's own
// rows or icons.
Popup MakePopup(engine::Runtime& rt, GameObject& canvas, const char* name, const char* title, const std::string& body,
                float height) {
  (void)rt;
  Popup p;
  GameObject& root = ui::CreateElement(canvas, name);
  ui::RectOf(root).Stretch();
  ui::AddImage(root, "").color = Color(0, 0, 0, 0.6f);
  GameObject& frame = El(root, "Frame", kCentre, {0, 0}, {620, height});
  ui::AddImage(frame, "ui/Panel", engine::ImageType::Sliced);
  Lbl(frame, "Title", BattleView::Translate(title), kTop, {0, -56}, {580, 70}, 40, kInk);
  if (!body.empty()) {
    Lbl(frame, "Body", body, kTop, {0, -150}, {470, 110}, 28, kInkSoft, engine::TextAnchor::MiddleCenter, true).bold = false;
  }
  root.SetActive(false);
  p.root = &root;
  p.frame = &frame;
  return p;
}

// One currency of the purse: its icon and its balance.
engine::Ref<engine::Text> Balance(GameObject& bar, const char* name, const char* icon, Vec2 at, float iconSize,
                                  float font, Color color, float width) {
  Pic(bar, (std::string(name) + "Icon").c_str(), icon, kTopLeft, at, {iconSize, iconSize});
  // The pivot is on the left, so the number starts 6 units after the icon and grows to the right:
  // a 50 wide icon at x = 44 ends at 69, and the number begins at 75.
  GameObject& o = El(bar, name, kTopLeft, {at.x + iconSize / 2 + 6, at.y}, {width, iconSize}, {0, 0.5f});
  engine::Text& t = ui::AddText(o, "0", font, color, engine::TextAnchor::MiddleLeft);
  t.bold = true;
  // A long balance has to stay on its one line instead of breaking into the row below.
  t.wrap = false;
  t.raycastTarget = false;
  return engine::Ref<engine::Text>(&t);
}

// The row template: the stat's name, now → next, and the buy button with the price; the video button
// and the cap marker beside it.
GameObject& MakeRowTemplate(engine::Runtime& rt) {
  GameObject& row = rt.CreateTemplate("ItemStats");
  ui::RectOf(row).sizeDelta = {0, kRowHeight};
  ui::AddImage(row, "ui/Frame_Card", engine::ImageType::Sliced);
  auto& item = row.AddComponent<ItemStatsController>();
  item.nameStats = engine::Ref<engine::Text>(
      &Lbl(row, "NameStats", "", kLeft, {20, 22}, {400, 40}, 26, kInk, engine::TextAnchor::MiddleLeft));
  // Lbl placed the text by its centre. Moving the pivot to the left edge makes x = 20 the point
  // where the text starts; with the centred pivot this 400 wide label would begin at 20 - 200 =
  // -180, outside the row.
  ui::RectOf(item.nameStats->gameObject()).pivot = {0, 0.5f};
  item.statsNow = engine::Ref<engine::Text>(
      &Lbl(row, "StatsNow", "", kLeft, {20, -20}, {150, 36}, 26, kInkSoft, engine::TextAnchor::MiddleLeft));
  ui::RectOf(item.statsNow->gameObject()).pivot = {0, 0.5f};
  auto& arrow = Lbl(row, "Arrow", "\xE2\x86\x92", kLeft, {176, -20}, {40, 36}, 26, kInkSoft);
  item.statsNext = engine::Ref<engine::Text>(
      &Lbl(row, "StatsNext", "", kLeft, {216, -20}, {170, 36}, 26, kGreen, engine::TextAnchor::MiddleLeft));
  ui::RectOf(item.statsNext->gameObject()).pivot = {0, 0.5f};

  engine::Button& buy = Btn(row, "BtnBuy", "", "ui/Button_Green", kRight, {-112, 0}, {196, 78}, 30, nullptr);
  GameObject& buyObject = buy.gameObject();
  // The button shows the brain icon and the separate price text instead of its built-in label.
  if (GameObject* label = buyObject.FindChild("Label")) label->SetActive(false);
  item.btn = engine::Ref<engine::Button>(&buy);
  item.btnImage = engine::Ref<engine::Image>(buyObject.GetComponent<engine::Image>());
  item.btnSpriteUnlock = "ui/Button_Green";
  item.btnSpriteLock = "ui/Button_Grey";
  item.brain = Pic(buyObject, "Brain", "icon/Icon_BRAIN", kLeft, {34, 0}, {44, 44}).gameObject().ref();
  GameObject& price = El(buyObject, "Gold", kLeft, {62, 0}, {124, 50}, {0, 0.5f});
  engine::Text& priceText = ui::AddText(price, "0", 30, Color::White(), engine::TextAnchor::MiddleCenter);
  priceText.bold = true;
  priceText.wrap = false;
  priceText.raycastTarget = false;
  item.gold = engine::Ref<engine::Text>(&priceText);
  // The buy button got no click listener above. This component sits on the same object instead and
  // is given both the row's controller and the button.
  auto& hold = buyObject.AddComponent<ButtonItemGamePlay>();
  hold._controller = engine::Ref<ItemStatsController>(&item);
  hold.btn = engine::Ref<engine::Button>(&buy);
  hold.scaleFactor = HudConst::kHoldScale;

  engine::Button& video = Btn(row, "BtnVideo", "", "ui/Button_Yellow", kRight, {-256, 0}, {76, 70}, 24, nullptr);
  if (GameObject* label = video.gameObject().FindChild("Label")) label->SetActive(false);
  Pic(video.gameObject(), "Icon", "ui/Icon_Video", kCentre, {0, 0}, {52, 52});
  video.gameObject().SetActive(false);
  item.video = video.gameObject().ref();

  // The cap marker has the same anchor, place and size as the buy button, {-112, 0} and {196, 78},
  // so the two are meant to take turns. Like the video button it starts hidden, so a fresh row
  // offers just the purchase.
  GameObject& max = El(row, "Max", kRight, {-112, 0}, {196, 78});
  ui::AddImage(max, "ui/Button_Blue", engine::ImageType::Sliced).raycastTarget = false;
  Lbl(max, "Label", BattleView::Translate("Hud_Max"), kCentre, {0, 0}, {180, 60}, 32, Color::White());
  max.SetActive(false);
  item.max = max.ref();
  // These three parts speak of a further step of the stat. The name and the current value are not
  // in the list, since they still hold at the cap.
  item.listHide = {buyObject.ref(), arrow.gameObject().ref(), item.statsNext->gameObject().ref()};
  return row;
}

// The in-battle tutorial over everything: the talking character on a dimmed screen (a tap anywhere
// goes on) and the pointer that the lesson places over the first stat row's buy button. Hidden; the
// HUD shows it when a tutorial is due.
void BuildTutorial(GameObject& canvas, UIGamePlay& hud) {
  GameObject& root = ui::CreateElement(canvas, "Tutorial");
  ui::RectOf(root).Stretch();
  auto& tut = root.AddComponent<TutorialInGame>();

  // The root stays hidden until a tutorial is due, and inside it the character and the pointer are
  // hidden as well. Showing the root alone therefore puts nothing on the screen.
  engine::Button& npcButton = Btn(root, "BtnNpc", "", "", kCentre, {0, 0}, {720, 1280}, 24, [ref = engine::Ref<TutorialInGame>(&tut)] {
    if (TutorialInGame* t = ref.Get()) t->BtnHideNpc();
  });
  GameObject& npcObject = npcButton.gameObject();
  // This replaces the 720 by 1280 size given above, so the button covers the canvas whatever the
  // shape of the window, and a tap near the edge counts too.
  ui::RectOf(npcObject).Stretch();
  if (auto* image = npcObject.GetComponent<engine::Image>()) image->color = Color(0.05f, 0.06f, 0.1f, 0.55f);
  if (GameObject* label = npcObject.FindChild("Label")) label->SetActive(false);
  GameObject& bubble = El(npcObject, "Bubble", kCentre, {70, 130}, {520, 230});
  // The bubble takes no presses, so a tap on it still counts as a tap on the screen behind it.
  ui::AddImage(bubble, "ui/Panel", engine::ImageType::Sliced).raycastTarget = false;
  engine::Text& said = Lbl(bubble, "Text", "", kCentre, {0, 12}, {470, 180}, 30, kInk, engine::TextAnchor::MiddleLeft, true);
  said.bold = false;
  Lbl(bubble, "Next", BattleView::Translate("Hud_TapToContinue"), kBottomRight, {-150, 22}, {260, 30}, 20, kInkSoft,
      engine::TextAnchor::MiddleRight);
  Pic(npcObject, "Character", "ui/Npc_Guide", kCentre, {-236, -70}, {220, 220});
  auto& npc = npcObject.AddComponent<NpcController>();
  npc.text = engine::Ref<engine::Text>(&said);
  npcObject.SetActive(false);
  tut._controller = engine::Ref<NpcController>(&npc);

  engine::Button& pointer = Btn(root, "BtnTutAction", "", "", kCentre, {0, 0}, {196, 78}, 24, [ref = engine::Ref<TutorialInGame>(&tut)] {
    if (TutorialInGame* t = ref.Get()) t->BtnAction();
  });
  GameObject& pointerObject = pointer.gameObject();
  // The button is made fully transparent but stays active as the target of the press; what the
  // player sees is the ring and the hand. Its 196 by 78 size is that of a row's buy button, which
  // it is laid over.
  if (auto* image = pointerObject.GetComponent<engine::Image>()) image->color = Color(1, 1, 1, 0);
  if (GameObject* label = pointerObject.FindChild("Label")) label->SetActive(false);
  auto& ring = Pic(pointerObject, "Ring", "ui/Tut_Ring", kCentre, {0, 0}, {236, 118});
  // The ring is stretched to 236 by 118, which leaves 20 units around the 196 by 78 button on each
  // side.
  ring.preserveAspect = false;
  auto& hand = Pic(pointerObject, "Hand", "ui/Tut_Hand", kCentre, {40, -40}, {96, 96});
  (void)hand;
  pointerObject.SetActive(false);
  tut.btnAction = pointerObject.ref();

  root.SetActive(false);
  hud.tutorial = root.ref();
  hud.tutorialInGame = engine::Ref<TutorialInGame>(&tut);
}

}  // namespace

// The game, the HUD and the fortress in o must be set, as they are used without a test. The skill
// tower, the egg creature, the range image and the range objects under o.root are looked up once
// while this runs, so they have to be made before it; one that is made later stays unconnected.
void BattleHud::Build(engine::Runtime& rt, BattleObjects& o, GameObject& canvas) {
  GamePlay& gp = *o.gamePlay;
  UIGamePlay& hud = *o.hud;
  hud.fortress = o.fortress->ref();

  // The layout reference: half the canvas height above the bottom edge.
  GameObject& gScale = El(canvas, "GScale", kBottom, {0, 0}, {10, 10});
  gScale.transform().SetLocalPosition({0, 640, 0});

  // --- the field: everything laid over the battlefield, in the upper part of the screen.
  GameObject& game = ui::CreateElement(canvas, "Game");
  {
    engine::RectTransform& r = ui::RectOf(game);
    // Both anchors lie on the top edge, from the left corner to the right one. The width in
    // sizeDelta is therefore an addition to the canvas width, and 0 means exactly as wide, while
    // the second number is the plain height. The top bar is laid out in the same way.
    r.SetAnchors({0, 1}, {1, 1});
    r.pivot = {0.5f, 1};
    r.anchoredPosition = {0, 0};
    r.sizeDelta = {0, GScaleController::kGameHeight};
  }
  gp.textWave = engine::Ref<engine::Text>(
      &Lbl(game, "TextWave", "", kTop, {0, -kTopBarHeight - 26}, {300, 44}, 34, Color::White()));
  // The lambda runs at once and returns the fill, not the back plate, because the fill is the part
  // whose drawn share shows the progress. The health bar below is made in the same way.
  gp.percentWave = [&] {
    auto& back = Pic(game, "PercentWave", "ui/Bar_Back", kTop, {0, -kTopBarHeight - 60}, {300, 20});
    back.type = engine::ImageType::Sliced;
    back.preserveAspect = false;
    GameObject& f = ui::CreateElement(back.gameObject(), "Fill");
    ui::RectOf(f).Stretch(4, 4, 4, 4);
    engine::Image& img = ui::AddImage(f, "ui/Bar_Fill_Wave");
    img.type = engine::ImageType::Filled;
    img.fillMethod = engine::FillMethod::Horizontal;
    img.raycastTarget = false;
    return engine::Ref<engine::Image>(&img);
  }();
  // The fortress's health, along the bottom of the field.
  gp.percentHp = [&] {
    auto& back = Pic(game, "PercentHp", "ui/Bar_Back", kBottom, {0, 26}, {360, 34});
    back.type = engine::ImageType::Sliced;
    back.preserveAspect = false;
    GameObject& f = ui::CreateElement(back.gameObject(), "Fill");
    // The inset of 5 on each side leaves the fill 34 - 10 = 24 high inside the plate.
    ui::RectOf(f).Stretch(5, 5, 5, 5);
    engine::Image& img = ui::AddImage(f, "ui/Bar_Fill_Health");
    img.type = engine::ImageType::Filled;
    img.fillMethod = engine::FillMethod::Horizontal;
    img.raycastTarget = false;
    return engine::Ref<engine::Image>(&img);
  }();
  // The number has the bar's own anchor, place and size and is added after it, so it lies centred
  // over the fill.
  gp.textHp = engine::Ref<engine::Text>(&Lbl(game, "TextHp", "", kBottom, {0, 26}, {360, 34}, 24, Color::White()));
  // The fortress's three headline stats, above the health bar.
  {
    const char* icons[3] = {"ui/Stat_Attack", "ui/Stat_Extra", "ui/Stat_Health"};
    // The pointers let the loop write straight into three separate fields of the game. Entry i
    // here belongs to entry i of icons, so the attack speed is the one shown with "ui/Stat_Extra";
    // a change of order has to be made in both arrays.
    engine::Ref<engine::Text>* stats[3] = {&gp.attackStats, &gp.speedStats, &gp.hpStats};
    GameObject& plate = El(game, "StatsPlate", kBottom, {0, 74}, {420, 44});
    ui::AddImage(plate, "").color = Color(0.1f, 0.12f, 0.18f, 0.55f);
    for (int i = 0; i < 3; ++i) {
      // The centres come out at -140, 0 and 140, which divides the 420 wide plate into three cells
      // of 140.
      const float x = -140.0f + 140.0f * static_cast<float>(i);
      Pic(plate, "StatIcon", icons[i], kCentre, {x - 42, 0}, {34, 34});
      *stats[i] = engine::Ref<engine::Text>(
          &Lbl(plate, "StatText", "", kCentre, {x + 14, 0}, {90, 36}, 24, Color::White(), engine::TextAnchor::MiddleLeft));
    }
  }
  // The speed control, in reach of the right thumb: slower, the step, faster (or the bonus offer).
  {
    GameObject& speed = El(game, "Speed", kBottomRight, {-112, 150}, {212, 76});
    ui::AddImage(speed, "ui/Panel_Dark", engine::ImageType::Sliced);
    Btn(speed, "BtnSpeedDown", "\xE2\x88\x92", "ui/Button_Blue", kLeft, {36, 0}, {64, 64}, 40,
        Call(hud, &UIGamePlay::BtnTimeScaleReduce));
    hud.textTimeScale = engine::Ref<engine::Text>(&Lbl(speed, "TextTimeScale", "X1", kCentre, {0, 0}, {80, 50}, 30, kGold));
    engine::Button& up = Btn(speed, "BtnSpeedUp", "", "ui/Button_Blue", kRight, {-36, 0}, {64, 64}, 40,
                             Call(hud, &UIGamePlay::BtnTimeScaleIncrease));
    if (GameObject* label = up.gameObject().FindChild("Label")) label->SetActive(false);
    // Three faces share the faster button: the plus, the video icon and the running bonus. None of
    // them is hidden here, so which one shows depends on the HUD switching them through the
    // references it is given.
    hud.iconTimeIncrease = Lbl(up.gameObject(), "Plus", "+", kCentre, {0, 2}, {60, 60}, 40, Color::White()).gameObject().ref();
    hud.SpeedBonus = Pic(up.gameObject(), "SpeedBonus", "ui/Icon_Video", kCentre, {0, 0}, {46, 46}).gameObject().ref();
    // The time tag is a child of this group, so hiding the group hides the remaining time with it.
    GameObject& running = El(up.gameObject(), "SpeedBonusDeActive", kCentre, {0, 0}, {64, 64});
    Pic(running, "Icon", "ui/Icon_Speed", kCentre, {0, 0}, {40, 40});
    // The bonus's remaining time, on a tag under the control.
    GameObject& tag = El(running, "TimeTag", kCentre, {0, -54}, {96, 30});
    ui::AddImage(tag, "ui/Panel_Dark", engine::ImageType::Sliced).raycastTarget = false;
    hud.textTimeBonusSpeed = engine::Ref<engine::Text>(&Lbl(tag, "Time", "", kCentre, {0, 0}, {90, 26}, 20, kGold));
    hud.SpeedBonusDeActive = running.ref();
  }
  // The free-crystal video, in reach of the left thumb.
  {
    engine::Button& b = Btn(game, "BtnWatchVideo", "", "ui/Button_Yellow", kBottomLeft, {86, 150}, {132, 76}, 26,
                            Call(hud, &UIGamePlay::BtnVideoCry));
    if (GameObject* label = b.gameObject().FindChild("Label")) label->SetActive(false);
    Pic(b.gameObject(), "Crystal", "icon/Icon_CRYSTAL", kLeft, {30, 0}, {44, 44});
    // The amount on the button is read from HudConst, so the label follows a change of that
    // constant.
    Lbl(b.gameObject(), "Amount", "+" + std::to_string(HudConst::kFreeCrystals), kCentre, {4, 0}, {50, 40}, 26, kInk);
    Pic(b.gameObject(), "Video", "ui/Icon_Video", kRight, {-26, 0}, {38, 38});
    b.gameObject().SetActive(false);
    hud.btnWatchVideo = b.gameObject().ref();
  }
  // The tower skill's button, above the free-crystal video in reach of the left thumb: the skill's icon,
  // the radial cool-down with the seconds left, and a glow while it is ready.
  {
    GameObject& slot = El(game, "SkillSlot", kBottomLeft, {64, 238}, {104, 104});
    // Without a "Skills" object, or without a SkillTower on it, skill is null. The slot is then
    // still built, but its button does nothing, the wiring below is skipped and the slot stays
    // hidden.
    GameObject* skills = o.root->FindChild("Skills");
    SkillTower* skill = skills ? skills->GetComponent<SkillTower>() : nullptr;
    // The glow is made before the button so that it lies behind it. At 136 against the button's
    // 100 it shows as a rim of 18 units all round.
    engine::Image& glow = Pic(slot, "SkillReady", "ui/Circle_Soft", kCentre, {0, 0}, {136, 136});
    glow.color = kGold;
    glow.gameObject().SetActive(false);
    engine::Button& b = Btn(slot, "BtnSkill", "", "ui/Button_Blue", kCentre, {0, 0}, {100, 100}, 24,
                            [ref = engine::Ref<SkillTower>(skill)] {
                              if (SkillTower* t = ref.Get()) t->BtnUseSkill();
                            });
    if (GameObject* label = b.gameObject().FindChild("Label")) label->SetActive(false);
    engine::Image& icon = Pic(b.gameObject(), "Icon", "ui/Icon_Skill", kCentre, {0, 2}, {78, 78});
    engine::Image& cool = Pic(b.gameObject(), "CoolDown", "ui/Skill_CoolDown", kCentre, {0, 2}, {80, 80});
    cool.color = Color(0.08f, 0.1f, 0.16f, 0.62f);
    cool.type = engine::ImageType::Filled;
    cool.fillMethod = engine::FillMethod::Radial360;
    cool.fillOrigin = engine::FillOrigin::Top;
    // The cover is filled from the top against the clock. As its share shrinks, the icon is
    // therefore uncovered clockwise from the top, like the sweep of a clock's hand.
    cool.fillClockwise = false;
    engine::Text& seconds = Lbl(b.gameObject(), "TextTimeSkill", "60", kCentre, {0, 0}, {96, 56}, 38, Color::White());
    if (skill) {
      // The tower gets the whole slot as its button, so switching that object on or off takes the
      // glow, the cover and the seconds with it.
      skill->button = slot.ref();
      skill->btnSkill = engine::Ref<engine::Button>(&b);
      skill->iconSkill = engine::Ref<engine::Image>(&icon);
      skill->coolDownImage = engine::Ref<engine::Image>(&cool);
      skill->textTimeSkill = engine::Ref<engine::Text>(&seconds);
      skill->fx = glow.gameObject().ref();
    }
    slot.SetActive(false);
  }

  // --- the purse along the top.
  GameObject& top = ui::CreateElement(canvas, "TopBar");
  {
    engine::RectTransform& r = ui::RectOf(top);
    r.SetAnchors({0, 1}, {1, 1});
    r.pivot = {0.5f, 1};
    r.sizeDelta = {0, kTopBarHeight};
    ui::AddImage(top, "ui/Panel_Dark", engine::ImageType::Sliced).color = Color(1, 1, 1, 0.97f);
  }
  // The field textSliver is the balance shown beside the brain icon. Brains and gold stand in
  // larger type in the first row; the other four share the second row at x = 36, 196, 356 and 516.
  // Each of those is 160 apart, and its number ends 132 after the icon's centre, 12 short of the
  // next icon.
  hud.textSliver = Balance(top, "TextSliver", "icon/Icon_BRAIN", {44, -34}, 50, 36, kBrainPink, 200);
  hud.textGold = Balance(top, "TextGold", "icon/Icon_COIN", {300, -34}, 44, 32, kGold, 170);
  hud.textCrystal = Balance(top, "TextCrystal", "icon/Icon_CRYSTAL", {36, -84}, 32, 24, Color::Hex(0xffb3cf), 110);
  hud.textPoison = Balance(top, "TextPoison", "icon/Icon_POISON", {196, -84}, 32, 24, Color::Hex(0x9be27a), 110);
  hud.textStone = Balance(top, "TextStone", "icon/Icon_STONE", {356, -84}, 32, 24, Color::Hex(0x9df0e0), 110);
  hud.textTicket = Balance(top, "TextTicket", "icon/Icon_TICKET", {516, -84}, 32, 24, Color::Hex(0xffc58a), 110);
  {
    engine::Button& b = Btn(top, "BtnSetting", "", "ui/Button_Blue", kTopRight, {-52, -52}, {76, 76}, 24,
                            Call(hud, &UIGamePlay::ShowSetting));
    if (GameObject* label = b.gameObject().FindChild("Label")) label->SetActive(false);
    Pic(b.gameObject(), "Icon", "ui/Icon_Pause", kCentre, {0, 0}, {44, 44});
  }

  // --- the stat panels along the bottom, above the banner's place.
  GameObject& banner = El(canvas, "BannerSpace", kBottom, {0, 50}, {720, 100});
  ui::AddImage(banner, "").color = Color::Hex(0x1c2029);
  GameObject& statsPanel = ui::CreateElement(canvas, "StatsPanel");
  engine::RectTransform& statsRect = ui::RectOf(statsPanel);
  statsRect.SetAnchors({0, 0}, {1, 0});
  statsRect.pivot = {0.5f, 0};
  statsRect.anchoredPosition = {0, 100};
  statsRect.sizeDelta = {0, GScaleController::kPanelHeight};
  ui::AddImage(statsPanel, "ui/Panel_Dark", engine::ImageType::Sliced);
  const char* tabKeys[4] = {"Hud_TabAttack", "Hud_TabDefense", "Hud_TabGold", "Hud_TabSpecial"};
  const char* tabIcons[4] = {"ui/Stat_Attack", "ui/Stat_Health", "ui/Stat_Gold", "ui/Stat_Extra"};
  // The number i ties a tab to its contents: it picks the icon, the name, the scroll view and the
  // list, and it is what BtnGetStats receives. The tab centres are 90, 270, 450 and 630, so 174
  // wide tabs in 180 wide cells leave 6 units between them.
  for (int i = 0; i < 4; ++i) {
    const float x = 90.0f + 180.0f * static_cast<float>(i);
    const std::string name = "BtnTab" + std::to_string(i);
    engine::Button& tab = Btn(statsPanel, name.c_str(), "", "ui/Button_Grey", kTopLeft, {x, -kTabHeight / 2 - 6},
                              {174, kTabHeight}, 24, [ref = engine::Ref<UIGamePlay>(&hud), i] {
                                // The callback holds its own copy of i, so each tab still passes
                                // its own number after the loop has ended.
                                if (UIGamePlay* h = ref.Get()) h->BtnGetStats(i);
                              });
    GameObject& tabObject = tab.gameObject();
    if (GameObject* label = tabObject.FindChild("Label")) label->SetActive(false);
    // A yellow plate of the tab's full size covers the grey one while the tab is chosen. It is
    // made before the icon and the name, so these stay readable on top of it. The first tab starts
    // chosen, in step with the first scroll view being the active one below.
    GameObject& focus = El(tabObject, "Focus", kCentre, {0, 0}, {174, kTabHeight});
    ui::AddImage(focus, "ui/Button_Yellow", engine::ImageType::Sliced).raycastTarget = false;
    focus.SetActive(i == 0);
    // The icon over the name, so a long name has the whole tab's width.
    Pic(tabObject, "Icon", tabIcons[i], kCentre, {0, 15}, {34, 34});
    Lbl(tabObject, "Name", BattleView::Translate(tabKeys[i]), kCentre, {0, -17}, {164, 28}, 21, kInk);
    hud.btnPenal[static_cast<size_t>(i)] = tabObject.ref();

    GameObject& scrollObject = ui::CreateScrollView(statsPanel, ("Panel" + std::to_string(i)).c_str(), 8);
    // The top margin of 76 + 14 = 90 keeps the rows below the tabs, whose centre is 44 down and
    // whose lower edge is at 44 + 38 = 82.
    ui::RectOf(scrollObject).Stretch(8, 8, 8, kTabHeight + 14);
    // The image is made clear rather than removed, so the dark panel behind shows through.
    if (auto* image = scrollObject.GetComponent<engine::Image>()) image->color = Color(1, 1, 1, 0);
    auto* scroll = scrollObject.GetComponent<engine::ScrollRect>();
    scroll->movementType = engine::MovementType::Clamped;
    hud.scrolls[static_cast<size_t>(i)] = engine::Ref<engine::ScrollRect>(scroll);
    // Two different objects are kept here: the content, which is the parent for the rows, and the
    // scroll view around it, which is what gets shown or hidden as a panel.
    hud.listItems[static_cast<size_t>(i)] = scroll->content->gameObject().ref();
    hud.listPanel[static_cast<size_t>(i)] = scrollObject.ref();
    scrollObject.SetActive(i == 0);
    // Just the gold and special tabs get a cover. It is a child of the scroll view and not of the
    // content, so it stays in place when the rows scroll, and it disappears together with its
    // panel.
    if (i == 2 || i == 3) {
      GameObject& lock = ui::CreateElement(scrollObject, "Lock");
      ui::RectOf(lock).Stretch();
      ui::AddImage(lock, "").color = Color(0.1f, 0.12f, 0.18f, 0.85f);
      Pic(lock, "Icon", "ui/Icon_Lock", kCentre, {0, 60}, {96, 96});
      Lbl(lock, "Text", BattleView::Translate("Hud_PanelLocked"), kCentre, {0, -40}, {560, 90}, 28, Color::White(),
          engine::TextAnchor::MiddleCenter, true);
      lock.SetActive(false);
      (i == 2 ? hud.lockGold : hud.lockSp) = lock.ref();
    }
  }
  // One template serves the four lists. It is made with CreateTemplate and not placed under any of
  // them.
  hud.item = MakeRowTemplate(rt).ref();

  // --- anchors of the floating notices, in the upper part of the field.
  for (int i = 0; i < HudConst::kNoticeAnchors; ++i) {
    // The anchors are world objects under the battle's root and not canvas elements, so the
    // numbers below are world units.
    auto& a = rt.CreateObject(("PointText" + std::to_string(i)).c_str(), o.root);
    // Two columns of five rows, above and below the fortress (which keeps the band around it clear).
    constexpr float kRows[5] = {1.62f, 1.18f, 0.74f, -0.78f, -1.22f};
    const float x = (i % 2 == 0 ? -1.22f : 1.22f);
    // The remainder of i picks the column and the half of i the row: i = 5 gives x = 1.22 and
    // kRows[2], y = 0.74. There are five rows for two columns, so kNoticeAnchors must not go above
    // 10.
    const float y = kRows[i / 2];
    a.transform().SetPosition({x, y, 0});
    hud.listPointText.push_back(a.ref());
  }

  // --- the pop-ups.
  auto buttonsRow = [&](GameObject& frame, const char* nameA, const char* keyA, std::function<void()> a, const char* nameB,
                        const char* keyB, std::function<void()> b, float y) {
    // The two buttons stand at the same height y. Centred at -146 and 146 and 264 wide, they leave
    // a gap of 292 - 264 = 28. The green one on the left is the offer or the way on, the grey one
    // the plainer answer.
    Btn(frame, nameA, BattleView::Translate(keyA), "ui/Button_Green", kBottom, {-146, y}, {264, 86}, 30, std::move(a));
    return &Btn(frame, nameB, BattleView::Translate(keyB), "ui/Button_Grey", kBottom, {146, y}, {264, 86}, 30, std::move(b));
  };

  Popup setting = MakePopup(rt, canvas, "UISetting", "Paused", BattleView::Translate("PressBackResume"), 380);
  // BtnLoadLobbySetting is also the refusing answer of both revival pop-ups below, so a change to
  // it reaches all three.
  buttonsRow(*setting.frame, "BtnResume", "Hud_Resume", Call(hud, &UIGamePlay::CloseSetting), "BtnHome", "Hud_Home",
             Call(hud, &UIGamePlay::BtnLoadLobbySetting), 70);
  hud.uiSetting = setting.root->ref();

  Popup speed = MakePopup(rt, canvas, "UISpeedTimeBonus", "Hud_SpeedBonus_Title", " ", 400);
  // The body can be found because MakePopup was given a single space; with an empty text there
  // would be no such object, and the HUD would have no text to write the offer into.
  if (GameObject* body = speed.frame->FindChild("Body")) {
    hud.textSpeedBonusBody = engine::Ref<engine::Text>(body->GetComponent<engine::Text>());
  }
  buttonsRow(*speed.frame, "BtnSpeedBonus", "Hud_Watch", Call(hud, &UIGamePlay::BtnSpeedBonus), "BtnSpeedBonusClose",
             "Hud_NoThanks", Call(hud, &UIGamePlay::HideUispeedTimeBonus), 70);
  hud.uispeedTimeBonus = speed.root->ref();

  Popup boss = MakePopup(rt, canvas, "BonusBoss", "Hud_BossReward_Title", BattleView::Translate("Hud_BossReward_Body"), 470);
  // This pop-up has a countdown and a single button, with none for refusing. The "10" is just the
  // first text, and the HUD gets the label to change it.
  hud.countDown = engine::Ref<engine::Text>(&Lbl(*boss.frame, "CountDown", "10", kCentre, {0, -30}, {200, 90}, 72, kInk));
  Btn(*boss.frame, "BtnRewardBoss", BattleView::Translate("Hud_Watch"), "ui/Button_Green", kBottom, {0, 70}, {320, 86},
      30, Call(hud, &UIGamePlay::BtnRewardBoss));
  hud.BonusBoss = boss.root->ref();

  Popup reward = MakePopup(rt, canvas, "PopupEnemyReward", "Hud_EnemyReward_Title", "", 420);
  hud.enemyRewardIcon = Pic(*reward.frame, "Icon", "icon/Icon_CRYSTAL", kCentre, {-60, 30}, {110, 110}).gameObject().ref();
  // The amount starts empty, and both it and the icon are handed to the HUD, since they depend on
  // the reward being shown.
  hud.textEnemyReward = engine::Ref<engine::Text>(
      &Lbl(*reward.frame, "Amount", "", kCentre, {70, 30}, {200, 80}, 52, kInk, engine::TextAnchor::MiddleLeft));
  buttonsRow(*reward.frame, "BtnClaimX2", "Hud_ClaimX2",
             [ref = engine::Ref<UIGamePlay>(&hud)] {
               // True is the doubled claim and false the plain one; the egg's buttons below follow
               // the same rule.
               if (UIGamePlay* h = ref.Get()) h->ClaimEnemyReward(true);
             },
             "BtnClaim", "Hud_Claim",
             [ref = engine::Ref<UIGamePlay>(&hud)] {
               if (UIGamePlay* h = ref.Get()) h->ClaimEnemyReward(false);
             },
             70);
  hud.popupEnemyReward = reward.root->ref();

  // The egg creature's claim, with its ×2 video.
  Popup eggPopup = MakePopup(rt, canvas, "PopupEgg", "Hud_Egg_Title", BattleView::Translate("Hud_Egg_Body"), 460);
  Pic(*eggPopup.frame, "Icon", "icon/Icon_Egg", kCentre, {-60, -10}, {110, 110});
  Lbl(*eggPopup.frame, "Amount", "+" + std::to_string(HudConst::kEggsPerClaim), kCentre, {70, -10}, {200, 80}, 52, kInk,
      engine::TextAnchor::MiddleLeft);
  // The egg creature has to be set on the HUD before Build runs. Without one, the pop-up has no
  // buttons, and no reference to it is stored, so it simply stays hidden.
  if (EggMoster* egg = hud.eggMoster.Get()) {
    buttonsRow(*eggPopup.frame, "BtnEggClaimX2", "Hud_ClaimX2",
               [ref = engine::Ref<EggMoster>(egg)] {
                 if (EggMoster* e = ref.Get()) e->Claim(true);
               },
               "BtnEggClaim", "Hud_Claim",
               [ref = engine::Ref<EggMoster>(egg)] {
                 if (EggMoster* e = ref.Get()) e->Claim(false);
               },
               70);
    egg->popup = eggPopup.root->ref();
  }

  Popup offer = MakePopup(rt, canvas, "PopupWatchVideoAdsToUpgrade", "Hud_Upgrade_Title",
                          BattleView::Translate("Hud_Upgrade_Body"), 500);
  // This offer has three answers, so it does not use buttonsRow: the video and the ticket stand
  // side by side at 170, and the refusal is centred below them at 66. Of the three, the HUD keeps
  // a reference to the ticket button alone.
  Btn(*offer.frame, "BtnWatchUpgrade", BattleView::Translate("Hud_Watch"), "ui/Button_Green", kBottom, {-146, 170},
      {264, 86}, 30, Call(hud, &UIGamePlay::WatchAdsToUpgrade));
  hud.btnUseTicket = engine::Ref<engine::Button>(&Btn(*offer.frame, "BtnUseTicket", BattleView::Translate("Hud_UseTicket"),
                                                      "ui/Button_Yellow", kBottom, {146, 170}, {264, 86}, 30,
                                                      Call(hud, &UIGamePlay::UseTicketAds)));
  Btn(*offer.frame, "BtnNoThanksUpgrade", BattleView::Translate("Hud_NoThanks"), "ui/Button_Grey", kBottom, {0, 66},
      {320, 80}, 28, Call(hud, &UIGamePlay::NoThankPopupWatchAdsToUpgrade));
  hud.popupWatchVideoAdsToUpgrade = offer.root->ref();

  Popup revival = MakePopup(rt, canvas, "UIRevival", "Hud_Revival_Title", BattleView::Translate("Hud_Revival_Body"), 400);
  buttonsRow(*revival.frame, "BtnRevival", "Hud_Revive", Call(hud, &UIGamePlay::Revival), "BtnGiveUp", "Hud_NoThanks",
             Call(hud, &UIGamePlay::BtnLoadLobbySetting), 70);
  hud.uiRevival = revival.root->ref();

  Popup booster = MakePopup(rt, canvas, "UIRevival2", "Hud_Revival2_Title", BattleView::Translate("Hud_Revival2_Body"), 620);
  {
    // Attack, attack speed and health: now → after the boost.
    GameObject& f = *booster.frame;
    auto& view = booster.root->AddComponent<RevivalBooster>();
    const char* icons[3] = {"ui/Stat_Attack", "ui/Stat_Extra", "ui/Stat_Health"};
    const char* keys[3] = {"Hud_Booster_Attack", "Hud_Booster_Speed", "Hud_Booster_Health"};
    // The arrays icons, keys, now and next run in parallel in the order attack, speed, health. The
    // pointers let the loop fill the six fields of the view directly, so a new stat needs an entry
    // in each array and a higher loop count.
    engine::Ref<engine::Text>* now[3] = {&view.attackNow, &view.speedNow, &view.healthNow};
    engine::Ref<engine::Text>* next[3] = {&view.attackNext, &view.speedNext, &view.healthNext};
    for (int i = 0; i < 3; ++i) {
      // The rows are centred at -236, -306 and -376; being 60 high, they are 10 units apart.
      const float y = -236.0f - 70.0f * static_cast<float>(i);
      GameObject& row = El(f, "BoosterRow", kTop, {0, y}, {540, 60});
      ui::AddImage(row, "ui/Frame_Card", engine::ImageType::Sliced).raycastTarget = false;
      Pic(row, "Icon", icons[i], kLeft, {36, 0}, {44, 44});
      Lbl(row, "Name", BattleView::Translate(keys[i]), kLeft, {178, 0}, {200, 44}, 24, kInkSoft,
          engine::TextAnchor::MiddleLeft);
      *now[i] = engine::Ref<engine::Text>(&Lbl(row, "Now", "0", kRight, {-170, 0}, {110, 44}, 26, kInk));
      Lbl(row, "Arrow", "\xE2\x86\x92", kRight, {-110, 0}, {30, 44}, 26, kInkSoft);
      *next[i] = engine::Ref<engine::Text>(&Lbl(row, "Next", "0", kRight, {-50, 0}, {110, 44}, 26, kGreen));
    }
  }
  // The action here is the HUD's method RevivalBooster, not the component class of the same name
  // that was added to the pop-up above.
  buttonsRow(*booster.frame, "BtnRevivalBooster", "Hud_Revive", Call(hud, &UIGamePlay::RevivalBooster), "BtnGiveUp2",
             "Hud_NoThanks", Call(hud, &UIGamePlay::BtnLoadLobbySetting), 70);
  hud.uiRevival2 = booster.root->ref();

  Popup lose = MakePopup(rt, canvas, "UILose", "GameOver", "", 700);
  {
    GameObject& f = *lose.frame;
    auto& panel = lose.root->AddComponent<UIGameOver>();
    panel.zone = engine::Ref<engine::Text>(&Lbl(f, "Zone", "", kTop, {0, -118}, {560, 44}, 30, kInkSoft));
    panel.wave = engine::Ref<engine::Text>(&Lbl(f, "Wave", "", kTop, {0, -180}, {560, 64}, 46, kInk));
    panel.bestWave = engine::Ref<engine::Text>(&Lbl(f, "BestWave", "", kTop, {0, -232}, {560, 40}, 26, kInkSoft));
    // Makes one line of the result card and returns the text of its value, which starts at "0".
    // The name passed in goes to that value text, while the lines themselves are both called
    // "Row".
    auto line = [&](const char* name, const char* icon, const char* key, float y) {
      GameObject& row = El(f, "Row", kTop, {0, y}, {540, 62});
      ui::AddImage(row, "ui/Frame_Card", engine::ImageType::Sliced).raycastTarget = false;
      Pic(row, "Icon", icon, kLeft, {40, 0}, {46, 46});
      Lbl(row, "Name", BattleView::Translate(key), kLeft, {190, 0}, {250, 46}, 26, kInkSoft, engine::TextAnchor::MiddleLeft);
      return engine::Ref<engine::Text>(&Lbl(row, name, "0", kRight, {-90, 0}, {160, 46}, 32, kInk, engine::TextAnchor::MiddleRight));
    };
    hud.textLosePoison = line("Poison", "icon/Icon_POISON", "Hud_PoisonEarned", -300);
    hud.textLoseGold = line("Gold", "icon/Icon_COIN", "Hud_GoldEarned", -372);
    // The HUD and the game-over panel refer to the same two texts, so a value written through
    // either of them is the one on the screen.
    panel.valuePoison = hud.textLosePoison;
    panel.valueGold = hud.textLoseGold;
    engine::Button& x4 = Btn(f, "BtnX4Reward", BattleView::Translate("Hud_GameOver_X4"), "ui/Button_Yellow", kBottom,
                             {0, 176}, {420, 92}, 30, [ref = engine::Ref<UIGameOver>(&panel)] {
                               // The two buttons of this pop-up call the game-over panel and not
                               // the HUD, unlike those of the pop-ups above that use Call.
                               if (UIGameOver* p = ref.Get()) p->LoadHomeX4Reaward();
                             });
    if (GameObject* label = x4.gameObject().FindChild("Label")) {
      // The label turns dark because the plate is yellow, and it moves 28 units to the right to
      // make room for the video icon.
      if (auto* t = label->GetComponent<engine::Text>()) t->color = kInk;
      ui::RectOf(*label).anchoredPosition = {28, 0};
    }
    Pic(x4.gameObject(), "Video", "ui/Icon_Video", kLeft, {46, 0}, {52, 52});
    Btn(f, "BtnLoseHome", BattleView::Translate("Hud_Home"), "ui/Button_Green", kBottom, {0, 66}, {320, 86}, 30,
        [ref = engine::Ref<UIGameOver>(&panel)] {
          if (UIGameOver* p = ref.Get()) p->LoadHome();
        });
  }
  hud.uiLose = lose.root->ref();

  // The tutorial is made after the pop-ups, so it lies over them as well as over the field.
  BuildTutorial(canvas, hud);

  // BDGame expects two game-end panels and then the settings. There is one lose panel here, so it
  // fills both of the first places; listing it once would move the settings out of the third
  // place.
  if (auto* back = hud.gameObject().GetComponent<BDGame>()) back->listPopup = {lose.root->ref(), lose.root->ref(), setting.root->ref()};

  // The layout scaler.
  auto& scaler = canvas.AddComponent<GScaleController>();
  scaler.gScale = gScale.ref();
  scaler.statsPanel = engine::Ref<engine::RectTransform>(&statsRect);
  scaler.Game = engine::Ref<engine::RectTransform>(&ui::RectOf(game));
  scaler.listObjectNoads = {banner.ref()};
  scaler.fortress = o.fortress->ref();
  scaler.rangeAttack = gp.rangeImage.Get() ? gp.rangeImage->ref() : engine::Ref<GameObject>();
  // Each of these range objects is optional: when it is missing under the root, the scaler's
  // reference just stays empty.
  if (GameObject* r = o.root->FindChild("FiringZone")) scaler.firingZone = r->ref();
  if (GameObject* r = o.root->FindChild("StealthDetectionRange")) scaler.stealthDetectionRange = r->ref();
  if (GameObject* r = o.root->FindChild("MaxShield")) scaler.maxShield = r->ref();
  scaler.camera = gp.camera;
  if (GameObject* backdrop = o.root->FindChild("Backdrop")) {
    // The backdrop becomes the scaler's single zone, and the HUD's own list is left empty. Without
    // a backdrop neither list is touched.
    scaler.Zones = {backdrop->ref()};
    hud.zones = {};
  }
}

}  // namespace idlefort
