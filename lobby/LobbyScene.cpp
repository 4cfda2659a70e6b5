/*
 * Builds the lobby scene in code and can gather its parts again later. Build passes one Objects
 * record through the helpers; they take the parts they need from it and some add their own, so the
 * order of the calls matters. The fly layer and the dialogs come before the top bar, which links
 * to them, and the tab bar comes before the first AddTab. Controllers get their widgets as
 * engine::Ref, and callbacks capture such a Ref and not the record, which is a local value.
 * Current fills a new record by searching the running scene.
 */
#include "lobby/LobbyScene.h"

#include <algorithm>
#include <string>

#include "core/AnimFly.h"
#include "core/AnimationText.h"
#include "core/PoolObject.h"
#include "core/PoolerController.h"
#include "core/Tick.h"
#include "core/UIBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/ExitController.h"
#include "game/GameManager.h"
#include "game/LoadingController.h"
#include "lobby/LobbyBuild.h"
#include "lobby/LobbyConst.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/PopupReward.h"
#include "lobby/RateController.h"
#include "lobby/TustorialLobby.h"
#include "lobby/RewardOffline.h"
#include "lobby/RewardTicket.h"
#include "lobby/Setting.h"
#include "lobby/SetupNoti.h"
#include "lobby/UILobby.h"
#include "lobby/UIPlay.h"
#include "lobby/ZoneController.h"

namespace idlefort {

namespace {

using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;
namespace ui = engine::ui;
using namespace lobbyui;

// --- layout of the shell (canvas units) ---
constexpr float kTopBarHeight = 100, kTopBarMargin = 8;
// Each balance chip starts at its icon's centre (the icon hangs over its left end).
constexpr float kChipWidth = 124, kChipHeight = 52, kChipIcon = 56;
// Chips are 124 wide and 152 apart, which leaves 28 between them. An icon reaches 22 out of its
// chip's left end (half of 56, less the offset of 6), so 6 units stay free. The fourth chip ends
// at 610, before the gear button, which starts at 620.
constexpr float kChipX[] = {92, 244, 396, 548};  // chip centres: gold, crystals, poison or stones, tickets
constexpr float kTabBarHeight = 124;
// The loading overlay has the higher order, so it also covers the icons and notices of the fly
// layer.
constexpr int kFlySortingOrder = 10, kLoadingSortingOrder = 20;
constexpr Vec2 kTabButton{220, 104};

// One balance: an icon over the left end of a dark chip with the amount.
engine::Text& Chip(GameObject& bar, const char* name, const char* icon, float x, engine::Color color, GameObject*& out) {
  // Returns the amount's text and hands out the chip itself through `out`, since the top bar needs
  // both. The amount starts at 36, just past the icon's right edge at 34.
  GameObject& chip = Element(bar, name, {{0, 0.5f}, {x, 0}, {kChipWidth, kChipHeight}});
  ui::AddImage(chip, "ui/Bar_Back", engine::ImageType::Sliced).raycastTarget = false;
  Picture(chip, "Icon", icon, {{0, 0.5f}, {6, 2}, {kChipIcon, kChipIcon}}).preserveAspect = true;
  out = &chip;
  return Label(chip, "Amount", "0", {{0, 0.5f}, {36, 0}, {kChipWidth - 42, kChipHeight}, {0, 0.5f}},
               LobbyConst::kBalanceFontSize, color, TextAnchor::MiddleCenter, true);
}

void BuildTopBar(GameObject& canvas, LobbyScene::Objects& o) {
  UILobby& lobby = *o.lobby;
  GameObject& bar = Element(canvas, "TopBar", {{0.5f, 1}, {0, -kTopBarMargin}, {720 - 2 * kTopBarMargin, kTopBarHeight}, {0.5f, 1}});
  ui::AddImage(bar, "ui/Panel_Dark", engine::ImageType::Sliced);
  GameObject* chip = nullptr;
  lobby.textGold = engine::Ref<engine::Text>(&Chip(bar, "Gold", "icon/Icon_COIN", kChipX[0], kGold, chip));
  // The next Chip call overwrites `chip`, so the object needed further down is kept in a reference
  // first.
  GameObject& goldChip = *chip;
  lobby.textCrystal = engine::Ref<engine::Text>(&Chip(bar, "Crystal", "icon/Icon_CRYSTAL", kChipX[1], kCrystal, chip));
  GameObject& crystalChip = *chip;
  lobby.textPoison = engine::Ref<engine::Text>(&Chip(bar, "Poison", "icon/Icon_POISON", kChipX[2], kPoison, chip));
  lobby.poisonAsset = chip->ref();
  GameObject& poisonChip = *chip;
  // Stones share the third place with poison. The stone chip starts hidden, and the lobby holds
  // both objects so that one can be shown in place of the other.
  lobby.textStone = engine::Ref<engine::Text>(&Chip(bar, "Stone", "icon/Icon_STONE", kChipX[2], engine::Color::Hex(0x9df0e0), chip));
  lobby.stoneAsset = chip->ref();
  chip->SetActive(false);
  lobby.textTicket = engine::Ref<engine::Text>(&Chip(bar, "Ticket", "icon/Icon_TICKET", kChipX[3], engine::Color::Hex(0xffc58a), chip));

  // Reads o.setting as it stands now, so it has to be filled in before the top bar is built.
  engine::Ref<Setting> setting(o.setting);
  engine::Button& gear = Button(bar, "BtnSetting", "ui/Button_Blue", {{1, 0.5f}, {-46, 0}, {76, 76}}, [setting] {
    if (Setting* s = setting.Get()) s->ShowUi();
  });
  Picture(gear.gameObject(), "Icon", "ui/Icon_Settings", {{0.5f, 0.5f}, {0, 2}, {56, 56}});

  // The fly-ins land on the chips' icons.
  if (AnimFly* fly = lobby._animFly.Get()) {
    fly->Point[AnimFly::kGold] = goldChip.FindChild("Icon")->ref();
    fly->Point[AnimFly::kCrystal] = crystalChip.FindChild("Icon")->ref();
    fly->Point[AnimFly::kPoison] = poisonChip.FindChild("Icon")->ref();
  }
}

void BuildTabBar(GameObject& canvas, LobbyScene::Objects& o) {
  GameObject& bar = Element(canvas, "TabBar", {{0.5f, 0}, {0, 0}, {720, kTabBarHeight}, {0.5f, 0}});
  ui::AddImage(bar, "ui/Panel_Dark", engine::ImageType::Sliced);
  // AddTab puts its buttons on this bar, so it must be set before the first tab is added.
  o.tabBar = &bar;
}

// The fly-in layer over everything: icons and "+amount" labels, and the floating notices.
void BuildFlyLayer(engine::Runtime& rt, LobbyScene::Objects& o) {
  UILobby& lobby = *o.lobby;
  GameManager& gm = *o.gm;
  GameObject& layer = ui::CreateCanvas(rt, "Fly Canvas", kFlySortingOrder);

  GameObject& icon = rt.CreateTemplate("Fly Icon");
  ui::RectOf(icon).sizeDelta = {64, 64};
  icon.AddComponent<PoolObject>().poolingKey = "LobbyFlyIcon";
  ui::AddTrail(rt.CreateObject("Glow", &icon), engine::Color::Hex(0xfff0a0, 0.5f), 36, 0.16f);
  ui::AddTrail(rt.CreateObject("Core", &icon), engine::Color::Hex(0xffffff, 0.9f), 12, 0.1f);
  ui::AddImage(ui::CreateElement(icon, "Picture"), "").raycastTarget = false;

  GameObject& origin = Element(layer, "Reward Origin", {{0, 0}, {360, 720}, {10, 10}});
  AnimFly& fly = origin.AddComponent<AnimFly>();
  auto flyLabel = [&](const char* name, engine::Color color) {
    engine::Text& t = Label(layer, name, "", {{0.5f, 0.5f}, {0, 0}, {240, 64}}, 46, color, TextAnchor::MiddleCenter, true);
    // The labels start switched off and empty; AnimFly holds a Ref to each one.
    t.gameObject().SetActive(false);
    return engine::Ref<engine::Text>(&t);
  };
  fly.goldText = flyLabel("Gold Label", kGold);
  fly.crystalText = flyLabel("Crystal Label", kCrystal);
  fly.poisonText = flyLabel("Poison Label", kPoison);
  fly.iconPool = engine::Ref<PoolObject>(icon.GetComponent<PoolObject>());
  fly.parent = layer.ref();
  fly.imageIcons = {"icon/Icon_COIN", "icon/Icon_CRYSTAL", "icon/Icon_POISON"};
  fly.pooler = engine::Ref<PoolerController>(&gm.Pooler());
  lobby._animFly = engine::Ref<AnimFly>(&fly);

  // The notice: a dark rounded strip with a yellow text, pooled.
  GameObject& notice = rt.CreateTemplate("Lobby Notice");
  ui::RectOf(notice).sizeDelta = {660, 100};
  AnimationText& text = notice.AddComponent<AnimationText>();
  text.poolingKey = "LobbyNotice";
  GameObject& bg = ui::CreateElement(notice, "Bg");
  ui::RectOf(bg).Stretch();
  engine::Image& bgImage = ui::AddImage(bg, "ui/Panel_Dark", engine::ImageType::Sliced);
  bgImage.raycastTarget = false;
  text.Bg = engine::Ref<engine::Image>(&bgImage);
  GameObject& label = ui::CreateElement(notice, "Text");
  ui::RectOf(label).Stretch(24, 8, 24, 8);
  engine::Text& t = ui::AddText(label, "", 28, AnimationText::kDefaultColor);
  t.bold = true;
  t.raycastTarget = false;
  text.text = engine::Ref<engine::Text>(&t);
  lobby.textAnim = engine::Ref<AnimationText>(&text);
  lobby.parentTextAnim = layer.ref();
  // The notice point lies on the centre line of the 720-wide canvas, 100 above the reward origin.
  lobby.pointText = Element(layer, "Notice Point", {{0, 0}, {360, 820}, {10, 10}}).ref();
}

}  // namespace

GameObject& lobbybuild::AddTab(LobbyScene::Objects& o, int index, const char* panelName, const char* icon,
                               const char* labelKey, GameObject* panel) {
  // Every panel stays shown; the selected one is in front (UILobby::BtnItem). A new one starts behind
  // the others. Each lies on an opaque backdrop that also takes the taps meant for those behind it.
  if (!panel) {
    panel = &ui::CreateElement(*o.panels, panelName);
    ui::RectOf(*panel).Stretch();
    panel->SetAsFirstSibling();
  }
  engine::Image& backdrop = Picture(*panel, "Backdrop", "ui/Lobby_Backdrop", {{0.5f, 0.5f}, {0, 0}, {720, 1280}});
  backdrop.raycastTarget = true;
  // Goes behind whatever the panel already holds, so a tab can be added before or after its
  // contents.
  backdrop.gameObject().SetAsFirstSibling();
  // Tab slots share the bar evenly, by index.
  const float slot = 720.0f / LobbyConst::kTabSlots;
  const float x = slot * (static_cast<float>(index) + 0.5f);
  engine::Ref<UILobby> lobby(o.lobby);
  // The shop finds the icon of its tab by a path that starts with this name, so the two must
  // change together.
  const std::string name = "BtnTab" + std::to_string(index);
  // Five tabs share the bar: a button never overlaps its neighbours' slots.
  const Vec2 size{std::min(kTabButton.x, slot - 6), kTabButton.y};
  engine::Button& tab = Button(*o.tabBar, name.c_str(), "ui/Panel_Dark", {{0, 0.5f}, {x, 4}, size}, [lobby, index] {
    if (UILobby* l = lobby.Get()) l->BtnItem(index);
  });
  auto* image = tab.gameObject().GetComponent<engine::Image>();
  Picture(tab.gameObject(), "Icon", icon, {{0.5f, 1}, {0, -38}, {60, 60}}).preserveAspect = true;
  engine::Text& label = KeyLabel(tab.gameObject(), "Text", labelKey, {{0.5f, 0}, {0, 22}, {size.x - 12, 36}}, size.x < kTabButton.x ? 22.0f : 26.0f,
                                 kInk, TextAnchor::MiddleCenter, true);
  // The lock mark, shown by the feature gate while the tab is closed.
  Picture(tab.gameObject(), "Lock", "ui/Icon_Lock", {{1, 1}, {-30, -26}, {52, 52}}).raycastTarget = false;
  tab.gameObject().FindChild("Lock")->SetActive(false);
  // Registered last, because the lobby is given the panel, the button's image and the label, which
  // must all exist by now.
  o.lobby->RegisterTab(index, *panel, *image, label.gameObject());
  return *panel;
}

LobbyScene::Objects LobbyScene::Build(engine::Runtime& rt) {
  Objects o;
  // Made in this build, the manager is Instance() only once the build closes: the builder uses it
  // through o.gm.
  o.gm = &GameManager::Create(rt);
  // Runs before this build makes its first label, so no label is made before the stored language
  // is set.
  Setting::ApplyStoredLanguage(o.gm->Profile());
  // The controller first: its values exist before any panel starts.
  o.lobby = &rt.CreateObject("UILobby").AddComponent<UILobby>();
  rt.CreateObject("Tick").AddComponent<Tick>();
  rt.CreateObject("Main Camera").AddComponent<engine::Camera>().backgroundColor = engine::Color::Hex(0x243056);

  GameObject& canvas = ui::CreateCanvas(rt, "Canvas");
  o.back = &canvas.AddComponent<BDLobby>();
  o.noti = &canvas.AddComponent<SetupNoti>();
  o.lobby->_setupNoti = engine::Ref<SetupNoti>(o.noti);
  Picture(canvas, "Backdrop", "ui/Lobby_Backdrop", {{0.5f, 0.5f}, {0, 0}, {720, 1280}});
  GameObject& panels = ui::CreateElement(canvas, "Panels");
  // The panels lie between the bars: 124 is free at the bottom and 108 at the top, which leaves
  // 1048 of a canvas 1280 high.
  ui::RectOf(panels).Stretch(0, kTabBarHeight, 0, kTopBarHeight + kTopBarMargin);
  GameObject& playPanel = ui::CreateElement(panels, "PanelPlay");
  ui::RectOf(playPanel).Stretch();
  GameObject& dialogs = ui::CreateElement(canvas, "Dialogs");
  ui::RectOf(dialogs).Stretch();
  o.panels = &panels;
  o.dialogs = &dialogs;

  // Runs before BuildTopBar, which sets the landing points only if the lobby already has its
  // AnimFly.
  BuildFlyLayer(rt, o);
  lobbybuild::BuildDialogs(dialogs, o);
  ExitController& exit = ExitController::Create(dialogs);
  // The back handler and the quit dialog each hold a Ref to the other.
  exit._bdLobby = engine::Ref<BDLobby>(o.back);
  o.back->uiExit = engine::Ref<UIBase>(&exit);
  BuildTopBar(canvas, o);
  BuildTabBar(canvas, o);
  lobbybuild::AddTab(o, LobbyConst::kPlayTab, "PanelPlay", "ui/Stat_Attack", "UILobby_tab_play", &playPanel);
  lobbybuild::BuildHome(playPanel, o);
  lobbybuild::BuildProgression(o);
  lobbybuild::BuildGacha(o);
  lobbybuild::BuildShop(o);
  lobbybuild::BuildDailyLoops(o);
  // The dialogs were created before the two bars and would lie under them; moving them to the end
  // of the canvas puts them on top.
  dialogs.SetAsLastSibling();
  lobbybuild::BuildTutorials(o);
  // The loading overlay over everything: the lobby starts beneath it.
  o.loading = &LoadingController::Create(ui::CreateCanvas(rt, "Loading Canvas", kLoadingSortingOrder));
  return o;
}

// Searches piece by piece, so one pointer may be null while others are set. The manager comes from
// its own Instance(), so callers test `lobby`, not `gm`, to tell whether the lobby is loaded.
LobbyScene::Objects LobbyScene::Current() {
  Objects o;
  engine::Runtime* rt = engine::Runtime::Current();
  if (!rt) return o;
  o.gm = GameManager::Instance();
  o.lobby = UILobby::Instance();
  o.play = rt->FindFirst<UIPlay>(true);
  o.noti = rt->FindFirst<SetupNoti>(true);
  o.setting = rt->FindFirst<Setting>(true);
  o.reward = rt->FindFirst<PopupReward>(true);
  o.offline = rt->FindFirst<RewardOffline>(true);
  o.offlineDialog = o.offline ? o.offline->dialog.Get() : nullptr;
  o.ticket = rt->FindFirst<RewardTicket>(true);
  o.rate = rt->FindFirst<RateController>(true);
  o.gate = rt->FindFirst<TustorialLobby>(true);
  o.back = rt->FindFirst<BDLobby>(true);
  o.loading = rt->FindFirst<LoadingController>(true);
  o.cards = rt->FindAll<ZoneController>(true);
  // These names must match the ones Build gives; if the canvas is not found, the three pointers
  // stay null.
  if (GameObject* canvas = rt->Find("Canvas")) {
    o.panels = canvas->FindChild("Panels");
    o.dialogs = canvas->FindChild("Dialogs");
    o.tabBar = canvas->FindChild("TabBar");
  }
  return o;
}

}  // namespace idlefort
