// The lobby's tutorials and its start-up decision: a canvas above the lobby's screens with the
// spotlight, the invisible button over its target and the speaking character, the first-battle
// tutorial, and the gate (TustorialLobby), built last so that its start runs after every panel's.
#include <string>

#include "core/NpcController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "lobby/LobbyBuild.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/RateController.h"
#include "lobby/RewardTicket.h"
#include "lobby/TustorialLobby.h"
#include "lobby/FactoryController.h"
#include "lobby/GachaController.h"
#include "lobby/InfomationTower.h"
#include "lobby/ItemLab.h"
#include "lobby/LabController.h"
#include "lobby/LevelReward.h"
#include "lobby/PopupReward.h"
#include "lobby/SlotLab.h"
#include "lobby/TotorialLab.h"
#include "lobby/TrainingGround.h"
#include "lobby/TutorialGacha.h"
#include "lobby/TutorialFactory.h"
#include "lobby/TutorialPlay.h"
#include "lobby/TutorialTower.h"
#include "lobby/UpgradeChest.h"
#include "lobby/UpgradeController.h"
#include "lobby/ZoneController.h"
#include "lobby/UIPlay.h"
#include "lobby/UILobby.h"

namespace idlefort::lobbybuild {

namespace {

using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;
namespace ui = engine::ui;
using namespace lobbyui;

constexpr int kTutorialSortingOrder = 5;
constexpr float kMaskSize = 512;      // the spotlight's own size; its hole is 48 units across the centre
constexpr float kMaskReach = 4096;    // the dim strips around it, so that it covers the canvas at scale 3
constexpr engine::Color kDim = engine::Color::Hex(0x0b0716, 0.74f);

template <class T>
engine::Ref<T> RefOf(T* p) {
  return engine::Ref<T>(p);
}

// The spotlight: a dim square with a soft hole in its middle, and dim strips on its four sides.
GameObject& BuildSpotlight(GameObject& canvas) {
  GameObject& mask = Element(canvas, "CircleTus", {{0, 0}, {360, 640}, {kMaskSize, kMaskSize}});
  ui::AddImage(mask, "ui/Spotlight");  // takes the presses around the hole too
  auto strip = [&](const char* name, Vec2 pos, Vec2 size) {
    GameObject& s = Element(mask, name, {{0.5f, 0.5f}, pos, size});
    ui::AddImage(s, "ui/Pixel").color = kDim;
  };
  const float half = kMaskSize / 2, far = half + kMaskReach / 2;
  strip("Left", {-far, 0}, {kMaskReach, kMaskSize});
  strip("Right", {far, 0}, {kMaskReach, kMaskSize});
  strip("Top", {0, far}, {kMaskSize + 2 * kMaskReach, kMaskReach});
  strip("Bottom", {0, -far}, {kMaskSize + 2 * kMaskReach, kMaskReach});
  mask.SetActive(false);
  return mask;
}

// The speaking character: a guard on the left and a speech bubble that takes a press.
GameObject& BuildNpc(GameObject& canvas, NpcController*& npc, engine::Button*& bubbleButton) {
  GameObject& root = Element(canvas, "Npc", {{0.5f, 0}, {0, 300}, {700, 300}});
  Picture(root, "Character", "ui/Npc_Guide", {{0, 0}, {90, 120}, {170, 220}}).preserveAspect = true;
  engine::Button& bubble = Button(root, "BtnHideNpc", "ui/Panel", {{0, 0}, {430, 150}, {500, 220}}, [] {});
  engine::Text& text = Label(bubble.gameObject(), "Speech", "", {{0.5f, 0.5f}, {0, 0}, {450, 180}}, 28, kInk,
                             TextAnchor::MiddleLeft);
  text.wrap = true;
  text.raycastTarget = false;
  npc = &root.AddComponent<NpcController>();
  npc->text = RefOf(&text);
  bubbleButton = &bubble;
  root.SetActive(false);
  return root;
}

// The first object named `name` under `root`, depth first.
GameObject* FindDeep(GameObject& root, std::string_view name) {
  for (GameObject* child : root.children()) {
    if (child->name() == name) return child;
    if (GameObject* found = FindDeep(*child, name)) return found;
  }
  return nullptr;
}

engine::Ref<GameObject> RefOfObject(GameObject* o) { return o ? o->ref() : engine::Ref<GameObject>(); }

// The lab's lock: a dim cover with a lock over the upgrade screen's lab tab, taking its presses.
GameObject* BuildLabLock(engine::Runtime& rt) {
  UpgradeController* upgrade = rt.FindFirst<UpgradeController>(true);
  GameObject* btnLab = upgrade ? upgrade->gameObject().FindChild("BtnLab") : nullptr;
  if (!btnLab) return nullptr;
  const engine::Vec2 size = ui::RectOf(*btnLab).sizeDelta;
  GameObject& lock = Element(*btnLab, "LockLab", {{0.5f, 0.5f}, {0, 0}, size});
  auto& cover = ui::AddImage(lock, "ui/Panel_Dark", engine::ImageType::Sliced);
  cover.color = engine::Color{1, 1, 1, 0.85f};
  cover.raycastTarget = true;
  Picture(lock, "Icon", "ui/Icon_Lock", {{0.5f, 0.5f}, {0, 0}, {48, 48}}).preserveAspect = true;
  return &lock;
}

}  // namespace

void BuildTutorials(LobbyScene::Objects& o) {
  engine::Runtime& rt = o.lobby->runtime();
  GameObject& canvas = ui::CreateCanvas(rt, "Tutorial Canvas", kTutorialSortingOrder);
  GameObject& mask = BuildSpotlight(canvas);
  engine::Button& btnTus = Button(canvas, "BtnTus", "ui/Pixel", {{0, 0}, {0, 0}, {100, 100}}, [] {});
  if (auto* image = btnTus.gameObject().GetComponent<engine::Image>()) image->color = engine::Color(1, 1, 1, 0);
  btnTus.gameObject().SetActive(false);
  NpcController* npc = nullptr;
  engine::Button* bubble = nullptr;
  GameObject& npcRoot = BuildNpc(canvas, npc, bubble);

  std::vector<engine::Ref<GameObject>> tabButtons(5);
  std::vector<engine::Ref<GameObject>> lockMarks(5);
  for (int i = 0; i < 5; ++i) {
    if (GameObject* b = o.tabBar ? o.tabBar->FindChild("BtnTab" + std::to_string(i)) : nullptr) {
      tabButtons[static_cast<size_t>(i)] = b->ref();
      if (GameObject* lock = b->FindChild("Lock")) lockMarks[static_cast<size_t>(i)] = lock->ref();
    }
  }

  // The tutorials share the spotlight, the button and the character; the shown one receives the presses.
  GameObject& tutorials = Element(canvas, "Tutorials", {{0.5f, 0.5f}, {0, 0}, {720, 1280}});
  auto setUp = [&](TutorialBase& t) {
    t.circleTus = mask.ref();
    t.btnTus = RefOf(&btnTus);
    t.btnBottom = tabButtons;
    t._npcController = RefOf(npc);
    t.npcRoot = npcRoot.ref();
  };
  GameObject& playObject = rt.CreateObject("TutorialPlay", &tutorials);
  TutorialPlay& play = playObject.AddComponent<TutorialPlay>();
  setUp(play);
  play.uiPlay = RefOf(o.play);
  if (o.panels) {
    if (GameObject* b = o.panels->FindChild("PanelPlay/BtnPlay")) play.btnPlay = b->ref();
  }
  playObject.SetActive(false);

  // Factory: zone 0's first milestone, the reward pop-up's claim button, the factory's rows.
  GameObject& factoryObject = rt.CreateObject("TutorialFactory", &tutorials);
  TutorialFactory& factory = factoryObject.AddComponent<TutorialFactory>();
  setUp(factory);
  factory.uiLobby = RefOf(o.lobby);
  factory.popupReward = RefOf(o.reward);
  factory.factory = RefOf(rt.FindFirst<FactoryController>(true));
  if (!o.cards.empty() && o.cards[0] && !o.cards[0]->levels.empty()) factory.reward = o.cards[0]->levels[0];
  if (o.reward) factory.btnX1 = RefOfObject(FindDeep(o.reward->gameObject(), "BtnClaimReward"));
  factoryObject.SetActive(false);

  // Gacha: the reward pop-up's claim button, the gacha screen's chest and upgrade buttons, the offer's
  // equip and sell buttons, the chest upgrade's instalment, upgrade and skip buttons.
  GameObject& gachaObject = rt.CreateObject("TutorialGacha", &tutorials);
  TutorialGacha& gacha = gachaObject.AddComponent<TutorialGacha>();
  setUp(gacha);
  gacha.uiLobby = RefOf(o.lobby);
  gacha.popupReward = RefOf(o.reward);
  gacha.btnX1 = factory.btnX1;
  if (GachaController* screen = rt.FindFirst<GachaController>(true)) {
    gacha.gachaController = RefOf(screen);
    gacha.tapOpenChest = RefOfObject(FindDeep(screen->gameObject(), "BtnOpenChest"));
    gacha.btnLevel = RefOfObject(FindDeep(screen->gameObject(), "BtnShowUpgrade"));
    if (TrainingGround* offer = screen->popupTrainingGround.Get()) {
      gacha.btnEquipment = RefOfObject(FindDeep(offer->gameObject(), "BtnEquipItem"));
      gacha.btnSell = RefOfObject(FindDeep(offer->gameObject(), "BtnSellItem"));
    }
    if (UpgradeChest* upgrade = screen->popupUpgradeChest.Get()) {
      gacha.upgradeChest = RefOf(upgrade);
      gacha.BtnProcess = RefOfObject(FindDeep(upgrade->gameObject(), "BtnInstalment"));
      gacha.btnUpgrade = RefOfObject(FindDeep(upgrade->gameObject(), "BtnUpgradeChest"));
      gacha.btnVideo = RefOfObject(FindDeep(upgrade->gameObject(), "BtnSkipVideo"));
    }
  }
  gachaObject.SetActive(false);

  // Lab: the lab's tab button, slot 0 and row 1.
  GameObject& labObject = rt.CreateObject("TotorialLab", &tutorials);
  TotorialLab& lab = labObject.AddComponent<TotorialLab>();
  setUp(lab);
  lab.uiLobby = RefOf(o.lobby);
  if (UpgradeController* upgrade = rt.FindFirst<UpgradeController>(true)) {
    lab.upgradeController = RefOf(upgrade);
    lab.btnTabLab = RefOfObject(upgrade->gameObject().FindChild("BtnLab"));
  }
  if (LabController* labPage = rt.FindFirst<LabController>(true)) {
    lab.labController = RefOf(labPage);
    if (SlotLab* slot = labPage->listSlotLab[TotorialLab::kSlot].Get()) {
      lab.slotLab = RefOf(slot);
      lab.btnNewSlotLab = RefOfObject(FindDeep(slot->gameObject(), "BtnSlot" + std::to_string(TotorialLab::kSlot)));
    }
  }
  labObject.SetActive(false);
  GameObject* labLock = BuildLabLock(rt);

  // Towers: the detail panel's level and star buttons.
  GameObject& towerObject = rt.CreateObject("TutorialTower", &tutorials);
  TutorialTower& tower = towerObject.AddComponent<TutorialTower>();
  setUp(tower);
  tower.uiLobby = RefOf(o.lobby);
  if (InfomationTower* info = rt.FindFirst<InfomationTower>(true)) {
    tower.infomationTower = RefOf(info);
    tower.btnUpgradeLevel = RefOfObject(FindDeep(info->gameObject(), "BtnLevelTower"));
    tower.btnUpgradeTower = RefOfObject(FindDeep(info->gameObject(), "BtnStarTower"));
  }
  towerObject.SetActive(false);

  // The presses go to whichever tutorial is shown.
  engine::Ref<GameObject> tutorialsRef = tutorials.ref();
  auto shown = [tutorialsRef]() -> TutorialBase* {
    GameObject* t = tutorialsRef.Get();
    if (!t) return nullptr;
    for (TutorialBase* tut : t->GetComponentsInChildren<TutorialBase>(false)) return tut;
    return nullptr;
  };
  btnTus.onClick.AddListener([shown] {
    if (TutorialBase* t = shown()) t->ClickBtn();
  });
  bubble->onClick.AddListener([shown] {
    if (TutorialBase* t = shown()) t->BtnHideNpc();
  });

  TustorialLobby& gate = canvas.AddComponent<TustorialLobby>();
  gate.btnListBottom = tabButtons;
  gate.unlockBottom = lockMarks;
  gate.tutPlay = engine::Ref<TutorialBase>(&play);
  gate.tutFactory = engine::Ref<TutorialBase>(&factory);
  gate.tutGacha = engine::Ref<TutorialBase>(&gacha);
  gate.tutLab = engine::Ref<TutorialBase>(&lab);
  gate.tutTower = engine::Ref<TutorialBase>(&tower);
  gate.btnLockLab = RefOfObject(labLock);
  gate.PopupRate = engine::Ref<UIBase>(o.rate);
  gate.rewardTicket = RefOf(o.ticket);
  o.gate = &gate;
}

}  // namespace idlefort::lobbybuild
