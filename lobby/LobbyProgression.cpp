// The lobby's builder for the factory with the lab (tab 0) and the towers (tab 1), and their screens by name.
#include <string>

#include "core/Types.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "game/ScreenDirectory.h"
#include "lobby/DecorativeController.h"
#include "lobby/FactoryController.h"
#include "lobby/InfomationTower.h"
#include "lobby/ItemTower.h"
#include "lobby/ItemUnlock.h"
#include "lobby/LabController.h"
#include "lobby/LobbyBuild.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/ProgressionConst.h"
#include "lobby/SlotLab.h"
#include "lobby/UILobby.h"
#include "lobby/UpgradeController.h"

namespace idlefort {

namespace {

using engine::GameObject;
using engine::TextAnchor;
namespace ui = engine::ui;
using namespace lobbyui;

constexpr int kFactoryTab = 0, kTowerTab = 1;
constexpr float kStripHeight = 84, kPanelTabsHeight = 76;
constexpr int kCardsPerRow = 4;

// A full-size page under `parent`, below its top `top` units, on an opaque backdrop that takes taps.
GameObject& Page(GameObject& parent, const char* name, float top) {
  // The backdrop is drawn by the page itself, so whatever is added to the page later lies over it.
  GameObject& page = ui::CreateElement(parent, name);
  ui::RectOf(page).Stretch(0, 0, 0, top);
  ui::AddImage(page, "ui/Lobby_Backdrop").raycastTarget = true;
  return page;
}

// A scroll view filling `parent` below `top`; returns its content (a fitted column).
GameObject& Scroll(GameObject& parent, const char* name, float top, engine::ScrollRect** out = nullptr) {
  // The view is inset by 10 at the sides and 8 at the bottom; `top` leaves room for fixed controls
  // above it. `out` lets a caller keep the ScrollRect as well as the content.
  GameObject& view = ui::CreateScrollView(parent, name, 10);
  ui::RectOf(view).Stretch(10, 8, 10, top);
  auto* scroll = view.GetComponent<engine::ScrollRect>();
  if (out) *out = scroll;
  GameObject& content = scroll->content.Get()->gameObject();
  if (auto* layout = content.GetComponent<engine::LayoutGroup>()) {
    layout->childAlignment = TextAnchor::UpperCenter;
    layout->padding = {10, 10, 10, 10};
  }
  return content;
}

// A column inside a scroll content that holds rows added later.
GameObject& Column(GameObject& content, const char* name) {
  // The height of 10 is only a start, because fitContent sizes the column to its rows.
  GameObject& list = Element(content, name, {{0, 1}, {0, 0}, {ProgressionConst::kLabRowWidth, 10}});
  auto& layout = list.AddComponent<engine::LayoutGroup>();
  layout.axis = engine::LayoutAxis::Vertical;
  layout.spacing = 10;
  layout.fitContent = true;
  return list;
}

// Fills the factory page with a row of four tab buttons and, below them, one panel for each ETable
// value, all in the same place. No panel is hidden here, so the choice of the one to show is left
// to the controller.
void BuildFactory(GameObject& page, FactoryController& factory) {
  static constexpr const char* kTabKeys[4] = {"Hud_TabAttack", "Hud_TabDefense", "Hud_TabGold", "Hud_TabSpecial"};
  const float width = 700.0f / 4;
  // The callbacks outlive this call, so they capture a Ref and ask it at each tap; when Get()
  // gives null the tap does nothing.
  engine::Ref<FactoryController> self(&factory);
  for (int i = 0; i < 4; ++i) {
    // Four columns of 175 fill the 700 units between margins of 10, and x is a column's centre: 10
    // + 175 * 0.5 = 97.5 for the first button, 622.5 for the last.
    const float x = 10 + width * (static_cast<float>(i) + 0.5f);
    engine::Button& b = Button(page, "BtnPanel" + std::to_string(i), "ui/Panel_Dark",
                               {{0, 1}, {x, -kPanelTabsHeight / 2 - 4}, {width - 8, kPanelTabsHeight - 8}}, [self, i] {
                                 if (FactoryController* f = self.Get()) f->BtnGetStats(i);
                               }, kTabKeys[i], 24);
    factory.btnStats[static_cast<size_t>(i)] = engine::Ref<engine::Image>(b.gameObject().GetComponent<engine::Image>());
  }
  for (ETable t : EnumValues<ETable>()) {
    // The enum value is the array index, so ETable must count up from zero and stay within the
    // size of these arrays.
    const auto i = static_cast<size_t>(t);
    GameObject& panel = ui::CreateElement(page, "Panel" + std::to_string(i));
    ui::RectOf(panel).Stretch(0, 0, 0, kPanelTabsHeight);
    engine::ScrollRect* scroll = nullptr;
    GameObject& content = Scroll(panel, "Scroll", 0, &scroll);
    factory.listPanel[i] = panel.ref();
    factory.scroll[i] = engine::Ref<engine::ScrollRect>(scroll);
    factory.listItem[i] = content.ref();
    factory.unlock[i] = engine::Ref<ItemUnlock>(&ItemUnlock::Build(content, t, factory));
  }
}

void BuildLab(GameObject& page, LabController& lab) {
  constexpr float kSlotsHeight = 250;
  // The slots sit 232 apart around the middle: -232, 0 and 232 for i = 0, 1 and 2.
  for (int i = 0; i < 3; ++i) lab.listSlotLab[static_cast<size_t>(i)] = engine::Ref<SlotLab>(&SlotLab::Build(page, lab, i, -232.0f + 232.0f * static_cast<float>(i)));
  engine::ScrollRect* scroll = nullptr;
  GameObject& content = Scroll(page, "Scroll", kSlotsHeight, &scroll);
  lab.scroll = engine::Ref<engine::ScrollRect>(scroll);
  auto header = [&](const char* name, const char* key) {
    KeyLabel(content, name, key, {{0, 1}, {0, 0}, {ProgressionConst::kLabRowWidth, 44}}, 28, kCream, TextAnchor::MiddleLeft, true);
  };
  // Each heading is created just before its column, so rows that are added to a column later stay
  // under their own heading.
  header("HeaderGeneral", "Lab_General");
  lab.listGeneral = Column(content, "General").ref();
  header("HeaderAttack", "Lab_Attack");
  lab.listAttack = Column(content, "Attack").ref();
  header("HeaderDefense", "Lab_Defense");
  lab.listDefense = Column(content, "Defense").ref();
}

void BuildTowers(GameObject& panel, DecorativeController& towers) {
  towers.infomationTower = engine::Ref<InfomationTower>(&InfomationTower::Build(panel, towers));
  engine::Ref<DecorativeController> self(&towers);
  // The button is 80 high around -596, so it ends 636 below the panel's top; the card list starts
  // at 644.
  engine::Button& equip = Button(panel, "BtnEquip", "ui/Button_Green", {{0.5f, 1}, {0, -596}, {300, 80}}, [self] {
    if (DecorativeController* d = self.Get()) d->EquipTower();
  }, "Selected", 30);
  towers.btnEquip = engine::Ref<engine::Button>(&equip);
  if (GameObject* label = equip.gameObject().FindChild("Label")) towers.textEquiped = engine::Ref<engine::Text>(label->GetComponent<engine::Text>());
  GameObject& content = Scroll(panel, "Cards", 644);
  GameObject* row = nullptr;
  int n = 0;
  for (ETower t : EnumValues<ETower>()) {
    // A new row starts at cards 0, 4, 8 and so on, so `row` is set before the first card uses it.
    // n is already raised when the name is made: 1 / 4 gives CardRow0 and 5 / 4 gives CardRow1.
    if (n++ % kCardsPerRow == 0) {
      row = &Element(content, "CardRow" + std::to_string(n / kCardsPerRow), {{0, 1}, {0, 0}, {656, 214}});
      auto& layout = row->AddComponent<engine::LayoutGroup>();
      layout.axis = engine::LayoutAxis::Horizontal;
      layout.spacing = 8;
    }
    towers.listItemTower[t] = engine::Ref<ItemTower>(&ItemTower::Build(*row, towers, t));
  }
}

template <class T>
T* Find() {
  engine::Runtime* rt = engine::Runtime::Current();
  return rt ? rt->FindFirst<T>(true) : nullptr;
}

// Opens a lobby tab and then, for upgradeTab 0 or more, picks a page of the upgrade screen; -1
// leaves the pages alone. It returns false only when there is no lobby: a missing
// UpgradeController skips the second step and the result is still true.
bool OpenTab(int tab, int upgradeTab, std::string& error) {
  UILobby* lobby = UILobby::Instance();
  if (!lobby) return error = "the progression screens open over the lobby (scene 0), which is not loaded", false;
  lobby->BtnItem(tab);
  if (upgradeTab >= 0)
    if (auto* u = Find<UpgradeController>()) u->ClickTab(upgradeTab);
  return true;
}

}  // namespace

void lobbybuild::BuildProgression(LobbyScene::Objects& o) {
  // Tab 0: the upgrade screen, with the factory and the lab as its two pages.
  GameObject& upgrade = AddTab(o, kFactoryTab, "PanelUpgrade", "ui/Stat_Extra", "UILobby_tab_factory");
  auto& strip = upgrade.AddComponent<UpgradeController>();
  GameObject& pages = ui::CreateElement(upgrade, "Pages");
  ui::RectOf(pages).Stretch();
  // Both pages start 84 below the panel's top, which keeps that strip free for the two buttons.
  GameObject& labPage = Page(pages, "Lab", kStripHeight);
  GameObject& factoryPage = Page(pages, "Factory", kStripHeight);
  // The lab starts before the factory, so the lobby's lab values are ready for the factory's rows.
  auto& lab = labPage.AddComponent<LabController>();
  auto& factory = factoryPage.AddComponent<FactoryController>();
  lab.factoryController = engine::Ref<FactoryController>(&factory);
  BuildLab(labPage, lab);
  BuildFactory(factoryPage, factory);
  // The list is in button order, factory 0 and lab 1, although the lab page was created first. The
  // keys below, the index given to ClickTab and the entries of noFocus follow the same order, and
  // so do the registered screen names.
  strip.content = {factoryPage.ref(), labPage.ref()};
  engine::Ref<UpgradeController> self(&strip);
  static constexpr const char* kKeys[2] = {"UILobby_tab_factory", "UILobby_tab_lab"};
  for (int i = 0; i < 2; ++i) {
    const float x = -176.0f + 352.0f * static_cast<float>(i);
    engine::Button& b = Button(upgrade, i == 0 ? "BtnFactory" : "BtnLab", "ui/Button_Yellow",
                               {{0.5f, 1}, {x, -kStripHeight / 2}, {344, kStripHeight - 12}}, [self, i] {
                                 if (UpgradeController* u = self.Get()) u->ClickTab(i);
                               }, kKeys[i], 30);
    GameObject& shade = Element(b.gameObject(), "NoFocus", {{0.5f, 0.5f}, {0, 0}, {344, kStripHeight - 12}});
    auto& image = ui::AddImage(shade, "ui/Panel_Dark", engine::ImageType::Sliced);
    // The shade covers the whole button, so it must let taps through.
    image.raycastTarget = false;
    image.color = engine::Color{1, 1, 1, 0.7f};
    shade.SetActive(i != 0);
    strip.noFocus.push_back(shade.ref());
  }

  // Tab 1: the towers.
  GameObject& towerPanel = AddTab(o, kTowerTab, "PanelTower", "tower/Skin_Tower_1_lv1", "UILobby_tab_tower");
  BuildTowers(towerPanel, towerPanel.AddComponent<DecorativeController>());
}

void lobbybuild::RegisterProgressionScreens() {
  ScreenDirectory::Register("factory", [](engine::Runtime&, std::string& error) { return OpenTab(kFactoryTab, 0, error); });
  ScreenDirectory::Register("lab", [](engine::Runtime&, std::string& error) { return OpenTab(kFactoryTab, 1, error); });
  ScreenDirectory::Register("tower", [](engine::Runtime&, std::string& error) { return OpenTab(kTowerTab, -1, error); });
}

}  // namespace idlefort
