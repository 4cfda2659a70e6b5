// The lobby's builder for the gacha (tab 3) and the chest upgrade, and their screens by name.
#include <cmath>
#include <functional>
#include <string>

#include "core/KSConst.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/ExpFly.h"
#include "game/ScreenDirectory.h"
#include "lobby/AutoChest.h"
#include "lobby/GachaController.h"
#include "lobby/InfoGacha.h"
#include "lobby/ItemGacha.h"
#include "lobby/ItemReducedTime.h"
#include "lobby/ItemTraining.h"
#include "lobby/LevelPlayerGacha.h"
#include "lobby/LobbyBuild.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/SetupNoti.h"
#include "lobby/TrainingGround.h"
#include "lobby/UILobby.h"
#include "lobby/UpgradeChest.h"

namespace idlefort {

namespace {

using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;
namespace ui = engine::ui;
using namespace lobbyui;

// Used both when the tab is added and when a screen is opened by name through BtnItem, so the two
// cannot drift apart.
constexpr int kGachaTab = 3;

// --- layout (canvas units; the panel is 720 wide, 1048 tall) ---
constexpr float kTile = 112, kTileTop = -150, kTileStep = 124, kTileX = 78;
constexpr int kLeftTiles = 6;  // slots 0-5 on the left, 6-10 on the right
constexpr Vec2 kChestSize{280, 280};
constexpr Vec2 kCardSize{316, 640};
constexpr Vec2 kOfferSize{690, 930};
constexpr Vec2 kUpgradeSize{660, 1020};
constexpr Vec2 kItemsSize{560, 520};
constexpr Vec2 kAutoSize{620, 640};
constexpr Vec2 kInfoSize{620, 1000};
constexpr float kInfoRow = 52;
// Room for two text lines: the cards place a stat's name 13 units above the row's middle and its
// value 13 below.
constexpr float kRowHeight = 56;
// The first best wave of zone 1 that opens each slot (the unlock range).
constexpr int kUnlockWave[kEquipmentSlotCount] = {0, 25, 30, 30, 40, 40, 45, 45, 50, 50, 50};

// T comes from the pointer's static type. Where a field wants a Ref to the base class, the call
// site therefore casts the pointer to UIBase first.
template <class T>
engine::Ref<T> RefOf(T* p) {
  return engine::Ref<T>(p);
}

// Wraps an action on a component as a click handler. The action and a Ref are stored by value; at
// the press the Ref is resolved, and if it gives null nothing runs. The action gets a reference,
// so the lambdas at the call sites need no null check of their own.
template <class T, class F>
std::function<void()> Call(T* target, F f) {
  engine::Ref<T> self(target);
  return [self, f] {
    if (T* x = self.Get()) f(*x);
  };
}

// An up or down marker beside a value of the offer card.
void Markers(GameObject& row, ItemTraining& card, Vec2 at) {
  // Both arrows take the same spot, since a value has gone either up or down. They start hidden,
  // which also stands for no difference.
  GameObject& up = Picture(row, "Up", "ui/Icon_Up", {{1, 0.5f}, at, {30, 30}}).gameObject();
  GameObject& down = Picture(row, "Down", "ui/Icon_Down", {{1, 0.5f}, at, {30, 30}}).gameObject();
  up.SetActive(false);
  down.SetActive(false);
  // The position in these two lists is the order of the calls. BuildCard calls this for the base
  // value first and for the rows after it, so entry 0 is the base and entry k + 1 belongs to row
  // k, while the row lists themselves start at row 0.
  card.differenceIncrease.push_back(up.ref());
  card.differenceReduce.push_back(down.ref());
}

// An item card: rarity frame with the picture, rarity and item names, the base value and five rows.
ItemTraining& BuildCard(GameObject& parent, const char* name, Vec2 position, Vec2 size) {
  // The card has two alternative contents over one shared back: "Body" for an item and "Empty" for
  // a slot with nothing in it. The component sits on the root, which stays active while those two
  // are switched.
  GameObject& root = Element(parent, name, {{0.5f, 1}, position, size, {0.5f, 1}});
  Picture(root, "Back", "ui/Frame_Card", {{0.5f, 0.5f}, {0, 0}, size}, engine::ImageType::Sliced);
  ItemTraining& card = root.AddComponent<ItemTraining>();
  GameObject& body = Element(root, "Body", {{0.5f, 0.5f}, {0, 0}, size});
  card.body = body.ref();
  card.rarity = RefOf(&Picture(body, "Rarity", "ui/Rarity_0", {{0.5f, 1}, {0, -20}, {170, 170}, {0.5f, 1}}));
  // The item's picture is a child of the rarity frame, so it moves and hides with it. The frame's
  // Ref has to be assigned first, as it is used here to reach the parent.
  card.spriteItem = RefOf(&Picture(card.rarity->gameObject(), "Item", "icon/Equip_Helmet",
                                   {{0.5f, 0.5f}, {0, 0}, {110, 110}}));
  card.spriteItem->preserveAspect = true;
  const float w = size.x - 24;
  card.rarityName = RefOf(&Label(body, "RarityName", "", {{0.5f, 1}, {0, -200}, {w, 40}, {0.5f, 1}}, 30, kWhite,
                                 TextAnchor::MiddleCenter, true));
  card.nameItem = RefOf(&Label(body, "ItemName", "", {{0.5f, 1}, {0, -240}, {w, 40}, {0.5f, 1}}, 28, kWhite,
                               TextAnchor::MiddleCenter, true));
  // Light names on the cream card need a dark strip behind them.
  for (GameObject* t : {&card.rarityName->gameObject(), &card.nameItem->gameObject()}) {
    // A strip copies its label's y and uses the same anchor, pivot and size, so it lies exactly
    // behind the text at -200 or -240. If a label's height or pivot changes, this line must change
    // with it.
    GameObject& strip = Element(body, "Strip", {{0.5f, 1}, {0, ui::RectOf(*t).anchoredPosition.y}, {w, 40}, {0.5f, 1}});
    engine::Image& back = ui::AddImage(strip, "ui/Panel_Dark", engine::ImageType::Sliced);
    back.raycastTarget = false;
    // Entry 0 is the strip of the rarity name and entry 1 that of the item name, after the order
    // of the loop's list.
    card.nameStrips.push_back(RefOf(&back));
    // The strips are made after the labels and would be drawn over them; moving each to the front
    // of the sibling list puts it behind.
    strip.SetAsFirstSibling();
  }
  // The base value and the sub-stats, one row each: the stat's name on the upper line, its value
  // (with the marker) on the lower one, so long names never run into the numbers.
  GameObject& base = Element(body, "Base", {{0.5f, 1}, {0, -286}, {w, kRowHeight}, {0.5f, 1}});
  card.imageBase = RefOf(&Picture(base, "Icon", "ui/Stat_Attack", {{0, 0.5f}, {24, 0}, {44, 44}}));
  card.nameBase = RefOf(&Label(base, "Name", "", {{0, 0.5f}, {52, 13}, {w - 60, 28}, {0, 0.5f}}, 20, kInkSoft,
                               TextAnchor::MiddleLeft, true));
  // The value ends 40 units before the right edge. The marker, 30 wide and centred at -18, fills
  // the span from -33 to -3, so the two never touch.
  card.statsBase = RefOf(&Label(base, "Value", "", {{1, 0.5f}, {-40, -13}, {w - 100, 30}, {1, 0.5f}}, 24, kInk,
                                TextAnchor::MiddleRight, true));
  Markers(base, card, {-18, -13});
  for (int k = 0; k < ItemTraining::kRows; ++k) {
    // The base value takes the first place at -286, hence k + 1: row 0 starts at -342 and row 4 at
    // -566. Row 4 ends at -620, inside the 640-high card.
    GameObject& row = Element(body, "Row" + std::to_string(k),
                              {{0.5f, 1}, {0, -286 - kRowHeight * static_cast<float>(k + 1)}, {w, kRowHeight - 2}, {0.5f, 1}});
    card.itemStats.push_back(row.ref());
    card.nameItemStatsText.push_back(RefOf(&Label(row, "Name", "", {{0, 0.5f}, {10, 13}, {w - 20, 28}, {0, 0.5f}}, 20,
                                                  kInkSoft, TextAnchor::MiddleLeft)));
    card.itemStatsText.push_back(RefOf(&Label(row, "Value", "", {{1, 0.5f}, {-40, -13}, {w - 100, 30}, {1, 0.5f}}, 22, kInk,
                                              TextAnchor::MiddleRight, true)));
    Markers(row, card, {-18, -13});
    // Rows start hidden, as an item may have fewer sub-stats than there are rows.
    row.SetActive(false);
  }
  GameObject& empty = Element(root, "Empty", {{0.5f, 0.5f}, {0, 0}, size});
  KeyLabel(empty, "Text", "Gacha_Empty_Slot", {{0.5f, 0.5f}, {0, 0}, {w, 80}}, 30, kInkSoft, TextAnchor::MiddleCenter, true);
  // The card starts out showing the body; nullItem is the handle for swapping in the empty text.
  empty.SetActive(false);
  card.nullItem = empty.ref();
  return card;
}

// A bar: its back, a horizontal fill and a label over it.
engine::Image& Bar(GameObject& parent, const char* name, const Place& at, engine::Text** label, float fontSize = 24) {
  // The label is an output parameter and may be null when no text is wanted. The fill is inset by
  // 6 on each side so that the back shows as a rim, and it starts at 0, so a new bar is empty
  // until its owner sets fillAmount.
  GameObject& bar = Element(parent, name, at);
  ui::AddImage(bar, "ui/Bar_Back", engine::ImageType::Sliced).raycastTarget = false;
  GameObject& fill = ui::CreateElement(bar, "Fill");
  ui::RectOf(fill).Stretch(6, 6, 6, 6);
  engine::Image& image = ui::AddImage(fill, "ui/Bar_Fill_Wave", engine::ImageType::Filled);
  image.fillMethod = engine::FillMethod::Horizontal;
  image.fillAmount = 0;
  image.raycastTarget = false;
  // The text is created after the fill and so is drawn over it. Its size is taken from the bar's,
  // less a small margin, so bars of different sizes need no extra numbers.
  if (label) *label = &Label(bar, "Text", "", {{0.5f, 0.5f}, {0, 1}, {at.size.x - 16, at.size.y - 4}}, fontSize, kWhite,
                             TextAnchor::MiddleCenter, true);
  return image;
}

// Builds the pop-up that compares the worn item with the new one. TrainingGround holds the two
// cards, but the buttons talk to the GachaController, which decides what becomes of the offer.
void BuildOffer(GameObject& layer, GachaController& g) {
  Dialog d = BuildDialog(layer, "PopupTrainingGround", "Gacha_Offer_Title", kOfferSize, "BtnCloseOffer");
  TrainingGround& popup = d.root->AddComponent<TrainingGround>();
  g.popupTrainingGround = RefOf(&popup);
  // Closing goes through DropOffer and not through a plain HideUi as in the other dialogs here,
  // because an offer is still pending and the controller has to hear of it.
  d.close->onClick.AddListener(Call(&g, [](GachaController& x) { x.DropOffer(); }));
  GameObject& panel = *d.panel;
  KeyLabel(panel, "WornTitle", "Gacha_Worn", {{0.5f, 1}, {-168, -96}, {kCardSize.x, 40}}, 28, kInk, TextAnchor::MiddleCenter, true);
  KeyLabel(panel, "NewTitle", "Gacha_New", {{0.5f, 1}, {168, -96}, {kCardSize.x, 40}}, 28, kInk, TextAnchor::MiddleCenter, true);
  // The cards are 316 wide and centred at -168 and 168, so they leave 20 units between them and
  // reach 326 to each side, within the panel's half width of 345.
  popup.oldEquipment = RefOf(&BuildCard(panel, "CardWorn", {-168, -124}, kCardSize));
  popup.newEquipment = RefOf(&BuildCard(panel, "CardNew", {168, -124}, kCardSize));
  Button(panel, "BtnEquipItem", "ui/Button_Green", {{0.5f, 0}, {-150, 60}, {260, 100}},
         Call(&g, [](GachaController& x) { x.EquipItem(); }), "Gacha_Equip", 34);
  // The sell button calls BuyItem, so look there for the sale and not for a purchase.
  Button(panel, "BtnSellItem", "ui/Button_Yellow", {{0.5f, 0}, {150, 60}, {260, 100}},
         Call(&g, [](GachaController& x) { x.BuyItem(); }), "Gacha_Sell", 34);
  // The sale confirmation over the cards.
  GameObject& confirm = Element(panel, "Confirm", {{0.5f, 0.5f}, {0, 0}, kOfferSize});
  ui::AddImage(confirm, "ui/Pixel").color = engine::Color(0.05f, 0.03f, 0.12f, 0.6f);
  GameObject& box = Element(confirm, "Box", {{0.5f, 0.5f}, {0, 0}, {560, 360}});
  ui::AddImage(box, "ui/Panel", engine::ImageType::Sliced);
  KeyLabel(box, "Text", "Gacha_Sell_Confirm", {{0.5f, 1}, {0, -40}, {500, 160}, {0.5f, 1}}, 30, kInk, TextAnchor::MiddleCenter, true);
  Button(box, "BtnSellYes", "ui/Button_Red", {{0.5f, 0}, {-120, 50}, {200, 90}}, Call(&g, [](GachaController& x) { x.ConfirmYes(); }),
         "Gacha_Yes", 32);
  Button(box, "BtnSellNo", "ui/Button_Grey", {{0.5f, 0}, {120, 50}, {200, 90}}, Call(&g, [](GachaController& x) { x.ConfirmNo(); }),
         "Gacha_No", 32);
  // Hidden until the controller asks for it through confirmUi; ConfirmYes and ConfirmNo receive
  // the answer.
  confirm.SetActive(false);
  g.confirmUi = confirm.ref();
}

// Builds the window for choosing how many speed-up items to use. It gets the upgrade dialog it
// serves as an argument and returns its component, so that the caller can complete the link in the
// other direction.
ItemReducedTime& BuildItems(GameObject& layer, UpgradeChest& upgrade) {
  Dialog d = BuildDialog(layer, "PopupItemReducedTime", "Gacha_Items_Title", kItemsSize, "BtnCloseItems");
  ItemReducedTime& items = d.root->AddComponent<ItemReducedTime>();
  items.upgradeChest = RefOf(&upgrade);
  d.close->onClick.AddListener(Call(&items, [](ItemReducedTime& x) { x.HideUi(); }));
  GameObject& panel = *d.panel;
  Picture(panel, "Icon", "ui/Icon_Speed", {{0.5f, 1}, {0, -150}, {90, 90}}).preserveAspect = true;
  // No caption key is given: the sign is a plain character that needs no translation, so it is
  // added as an ordinary label below.
  items.btnSub = RefOf(&Button(panel, "BtnItemSub", "ui/Button_Blue", {{0.5f, 1}, {-170, -270}, {90, 90}},
                               Call(&items, [](ItemReducedTime& x) { x.RemoveItem(); })));
  Label(items.btnSub->gameObject(), "Label", "-", {{0.5f, 0.5f}, {0, 2}, {80, 80}}, 48, kWhite, TextAnchor::MiddleCenter, true);
  items.btnAdd = RefOf(&Button(panel, "BtnItemAdd", "ui/Button_Blue", {{0.5f, 1}, {170, -270}, {90, 90}},
                               Call(&items, [](ItemReducedTime& x) { x.AddItem(); })));
  Label(items.btnAdd->gameObject(), "Label", "+", {{0.5f, 0.5f}, {0, 2}, {80, 80}}, 48, kWhite, TextAnchor::MiddleCenter, true);
  items.slItemText = RefOf(&Label(panel, "Count", "0/0", {{0.5f, 1}, {0, -270}, {200, 80}}, 44, kInk, TextAnchor::MiddleCenter, true));
  items.textTimeUseSpeed = RefOf(&Label(panel, "Time", "", {{0.5f, 1}, {0, -350}, {kItemsSize.x - 60, 50}}, 28, kInkSoft,
                                        TextAnchor::MiddleCenter, true));
  items.btn = RefOf(&Button(panel, "BtnUseItems", "ui/Button_Green", {{0.5f, 0}, {0, 60}, {260, 96}},
                            Call(&items, [](ItemReducedTime& x) { x.BtnReducedTime(); }), "Gacha_Items_Use", 32));
  return items;
}

// Builds the chest upgrade dialog. The lower part has two groups in the same place, the
// instalments and the running timer, and a separate view for the highest level. UpgradeChest keeps
// a Ref to each group and chooses which is visible.
UpgradeChest& BuildUpgrade(GameObject& layer, GachaController& g) {
  Dialog d = BuildDialog(layer, "PopupUpgradeChest", "Popup_Gacha_Upgradechest_Title", kUpgradeSize, "BtnCloseUpgrade");
  UpgradeChest& u = d.root->AddComponent<UpgradeChest>();
  u._gachaController = RefOf(&g);
  g.popupUpgradeChest = RefOf(&u);
  d.close->onClick.AddListener(Call(&u, [](UpgradeChest& x) { x.HideUi(); }));
  GameObject& panel = *d.panel;
  Picture(panel, "Chest", "ui/Chest_Gacha", {{0.5f, 1}, {-200, -130}, {120, 120}}).preserveAspect = true;
  u.textLevel = RefOf(&Label(panel, "Level", "Lv.1", {{0.5f, 1}, {40, -130}, {360, 70}}, 52, kInk, TextAnchor::MiddleCenter, true));

  // The weights of this level and the next, one row per rarity (its name and frame beside them).
  GameObject& levels = Element(panel, "Levels", {{0.5f, 1}, {0, -210}, {kUpgradeSize.x - 60, 520}, {0.5f, 1}});
  u.panelLevels = levels.ref();
  // The column headings go into the same lists as the weights, ahead of them. Entry 0 is therefore
  // the heading and rarity r is found at r + 1, in textNow and textNext alike.
  u.textNow.push_back(RefOf(&Label(levels, "Now", "", {{0.5f, 1}, {50, -10}, {200, 44}, {0.5f, 1}}, 24, kInk, TextAnchor::MiddleCenter, true)));
  u.textNext.push_back(RefOf(&Label(levels, "Next", "", {{0.5f, 1}, {220, -10}, {200, 44}, {0.5f, 1}}, 24, kInk, TextAnchor::MiddleCenter, true)));
  for (int r = 0; r < kRarityCount; ++r) {
    // The first 60 units belong to the headings. Rows follow every 50 units, so rarity 0 is at -60
    // and rarity 3 at -210; each is 46 high, which leaves a gap of 4.
    const float y = -60 - 50.0f * static_cast<float>(r);
    GameObject& row = Element(levels, "Rarity" + std::to_string(r), {{0.5f, 1}, {0, y}, {kUpgradeSize.x - 60, 46}, {0.5f, 1}});
    Picture(row, "Frame", gachalook::RarityFrame(r), {{0, 0.5f}, {24, 0}, {40, 40}});
    KeyLabel(row, "Name", gachalook::RarityKey(r), {{0, 0.5f}, {52, 0}, {190, 44}, {0, 0.5f}}, 24, kInk,
             TextAnchor::MiddleLeft, true);
    // The x offsets 50 and 220 repeat those of the headings. Rows and headings share the same
    // centre line, so the numbers stand right under their titles.
    u.textNow.push_back(RefOf(&Label(row, "Now", "", {{0.5f, 0.5f}, {50, 0}, {180, 44}}, 26, kInk, TextAnchor::MiddleCenter, true)));
    Picture(row, "Arrow", "ui/Icon_Arrow", {{0.5f, 0.5f}, {135, 0}, {30, 30}}).preserveAspect = true;
    u.textNext.push_back(RefOf(&Label(row, "Next", "", {{0.5f, 0.5f}, {220, 0}, {180, 44}}, 26, kInk, TextAnchor::MiddleCenter, true)));
  }

  // The instalments.
  GameObject& process = Element(panel, "Process", {{0.5f, 0}, {0, 40}, {kUpgradeSize.x - 60, 240}, {0.5f, 0}});
  u.ProcessObject = process.ref();
  // Bar writes the label it creates into this pointer, so it can be wrapped in a Ref only after
  // the call.
  engine::Text* percent = nullptr;
  u.Progress = RefOf(&Bar(process, "Progress", {{0.5f, 1}, {0, -30}, {kUpgradeSize.x - 100, 50}}, &percent, 28));
  u.PercentText = RefOf(percent);
  // Without a caption key, since the face of this button is made of the crystal icon and the price
  // label added next.
  u.buttonProcess = RefOf(&Button(process, "BtnInstalment", "ui/Button_Blue", {{0.5f, 0}, {-140, 60}, {260, 100}},
                                  Call(&u, [](UpgradeChest& x) { x.BtnUpdateProcess(); })));
  Picture(u.buttonProcess->gameObject(), "Icon", "icon/Icon_CRYSTAL", {{0.5f, 0.5f}, {-60, 2}, {52, 52}}).preserveAspect = true;
  u.priceProcess = RefOf(&Label(u.buttonProcess->gameObject(), "Price", "", {{0.5f, 0.5f}, {30, 2}, {150, 60}}, 34, kWhite,
                                TextAnchor::MiddleCenter, true));
  u.buttonUpgrade = RefOf(&Button(process, "BtnUpgradeChest", "ui/Button_Green", {{0.5f, 0}, {140, 60}, {260, 100}},
                                  Call(&u, [](UpgradeChest& x) { x.BtnUpgrade(); }), "Gacha_Upgrade", 34));

  // The timed upgrade and its speed-ups.
  GameObject& timer = Element(panel, "Timer", {{0.5f, 0}, {0, 40}, {kUpgradeSize.x - 60, 240}, {0.5f, 0}});
  u.timerObject = timer.ref();
  engine::Text* timerText = nullptr;
  u.SilderTimer = RefOf(&Bar(timer, "TimerBar", {{0.5f, 1}, {0, -30}, {kUpgradeSize.x - 100, 50}}, &timerText, 24));
  u.timerText = RefOf(timerText);
  // The timer group starts hidden, so the dialog begins with the instalments.
  timer.SetActive(false);
  // The speed-up buttons have a parent of their own, so they can be hidden while the bar keeps
  // running. btnIncreaseTime refers to this whole row and not to a single button.
  GameObject& speed = Element(timer, "SpeedUp", {{0.5f, 0}, {0, 60}, {kUpgradeSize.x - 60, 100}});
  u.btnIncreaseTime = speed.ref();
  u.buttonVideo = RefOf(&Button(speed, "BtnSkipVideo", "ui/Button_Yellow", {{0.5f, 0.5f}, {-200, 0}, {190, 96}},
                                Call(&u, [](UpgradeChest& x) { x.ReducedTimeVideo(); }), "Gacha_Skip30", 28));
  // Anchor and pivot are both the top right corner, so the badge stays in that corner, 4 units in,
  // whatever the button's width. It has its own Ref so that it can be shown or hidden apart from
  // the button.
  u.IconAds = Picture(u.buttonVideo->gameObject(), "Ads", "ui/Icon_Video", {{1, 1}, {-4, -4}, {40, 40}, {1, 1}}).gameObject().ref();
  u.buttonItem = RefOf(&Button(speed, "BtnSpeedItems", "ui/Button_Blue", {{0.5f, 0.5f}, {0, 0}, {190, 96}},
                               Call(&u, [](UpgradeChest& x) { x.ReducedTimeItem(); })));
  Picture(u.buttonItem->gameObject(), "Icon", "ui/Icon_Speed", {{0.5f, 0.5f}, {-40, 2}, {50, 50}}).preserveAspect = true;
  u.SumItem = RefOf(&Label(u.buttonItem->gameObject(), "Count", "0", {{0.5f, 0.5f}, {36, 2}, {90, 60}}, 34, kWhite,
                           TextAnchor::MiddleCenter, true));
  Button(speed, "BtnBuyItems", "ui/Button_Green", {{0.5f, 0.5f}, {200, 0}, {190, 96}},
         Call(&u, [](UpgradeChest& x) { x.TargetItemSpeed(); }), "Gacha_Buy_Items", 28);

  // The highest level.
  GameObject& top = Element(panel, "HighestLevel", {{0.5f, 0.5f}, {0, 0}, {kUpgradeSize.x - 80, 300}});
  u.uiLevelUp = top.ref();
  KeyLabel(top, "Text", "Gacha_Highest_Level", {{0.5f, 1}, {0, 0}, {kUpgradeSize.x - 100, 120}, {0.5f, 1}}, 34, kInk,
           TextAnchor::MiddleCenter, true);
  u.textLevelUp = RefOf(&Label(top, "Level", "", {{0.5f, 0}, {0, 40}, {kUpgradeSize.x - 100, 80}, {0.5f, 0}}, 40, kInk,
                               TextAnchor::MiddleCenter, true));
  top.SetActive(false);

  // Built after everything else of this dialog and into the same layer, so the item window comes
  // later among the siblings and opens in front of the upgrade dialog.
  u.itemReducedTime = RefOf(&BuildItems(layer, u));
  return u;
}

// Builds the settings of automatic opening: the rarity chosen with two arrows, three tick boxes
// and the start button. The buttons read the current state from the component's model at the
// press, so nothing chosen is stored in the handlers.
void BuildAuto(GameObject& layer, GachaController& g) {
  Dialog d = BuildDialog(layer, "PopupAutoChest", "Gacha_Auto_Title", kAutoSize, "BtnCloseAuto");
  AutoChest& a = d.root->AddComponent<AutoChest>();
  a._gachaController = RefOf(&g);
  // The controller's field is a Ref to UIBase, and the helper deduces its type from the argument,
  // so the cast is what makes the types match.
  g.popupAutoChest = RefOf(static_cast<UIBase*>(&a));
  d.close->onClick.AddListener(Call(&a, [](AutoChest& x) { x.HideUi(); }));
  GameObject& panel = *d.panel;
  KeyLabel(panel, "RarityTitle", "Gacha_Auto_Rarity", {{0.5f, 1}, {0, -110}, {kAutoSize.x - 60, 44}}, 28, kInk,
           TextAnchor::MiddleCenter, true);
  GameObject& strip = Element(panel, "RarityStrip", {{0.5f, 1}, {0, -170}, {300, 60}});
  ui::AddImage(strip, "ui/Panel_Dark", engine::ImageType::Sliced).raycastTarget = false;
  a.rarityText = RefOf(&Label(strip, "Rarity", "", {{0.5f, 0.5f}, {0, 0}, {290, 56}}, 30, kWhite, TextAnchor::MiddleCenter, true));
  // Each arrow sends the rarity it wants, worked out when pressed: from 2, the left one asks for 1
  // and the right one for 3. The range is not checked here, so DropDownRarity also receives values
  // one step past the ends.
  engine::Button& less = Button(panel, "BtnRarityDown", "ui/Button_Blue", {{0.5f, 1}, {-210, -170}, {80, 70}},
                                Call(&a, [](AutoChest& x) { x.DropDownRarity(x.model.rarity - 1); }));
  Label(less.gameObject(), "Label", "<", {{0.5f, 0.5f}, {0, 2}, {70, 60}}, 40, kWhite, TextAnchor::MiddleCenter, true);
  engine::Button& more = Button(panel, "BtnRarityUp", "ui/Button_Blue", {{0.5f, 1}, {210, -170}, {80, 70}},
                                Call(&a, [](AutoChest& x) { x.DropDownRarity(x.model.rarity + 1); }));
  Label(more.gameObject(), "Label", ">", {{0.5f, 0.5f}, {0, 2}, {70, 60}}, 40, kWhite, TextAnchor::MiddleCenter, true);
  // One line for each tick box: the button's name, its caption key, the field that receives the
  // tick object and the action. The lambdas capture nothing, which is what lets them be stored as
  // plain function pointers.
  const struct {
    const char* name;
    const char* key;
    engine::Ref<GameObject>* tick;
    void (*flip)(AutoChest&);
  } rows[] = {
      {"BtnGroup1", "Gacha_Auto_Group1", &a.checkDk1, [](AutoChest& x) { x.CheckBoxDk1(!x.model.isCondition1); }},
      {"BtnGroup2", "Gacha_Auto_Group2", &a.checkDk2, [](AutoChest& x) { x.CheckBoxDk2(!x.model.isCondition2); }},
      {"BtnFast", "Gacha_Auto_Fast", &a.checkSpeed, [](AutoChest& x) { x.CheckBoxSpeed(!x.model.isSpeed); }},
  };
  for (int i = 0; i < 3; ++i) {
    const float y = -260 - 80.0f * static_cast<float>(i);
    // The function pointer is copied out because the table is a local of this function; the
    // handler keeps the copy and has no need of the table later.
    auto flip = rows[i].flip;
    engine::Button& box = Button(panel, rows[i].name, "ui/Button_Grey", {{0, 1}, {80, y}, {64, 64}},
                                 Call(&a, [flip](AutoChest& x) { flip(x); }));
    // The tick is a smaller picture inside the box, 44 in 64, so the grey border stays visible
    // around it when the option is on.
    GameObject& tick = Picture(box.gameObject(), "Tick", "ui/Button_Green", {{0.5f, 0.5f}, {0, 0}, {44, 44}},
                               engine::ImageType::Sliced).gameObject();
    *rows[i].tick = tick.ref();
    KeyLabel(panel, "Label", rows[i].key, {{0, 1}, {130, y}, {kAutoSize.x - 170, 64}, {0, 0.5f}}, 26, kInk,
             TextAnchor::MiddleLeft, true);
  }
  Button(panel, "BtnStartAuto", "ui/Button_Green", {{0.5f, 0}, {0, 50}, {300, 96}},
         Call(&a, [](AutoChest& x) { x.BtnAutoChest(); }), "Gacha_Auto_Start", 32);
}

// Builds the list of stat totals: a fixed window with a longer content inside that scrolls up and
// down. The number of rows comes from the GameStats enum, so a new stat gets its row without a
// change here.
void BuildInfo(GameObject& layer, GachaController& g) {
  Dialog d = BuildDialog(layer, "PopupInfoGacha", "Gacha_Info_Title", kInfoSize, "BtnCloseInfo");
  InfoGacha& info = d.root->AddComponent<InfoGacha>();
  g._infoGacha = RefOf(static_cast<UIBase*>(&info));
  d.close->onClick.AddListener(Call(&info, [](InfoGacha& x) { x.HideUi(); }));
  // The window leaves 30 units free at each side, and 150 in height for the title above and the
  // margin of 40 below: 560 by 850.
  const Vec2 viewSize{kInfoSize.x - 60, kInfoSize.y - 150};
  GameObject& view = Element(*d.panel, "Totals", {{0.5f, 0}, {0, 40}, viewSize, {0.5f, 0}});
  ui::AddImage(view, "ui/Panel_Dark", engine::ImageType::Sliced);
  view.AddComponent<engine::RectMask>();
  // 52 units for each stat plus 10 above and 10 below. With 20 stats, for example, the content
  // would be 1060 high and could scroll 210 units in the 850-high window.
  const float height = kInfoRow * static_cast<float>(EnumCount<GameStats>) + 20;
  GameObject& content = Element(view, "Content", {{0.5f, 1}, {0, 0}, {viewSize.x, height}, {0.5f, 1}});
  for (GameStats s : EnumValues<GameStats>()) {
    // The place comes from the stat's number, but the entry in textParameters comes from the order
    // of the loop. The two agree as long as EnumValues runs through the numbers in order from 0.
    const float y = -10 - kInfoRow * static_cast<float>(ToNumber(s));
    GameObject& row = Element(content, std::string(ToName(s)), {{0.5f, 1}, {0, y}, {viewSize.x - 20, kInfoRow - 4}, {0.5f, 1}});
    KeyLabel(row, "Name", gachalook::StatKey(s), {{0, 0.5f}, {10, 0}, {viewSize.x - 170, kInfoRow - 6}, {0, 0.5f}}, 24, kCream,
             TextAnchor::MiddleLeft);
    info.textParameters.push_back(RefOf(&Label(row, "Value", "0%", {{1, 0.5f}, {-10, 0}, {130, kInfoRow - 6}, {1, 0.5f}}, 24,
                                               kWhite, TextAnchor::MiddleRight, true)));
  }
  // Up and down only; Clamped keeps the first and last row from being dragged away from the
  // window's edges. Anchor and pivot at the content's top make the list start with its first row.
  auto& scroll = view.AddComponent<engine::ScrollRect>();
  scroll.content = RefOf(&ui::RectOf(content));
  scroll.horizontal = false;
  scroll.vertical = true;
  scroll.movementType = engine::MovementType::Clamped;
}

}  // namespace

// Builds the whole gacha tab: level bar, chest, totals, buttons, slot tiles and orbs, and then the
// four dialogs. The controller is created first because nearly every part is stored in it or calls
// it. o.dialogs is dereferenced at the end, so that layer must exist by then.
void lobbybuild::BuildGacha(LobbyScene::Objects& o) {
  GameObject& panel = AddTab(o, kGachaTab, "PanelGacha", "icon/Icon_CHEST", "UILobby_tab_gacha");
  GameObject& screen = Element(panel, "Gacha", {{0.5f, 0.5f}, {0, 0}, {720, 1048}});
  GachaController& g = screen.AddComponent<GachaController>();

  // The character level bar.
  GameObject& levelRow = Element(screen, "LevelBar", {{0.5f, 1}, {0, -50}, {680, 64}});
  LevelPlayerGacha& level = levelRow.AddComponent<LevelPlayerGacha>();
  // The bar and the controller know each other: this Ref leads to the controller, and g.levelBar
  // leads back.
  level._gachaController = RefOf(&g);
  g.levelBar = RefOf(&level);
  level.textLevel = RefOf(&Label(levelRow, "Level", "", {{0, 0.5f}, {0, 0}, {200, 56}, {0, 0.5f}}, 30, kCream,
                                 TextAnchor::MiddleLeft, true));
  engine::Text* value = nullptr;
  // Anchored on the right and centred at -230 with a width of 460, the bar ends flush with the
  // row's right edge. It leaves 680 - 460 = 220 units for the level text, which takes 200.
  level.bar = RefOf(&Bar(levelRow, "Bar", {{1, 0.5f}, {-230, 0}, {460, 46}}, &value, 24));
  level.textValue = RefOf(value);
  // An invisible point at the bar's centre. ExpFly gets it as pointEnd further down, so if the bar
  // is moved this has to move too.
  GameObject& orbEnd = Element(levelRow, "OrbEnd", {{1, 0.5f}, {-230, 0}, {10, 10}});

  // The chest, its level and upgrade, the chest count.
  GameObject& chestButton = Button(screen, "BtnChest", "ui/Pixel", {{0.5f, 1}, {0, -360}, kChestSize},
                                   Call(&g, [](GachaController& x) { x.OpenChest(); }))
                                .gameObject();
  // Alpha 0 hides the plain image but leaves it in place as the button's target for presses;
  // removing the image would take that target away.
  chestButton.GetComponent<engine::Image>()->color = engine::Color(1, 1, 1, 0);
  GameObject& chest = Picture(chestButton, "Chest", "ui/Chest_Gacha", {{0.5f, 0.5f}, {0, 0}, kChestSize}).gameObject();
  chest.GetComponent<engine::Image>()->preserveAspect = true;
  // The press is meant for the button behind, so the picture takes no raycasts itself.
  chest.GetComponent<engine::Image>()->raycastTarget = false;
  g.skelGraphic = chest.ref();
  engine::Button& upgrade = Button(screen, "BtnShowUpgrade", "ui/Button_Blue", {{0.5f, 1}, {0, -170}, {240, 76}},
                                   Call(&g, [](GachaController& x) { x.ShowUpgradeChest(); }));
  g.textLv = RefOf(&Label(upgrade.gameObject(), "Level", "Lv.1", {{0.5f, 0.5f}, {-40, 2}, {130, 60}}, 32, kWhite,
                          TextAnchor::MiddleCenter, true));
  Picture(upgrade.gameObject(), "Arrow", "ui/Icon_Up", {{0.5f, 0.5f}, {70, 2}, {44, 44}}).preserveAspect = true;
  // The dot on the upgrade button, kept as increaseRarity so that the controller can switch it.
  GameObject& hint = Dot(upgrade.gameObject());
  g.increaseRarity = hint.ref();
  GameObject& count = Element(screen, "ChestCount", {{0.5f, 1}, {0, -540}, {230, 56}});
  ui::AddImage(count, "ui/Panel_Dark", engine::ImageType::Sliced).raycastTarget = false;
  Picture(count, "Icon", "icon/Icon_CHEST", {{0, 0.5f}, {30, 0}, {48, 48}}).preserveAspect = true;
  g.numberChest = RefOf(&Label(count, "Count", "x0", {{0, 0.5f}, {60, 0}, {160, 50}, {0, 0.5f}}, 28, kWhite,
                               TextAnchor::MiddleLeft, true));

  // The equipment bonuses the factory shows too.
  const struct {
    const char* name;
    const char* icon;
    engine::Ref<engine::Text>* text;
  } totals[] = {{"TotalAttack", "ui/Stat_Attack", &g._gachaAt},
                {"TotalSpeed", "ui/Icon_Speed", &g._gachaSp},
                {"TotalHealth", "ui/Stat_Health", &g._gachaHp}};
  for (int i = 0; i < 3; ++i) {
    // Centres at -150, 0 and 150. The cells are 146 wide, which leaves 4 units between them.
    const float x = -150 + 150.0f * static_cast<float>(i);
    GameObject& cell = Element(screen, totals[i].name, {{0.5f, 1}, {x, -612}, {146, 56}});
    ui::AddImage(cell, "ui/Panel_Dark", engine::ImageType::Sliced).raycastTarget = false;
    Picture(cell, "Icon", totals[i].icon, {{0, 0.5f}, {24, 0}, {36, 36}}).preserveAspect = true;
    *totals[i].text = RefOf(&Label(cell, "Value", "", {{0, 0.5f}, {44, 0}, {98, 50}, {0, 0.5f}}, 20, kWhite,
                                   TextAnchor::MiddleLeft, true));
  }

  Button(screen, "BtnInfoGacha", "ui/Button_Blue", {{0.5f, 1}, {0, -676}, {220, 44}},
         Call(&g, [](GachaController& x) { x.ShowInfoGacha(); }), "Gacha_Info", 22);
  // Does the same as pressing the chest itself: both call OpenChest, so a rule about opening
  // belongs there and not in a handler.
  Button(screen, "BtnOpenChest", "ui/Button_Green", {{0.5f, 1}, {0, -770}, {300, 110}},
         Call(&g, [](GachaController& x) { x.OpenChest(); }), "Gacha_Open", 40);
  // No caption key here, because the text changes: the label is made empty and given to the
  // controller as autoLabel.
  engine::Button& autoButton = Button(screen, "BtnAutoChest", "ui/Button_Yellow", {{0.5f, 1}, {0, -885}, {260, 80}},
                                      Call(&g, [](GachaController& x) { x.ShowSettingsAutoChest(); }));
  g.btnAuto = RefOf(&autoButton);
  g.autoLabel = RefOf(&Label(autoButton.gameObject(), "Label", "", {{0.5f, 0.5f}, {0, 2}, {240, 70}}, 30, kInk,
                             TextAnchor::MiddleCenter, true));

  // The slot tiles, with their locks and a shared card for a tapped tile.
  GameObject& wornPanel = Element(screen, "ItemSpecs", {{0.5f, 1}, {0, -110}, kCardSize, {0.5f, 1}});
  ItemTraining& wornCard = BuildCard(wornPanel, "Card", {0, 0}, kCardSize);
  wornPanel.SetActive(false);
  for (int i = 0; i < kEquipmentSlotCount; ++i) {
    // Slot 6 starts again at row 0 on the right. Slot 8, for example, is row 2 there: x = 720 - 78
    // = 642 and y = -150 - 2 * 124 = -398.
    const bool left = i < kLeftTiles;
    const int row = left ? i : i - kLeftTiles;
    const Vec2 at{left ? kTileX : 720 - kTileX, kTileTop - kTileStep * static_cast<float>(row)};
    const std::string name = "GachaSlot" + std::to_string(i);
    // No handler yet: it needs the ItemGacha component, which can be added only once the button's
    // object exists. The listener follows below.
    engine::Button& tileButton = Button(screen, name, "ui/Rarity_Empty", {{0, 1}, at, {kTile, kTile}}, nullptr);
    GameObject& tileObject = tileButton.gameObject();
    ItemGacha& tile = tileObject.AddComponent<ItemGacha>();
    // The button's own image doubles as the rarity background, so the tile changes its frame by
    // giving that image another sprite.
    tile.bgIcon = RefOf(tileObject.GetComponent<engine::Image>());
    tile.icon = RefOf(&Picture(tileObject, "Icon", gachalook::ItemSprite(i), {{0.5f, 0.5f}, {0, 0}, {76, 76}}));
    tile.icon->preserveAspect = true;
    tile.icon->raycastTarget = false;
    tile.icon->color = engine::Color(0.55f, 0.5f, 0.62f, 0.55f);  // the outline of an empty slot
    tile.ItemSpecs = wornPanel.ref();
    tile.card = RefOf(&wornCard);
    tileButton.onClick.AddListener(Call(&tile, [](ItemGacha& x) { x.ToggleItemSpecs(); }));
    // The tile list and the lock and unlock lists below are parallel: entry i is slot i in each.
    // Every pass must push exactly once to each of them, or the locks would shift against the
    // tiles.
    g.listItemGacha.push_back(RefOf(&tile));
    // As large as the tile and created after the icon, so it darkens the whole slot while active.
    GameObject& lock = Element(tileObject, "Lock", {{0.5f, 0.5f}, {0, 0}, {kTile, kTile}});
    ui::AddImage(lock, "ui/Pixel").color = engine::Color(0.1f, 0.06f, 0.2f, 0.6f);
    Picture(lock, "Icon", "ui/Icon_Lock", {{0.5f, 0.5f}, {0, 10}, {48, 48}}).preserveAspect = true;
    g.iconLock.push_back(lock.ref());
    engine::Text& unlock = Label(lock, "Unlock", "", {{0.5f, 0}, {0, 14}, {kTile - 6, 30}}, 20, kCream,
                                 TextAnchor::MiddleCenter, true);
    // The same label is stored twice: as an object, to be shown or hidden, and as a text, to be
    // written.
    g.textUnlock.push_back(unlock.gameObject().ref());
    g.textUnlockWave.push_back(RefOf(&unlock));
    // The wave comes from the table at the top by slot number, so slot 4 gets 40. The table is
    // sized by kEquipmentSlotCount: if that grows without new entries, C++ fills the rest with 0.
    g.unlockWave.push_back(kUnlockWave[i]);
  }
  // The card was created before the tiles and would be drawn beneath them. Moving it to the end of
  // the siblings brings it in front.
  wornPanel.SetAsLastSibling();

  // The experience orbs.
  GameObject& orbs = Element(screen, "ExpFly", {{0.5f, 1}, {0, -360}, {10, 10}});
  ExpFly& fly = orbs.AddComponent<ExpFly>();
  fly.paysExperience = false;  // the sale has paid already
  fly.pointEnd = orbEnd.ref();
  // Eleven steps of 0.57 radians make 6.27, almost a full turn of 6.28, so the orbs are spread
  // evenly on an ellipse 90 units to each side and 60 up and down. Orb 0 is at (90, 0) and orb 3
  // at about (-12, 59). Another count needs another angle.
  for (int k = 0; k < 11; ++k) {
    const float angle = 0.57f * static_cast<float>(k);
    GameObject& orb = Picture(orbs, "Orb" + std::to_string(k), "ui/Orb_Exp",
                              {{0.5f, 0.5f}, {90 * std::cos(angle), 60 * std::sin(angle)}, {40, 40}})
                          .gameObject();
    orb.GetComponent<engine::Image>()->raycastTarget = false;
    // The orbs are made once and wait hidden in the expFly list, so a sale does not have to create
    // objects.
    orb.SetActive(false);
    fly.expFly.push_back(orb.ref());
  }
  fly.textExp = RefOf(&Label(orbs, "Text", "", {{0.5f, 0.5f}, {0, 120}, {200, 60}}, 44, kGold, TextAnchor::MiddleCenter, true));
  fly.textExp->gameObject().SetActive(false);
  g.expFly = RefOf(&fly);

  // The dialogs come last, since they store Refs to the finished controller. They go into the
  // common dialog layer and not into the tab, so they are not children of the gacha panel.
  // BuildUpgrade's result is not needed here because it has already entered itself in g.
  BuildOffer(*o.dialogs, g);
  BuildUpgrade(*o.dialogs, g);
  BuildAuto(*o.dialogs, g);
  BuildInfo(*o.dialogs, g);
}

// Registers two screens that can be opened by name. Registering touches no lobby object: each
// function looks up the current lobby when it is called, so this may run before the lobby exists.
void lobbybuild::RegisterGachaScreens() {
  ScreenDirectory::Register("gacha", [](engine::Runtime&, std::string& error) {
    const LobbyScene::Objects o = LobbyScene::Current();
    // The comma operator does two things in one return: it stores the message in error and then
    // yields false as the result.
    if (!o.lobby) return error = "the gacha opens over the lobby (scene 0), which is not loaded", false;
    o.lobby->BtnItem(kGachaTab);
    return true;
  });
  ScreenDirectory::Register("chest-upgrade", [](engine::Runtime&, std::string& error) {
    const LobbyScene::Objects o = LobbyScene::Current();
    // This screen needs the controller as well as the lobby, and both are checked before anything
    // is changed, so a failed call leaves the current tab open.
    GachaController* g = GachaController::Instance();
    if (!o.lobby || !g) return error = "the chest upgrade opens over the lobby (scene 0), which is not loaded", false;
    // The tab is switched first and the dialog opened second, so that the gacha is what lies
    // behind the upgrade dialog when it appears.
    o.lobby->BtnItem(kGachaTab);
    g->ShowUpgradeChest();
    return true;
  });
}

}  // namespace idlefort
