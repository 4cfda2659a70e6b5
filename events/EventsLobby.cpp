/*
 * Builds the lobby's four seasonal dialogs in code and hands out access to them. BuildLobby runs
 * one builder per dialog; each builder adds the controller to the dialog's root, creates the
 * widgets and stores handles to them in the controller's fields. Presses go the other way, through
 * lambdas that hold a handle to the controller and call one of its methods. BuildLobby then adds
 * the shortcut buttons and records the dialogs in a runtime service. CurrentLobby and the screens
 * registered by RegisterScreens read that service at the moment of use.
 */
#include "events/EventsLobby.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "core/ContinuousRotation.h"
#include "events/BackFridayController.h"
#include "events/BingoThanksGiving.h"
#include "events/PackKestruneNewYear.h"
#include "events/PackRules.h"
#include "events/ChristmasRules.h"
#include "events/EggExchange.h"
#include "events/ChristmassSpecial.h"
#include "events/EventShortcuts.h"
#include "events/ItemBingo.h"
#include "events/ThanksGivingController.h"
#include "game/ScreenDirectory.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/UIPlay.h"

namespace idlefort::events {

namespace {

using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;
namespace ui = engine::ui;
using namespace lobbyui;

// The Christmas dialog uses this size too, so a change here moves the room available to both
// layouts.
constexpr Vec2 kBingoSize{680, 1080};
constexpr float kDialogLift = 40;  // clear of the banner strip at the bottom
// A step of 106 leaves 6 between cells of 100. Five steps make the grid 530 high, so from -250 it
// ends at -780, just above the title of the line slots at -805.
constexpr float kCell = 100, kCellStep = 106, kGridTop = -250;
constexpr Vec2 kLineSlot{96, 60};
// Leaves 8 between slots of 96; a row of six spans 5 * 104 + 96 = 616 of the panel's 680.
constexpr float kLineStep = 104;
constexpr Vec2 kQuestRow{600, 84};

// Deduces the type from the pointer, so that a widget just built can be stored as a handle without
// naming its class again.
template <class T>
engine::Ref<T> RefOf(T* p) {
  return engine::Ref<T>(p);
}

// A cell or slot: frame, icon, amount, the cover (unlit) and the highlight.
ItemBingo& Item(GameObject& parent, const char* name, const Place& at, float iconSize, float fontSize) {
  GameObject& o = Element(parent, name, at);
  // The frame takes no presses, so a cell never gets in the way of what lies behind it.
  ui::AddImage(o, "ui/Frame_Card", engine::ImageType::Sliced).raycastTarget = false;
  ItemBingo& item = o.AddComponent<ItemBingo>();
  // The offset keeps the icon's top edge 4 below the frame's: for a size of 54 the centre is at
  // -54 / 2 - 4 = -31. The coin is just the starting picture, since the item holds the handle.
  item.icon = RefOf(&Picture(o, "Icon", "icon/Icon_COIN", {{0.5f, 1}, {0, -iconSize / 2 - 4}, {iconSize, iconSize}}));
  item.icon->preserveAspect = true;
  // The offset from the bottom grows with the font: at 24 the centre is 24 * 0.6 + 2 = 16.4 up in
  // a box 28 high.
  item.textValue = RefOf(&Label(o, "Value", "", {{0.5f, 0}, {0, fontSize * 0.6f + 2}, {at.size.x - 6, fontSize + 4}}, fontSize,
                                kInk, TextAnchor::MiddleCenter, true));
  // Created after the icon and the amount so that it lies over them and dims both. It starts
  // active, so a new item looks unlit until something unlocks it.
  GameObject& cover = ui::CreateElement(o, "Cover");
  ui::RectOf(cover).Stretch(3, 3, 3, 3);
  ui::AddImage(cover, "ui/Pixel").color = engine::Color(0.1f, 0.07f, 0.2f, 0.45f);
  item.lockItem = cover.ref();
  GameObject& mark = ui::CreateElement(o, "Highlight");
  // Negative insets push the highlight 6 past the frame on each side, which leaves a visible rim
  // around the cell.
  ui::RectOf(mark).Stretch(-6, -6, -6, -6);
  engine::Image& glow = ui::AddImage(mark, "ui/Button_Yellow", engine::ImageType::Sliced);
  glow.color = engine::Color(1, 1, 1, 0.55f);
  glow.raycastTarget = false;
  // Hidden from the start, unlike the cover: a new item is covered and not highlighted.
  mark.SetActive(false);
  item.selectItem = mark.ref();
  return item;
}

// Creates the card page's widgets and its two pop-ups, and fills the card's fields as it goes. The
// lists are filled by push_back, so this must run once per card and the creation order is the
// index order.
void BuildCardPage(GameObject& page, BingoThanksGiving& card) {
  engine::Ref<BingoThanksGiving> self(&card);
  // Turns a method without arguments into a press handler. It captures the handle and not the card
  // itself, so a press that arrives after the card is destroyed does nothing.
  auto call = [self](void (BingoThanksGiving::*f)()) {
    return [self, f] {
      if (BingoThanksGiving* c = self.Get()) (c->*f)();
    };
  };
  card.eggsText = RefOf(&Label(page, "Eggs", "", {{0.5f, 1}, {-125, -200}, {280, 50}}, 32, kInk, TextAnchor::MiddleLeft, true));
  Picture(page, "EggIcon", "icon/Icon_Egg", {{0.5f, 1}, {-300, -200}, {52, 52}}).preserveAspect = true;
  Picture(page, "ProgressBack", "ui/Bar_Back", {{0.5f, 1}, {150, -200}, {300, 36}}, engine::ImageType::Sliced);
  // 292 by 28 on a back of 300 by 36 leaves a rim of 4 all round. The image is of the Filled type,
  // so progress is shown by its fill amount and its size stays as set here.
  engine::Image& fill = Picture(page, "ProgressFill", "ui/Bar_Fill_Wave", {{0.5f, 1}, {150, -200}, {292, 28}},
                                engine::ImageType::Filled);
  card.sliderValueRoll = RefOf(&fill);
  card.processText = RefOf(&Label(page, "Progress", "", {{0.5f, 1}, {150, -200}, {290, 34}}, 24, kWhite,
                                  TextAnchor::MiddleCenter, true));
  GameObject& grid = Element(page, "Card", {{0.5f, 1}, {0, kGridTop}, {kCellStep * 5, kCellStep * 5}, {0.5f, 1}});
  for (int i = 0; i < 25; ++i) {
    // Cells run row by row from the top left. For i = 7 the column is 2 and the row 1, so x = (2 -
    // 2) * 106 = 0 and y = -1.5 * 106 = -159. items[i] therefore stands at row i / 5, column i %
    // 5, and changing the loop order would change which cell an index means.
    const float x = (static_cast<float>(i % 5) - 2) * kCellStep, y = -(static_cast<float>(i / 5) + 0.5f) * kCellStep;
    card.items.push_back(RefOf(&Item(grid, "Cell", {{0.5f, 1}, {x, y}, {kCell, kCell}}, 54, 24)));
  }
  KeyLabel(page, "LinesTitle", "Bingo_Lines", {{0.5f, 1}, {0, -805}, {600, 36}}, 24, kInkSoft);
  for (int k = 0; k < 12; ++k) {
    // Two rows of six, centred by the 2.5. For k = 7, x = (1 - 2.5) * 104 = -156 and y = -855 - 66
    // = -921. The division k / 6 must stay an integer one, made before the cast, or the slots
    // would slope downwards.
    const float x = (static_cast<float>(k % 6) - 2.5f) * kLineStep, y = -855 - static_cast<float>(k / 6) * 66;
    card.itemBigs.push_back(RefOf(&Item(page, "Line", {{0.5f, 1}, {x, y}, kLineSlot}, 30, 18)));
  }
  engine::Button& roll = Button(page, "BtnRoll", "ui/Button_Green", {{0.5f, 0}, {-145, 70}, {300, 96}},
                                call(&BingoThanksGiving::RollBingo), "Bingo_Roll", 28);
  card.btnRoll = RefOf(&roll);
  // Takes the very same place as the roll button and starts hidden, so that the two can be
  // swapped. The card keeps the whole object for this one, and the Button component for the roll.
  engine::Button& skip = Button(page, "BtnSkip", "ui/Button_Grey", {{0.5f, 0}, {-145, 70}, {300, 96}},
                                call(&BingoThanksGiving::Skip), "Bingo_Skip", 32);
  skip.gameObject().SetActive(false);
  card.btnSkip = skip.gameObject().ref();
  Button(page, "BtnPrize", "ui/Button_Yellow", {{0.5f, 0}, {165, 70}, {250, 96}}, call(&BingoThanksGiving::ShowBingoReward),
         "Bingo_Prize", 28);

  // The big-reward pop-up.
  GameObject& pop = Element(page, "LineReward", {{0.5f, 0.5f}, {0, 0}, {560, 420}});
  ui::AddImage(pop, "ui/Panel", engine::ImageType::Sliced);
  KeyLabel(pop, "Title", "Bingo_LineReward", {{0.5f, 1}, {0, -50}, {500, 60}}, 40, kInk, TextAnchor::MiddleCenter, true);
  GameObject& slots = Element(pop, "Slots", {{0.5f, 0.5f}, {0, 20}, {520, 130}});
  // The layout group places the slots, which is why each is created at 0, 0. Four slots of 116
  // with gaps of 12 take 500 of the 520 available; a fifth would not fit.
  auto& row = slots.AddComponent<engine::LayoutGroup>();
  row.axis = engine::LayoutAxis::Horizontal;
  row.spacing = 12;
  row.childAlignment = TextAnchor::MiddleCenter;
  for (int i = 0; i < 4; ++i) card.itemPopupReward.push_back(RefOf(&Item(slots, "Slot", {{0.5f, 0.5f}, {0, 0}, {116, 120}}, 60, 24)));
  // Item builds its slots covered. These show a reward and not a state of the card, so they are
  // unlocked once here.
  for (auto& s : card.itemPopupReward) s->UnlockItem();
  Button(pop, "BtnClaimLine", "ui/Button_Green", {{0.5f, 0}, {-126, 70}, {226, 90}}, call(&BingoThanksGiving::HideUiReward),
         "PopupReward_Claim", 34);
  engine::Button& x2 = Button(pop, "BtnClaimLineX2", "ui/Button_Blue", {{0.5f, 0}, {126, 70}, {226, 90}},
                              call(&BingoThanksGiving::HideUiRewardClaimX2), "PopupReward_ClaimX2", 28);
  // Moves the label's left edge in to 70 to make room for the video icon, which is centred at 44
  // and 52 wide and so ends at 44 + 26 = 70.
  if (GameObject* label = x2.gameObject().FindChild("Label")) ui::RectOf(*label).Stretch(70, 10, 12, 6);
  Picture(x2.gameObject(), "Video", "ui/Icon_Video", {{0, 0.5f}, {44, 2}, {52, 52}}).preserveAspect = true;
  // Hidden only when complete. The handles taken above stay good, because an inactive object still
  // exists.
  pop.SetActive(false);
  card.uiReward = pop.ref();

  // The grand-prize pop-up.
  GameObject& prize = Element(page, "GrandPrize", {{0.5f, 0.5f}, {0, 0}, {580, 640}});
  ui::AddImage(prize, "ui/Panel", engine::ImageType::Sliced);
  KeyLabel(prize, "Title", "Bingo_Prize", {{0.5f, 1}, {0, -50}, {520, 60}}, 40, kInk, TextAnchor::MiddleCenter, true);
  // A slow glow behind the tower: it turns while the prize can be claimed.
  engine::Image& glow = Picture(prize, "Glow", "ui/Circle_Soft", {{0.5f, 1}, {0, -210}, {300, 300}});
  glow.color = engine::Color::Hex(0xffd23f, 0.6f);
  glow.raycastTarget = false;
  ContinuousRotation& spin = glow.gameObject().AddComponent<ContinuousRotation>();
  // Starts still. The card gets the handle to the rotation so that it can set the speed later.
  spin.rotationSpeed = 0;
  card.rotationPrize = RefOf(&spin);
  engine::Image& tower = Picture(prize, "Tower", "tower/Skin_Tower_2_lv1", {{0.5f, 1}, {0, -210}, {220, 220}});
  tower.preserveAspect = true;
  card.prizeTower = RefOf(&tower);
  // Adds one prize column, the icon above its amount at the same x, and writes the label's handle
  // into the card field passed as text. Capturing by reference is fine here because the lambda is
  // called only inside this function and is not stored.
  auto amount = [&](const char* name, const char* icon, float x, engine::Ref<engine::Text>& text) {
    Picture(prize, name, icon, {{0.5f, 0}, {x, 250}, {70, 70}}).preserveAspect = true;
    text = RefOf(&Label(prize, "Amount", "", {{0.5f, 0}, {x, 190}, {160, 44}}, 30, kInk, TextAnchor::MiddleCenter, true));
  };
  amount("Crystal", "icon/Icon_CRYSTAL", -170, card.textPrizeCrystal);
  amount("Chest", "icon/Icon_CHEST", 0, card.textPrizeChest);
  amount("Poison", "icon/Icon_POISON", 170, card.textPrizePoison);
  // Claim and Close share one place in this pop-up, so just one of them should be active at a
  // time. Both are built active, and the card gets a handle to each object to choose between them.
  engine::Button& claimPrize = Button(prize, "BtnClaimPrize", "ui/Button_Green", {{0.5f, 0}, {0, 80}, {260, 90}},
                                      call(&BingoThanksGiving::ClaimPrize), "PopupReward_Claim", 34);
  card.btnClaimPrize = claimPrize.gameObject().ref();
  engine::Button& closePrize = Button(prize, "BtnClosePrize", "ui/Button_Red", {{0.5f, 0}, {0, 80}, {260, 90}},
                                      call(&BingoThanksGiving::HidePrize), "Bingo_Close", 34);
  card.btnClosePrize = closePrize.gameObject().ref();
  prize.SetActive(false);
  card.bingoReward = prize.ref();
}

// Lays out the quests, the egg exchange, the egg shop and the exchange's confirm pop-up, top to
// bottom on one page. Rows and buttons carry their index into the controller's methods, so index i
// must mean the same quest, exchange or pack on both sides.
void BuildQuestPage(GameObject& page, ThanksGivingController& c) {
  engine::Ref<ThanksGivingController> self(&c);
  // Binds a method and an index into a press handler. Both are captured by value because the loop
  // variable is gone by the time of a press.
  auto with = [self](void (ThanksGivingController::*f)(int), int i) {
    return [self, f, i] {
      if (ThanksGivingController* x = self.Get()) (x->*f)(i);
    };
  };
  KeyLabel(page, "QuestsTitle", "Bingo_Quests", {{0.5f, 1}, {0, -185}, {600, 44}}, 30, kInk, TextAnchor::MiddleCenter, true);
  // The height holds five rows: 5 * (84 + 8) = 460, so the list ends at -675, right above the
  // exchange title, whose box starts at -678. More rows would run into that title.
  GameObject& list = Element(page, "Quests", {{0.5f, 1}, {0, -215}, {kQuestRow.x, 5 * (kQuestRow.y + 8)}, {0.5f, 1}});
  auto& stack = list.AddComponent<engine::LayoutGroup>();
  stack.spacing = 8;
  // The controller gets the list as well as its rows. The layout group stacks the rows in child
  // order, so their order in the list decides what stands on top.
  c.listQuest = list.ref();
  for (int i = 0; i < ThanksGivingController::kQuests; ++i) {
    const size_t k = static_cast<size_t>(i);
    GameObject& row = Element(list, "Quest", {{0.5f, 1}, {0, 0}, kQuestRow});
    ui::AddImage(row, "ui/Panel_Dark", engine::ImageType::Sliced).raycastTarget = false;
    // The index picks the text: row 0 reads the key Bingo_Quest0. A new quest needs a text under
    // the next number.
    KeyLabel(row, "Name", "Bingo_Quest" + std::to_string(i), {{0, 0.5f}, {20, 12}, {380, 40}, {0, 0.5f}}, 24, kWhite,
             TextAnchor::MiddleLeft, true);
    c.textSlider[k] = RefOf(&Label(row, "Count", "", {{0, 0.5f}, {20, -20}, {200, 30}, {0, 0.5f}}, 22, kGold,
                                   TextAnchor::MiddleLeft, true));
    // One place for three widgets: the claim button, the go button and the received label are the
    // states of a row, and the controller holds all three to show the one that applies.
    const Place button{{1, 0.5f}, {-84, 0}, {150, 64}};
    c.claim[k] = RefOf(&Button(row, "BtnClaim", "ui/Button_Green", button, with(&ThanksGivingController::Claim, i), "Claim", 26));
    c.go[k] = RefOf(&Button(row, "BtnGo", "ui/Button_Blue", button, with(&ThanksGivingController::Go, i), "Bingo_Go", 26));
    c.received[k] = KeyLabel(row, "Received", "Popup_Play_Received", {{1, 0.5f}, {-84, 0}, {150, 64}}, 22, kPoison,
                             TextAnchor::MiddleCenter, true)
                        .gameObject()
                        .ref();
    c.rowQuest[k] = row.ref();
  }

  KeyLabel(page, "ExchangeTitle", "Bingo_Exchange", {{0.5f, 1}, {0, -700}, {600, 44}}, 30, kInk, TextAnchor::MiddleCenter, true);
  const char* icons[] = {"icon/Icon_CRYSTAL", "icon/Icon_COIN", "icon/Icon_POISON"};
  // These rates are just the text on the buttons, such as "1 > 750" for coins. A press passes
  // nothing but the index, so a new rate must also be set where the exchange is paid out. The
  // order must match the icons above.
  const int rates[] = {3, 750, 10};
  for (int i = 0; i < 3; ++i) {
    const size_t k = static_cast<size_t>(i);
    // Gives -205, 0 and 205; with buttons 190 wide that leaves gaps of 15. The shop below uses the
    // same columns.
    const float x = (static_cast<float>(i) - 1) * 205;
    engine::Button& b = Button(page, "BtnChage", "ui/Button_Yellow", {{0.5f, 1}, {x, -790}, {190, 110}},
                               with(&ThanksGivingController::BtnChage, i));
    Picture(b.gameObject(), "Egg", "icon/Icon_Egg", {{0.5f, 0.5f}, {-56, 14}, {44, 44}}).preserveAspect = true;
    Picture(b.gameObject(), "Icon", icons[i], {{0.5f, 0.5f}, {40, 14}, {50, 50}}).preserveAspect = true;
    Label(b.gameObject(), "Rate", "1 > " + std::to_string(rates[i]), {{0.5f, 0}, {0, 22}, {180, 34}}, 24, kInk,
          TextAnchor::MiddleCenter, true);
    c.btnChage[k] = RefOf(&b);
    // Left empty for the controller to fill. It hangs on the page and not on the button, since it
    // stands below the button's edge.
    c.textRemaining[k] = RefOf(&Label(page, "Left", "", {{0.5f, 1}, {x, -866}, {190, 32}}, 22, kInkSoft));
  }

  KeyLabel(page, "ShopTitle", "Bingo_Shop", {{0.5f, 1}, {-100, -900}, {360, 44}}, 30, kInk, TextAnchor::MiddleCenter, true);
  c.textEggsShop = RefOf(&Label(page, "Eggs", "", {{0.5f, 1}, {180, -900}, {240, 44}}, 26, kInkSoft, TextAnchor::MiddleCenter, true));
  // Shown amounts only, as with the rates: BuyEgg receives the index 0, 1 or 2 and not the number
  // of eggs printed here.
  const int packs[] = {20, 50, 100};
  for (int i = 0; i < 3; ++i) {
    const float x = (static_cast<float>(i) - 1) * 205;
    engine::Button& b = Button(page, "BtnBuyEgg", "ui/Button_Green", {{0.5f, 1}, {x, -985}, {190, 100}},
                               with(&ThanksGivingController::BuyEgg, i));
    Picture(b.gameObject(), "Egg", "icon/Icon_Egg", {{0.5f, 0.5f}, {-44, 4}, {56, 56}}).preserveAspect = true;
    Label(b.gameObject(), "Amount", "+" + std::to_string(packs[i]), {{0.5f, 0.5f}, {30, 4}, {100, 44}}, 30, kWhite,
          TextAnchor::MiddleCenter, true);
  }

  // The exchange's confirm pop-up.
  GameObject& pop = Element(page, "EggExchange", {{0.5f, 0.5f}, {0, -80}, {540, 400}});
  ui::AddImage(pop, "ui/Panel", engine::ImageType::Sliced);
  // The exchange component sits on the pop-up itself, which is hidden at the end of this function.
  // It reaches back to the quest controller through the handle set next.
  EggExchange& x = pop.AddComponent<EggExchange>();
  x.controller = self;
  KeyLabel(pop, "Title", "Bingo_Exchange", {{0.5f, 1}, {0, -50}, {480, 56}}, 34, kInk, TextAnchor::MiddleCenter, true);
  Picture(pop, "Egg", "icon/Icon_Egg", {{0.5f, 1}, {-160, -130}, {64, 64}}).preserveAspect = true;
  x.icon = RefOf(&Picture(pop, "Icon", "icon/Icon_COIN", {{0.5f, 1}, {160, -130}, {64, 64}}));
  x.icon->preserveAspect = true;
  x.textValue = RefOf(&Label(pop, "Value", "", {{0.5f, 1}, {0, -130}, {250, 50}}, 28, kInk, TextAnchor::MiddleCenter, true));
  // Keeps the amounts on a single line between the two icons, whatever their length.
  x.textValue->wrap = false;
  GameObject& bar = Element(pop, "Slider", {{0.5f, 1}, {0, -210}, {420, 40}});
  ui::AddImage(bar, "ui/Bar_Back", engine::ImageType::Sliced);
  // Built with no width and anchored at the bar's left edge; the slider is given this rectangle
  // and the handle's to move with its value.
  GameObject& fill = Element(bar, "Fill", {{0, 0.5f}, {0, 0}, {0, 28}, {0, 0.5f}});
  ui::AddImage(fill, "ui/Bar_Fill_Wave", engine::ImageType::Sliced).raycastTarget = false;
  GameObject& handle = Element(bar, "Handle", {{0, 0.5f}, {0, 0}, {44, 52}});
  ui::AddImage(handle, "ui/Button_Yellow", engine::ImageType::Sliced).raycastTarget = false;
  engine::Slider& slider = bar.AddComponent<engine::Slider>();
  slider.fillRect = RefOf(&ui::RectOf(fill));
  slider.handleRect = RefOf(&ui::RectOf(handle));
  // The slider and both buttons of the pop-up talk to the exchange component and not to the page's
  // controller, through a handle as elsewhere.
  engine::Ref<EggExchange> xref(&x);
  slider.onValueChanged.AddListener([xref](float v) {
    if (EggExchange* e = xref.Get()) e->OnSlider(v);
  });
  x.slider = RefOf(&slider);
  Button(pop, "BtnConfirmExchange", "ui/Button_Green", {{0.5f, 0}, {-120, 70}, {210, 84}}, [xref] {
    if (EggExchange* e = xref.Get()) e->ChageEgg();
  }, "Bingo_Confirm", 30);
  Button(pop, "BtnCancelExchange", "ui/Button_Red", {{0.5f, 0}, {120, 70}, {210, 84}}, [xref] {
    if (EggExchange* e = xref.Get()) e->Close();
  }, "Bingo_Close", 30);
  pop.SetActive(false);
  // The handle is stored although the pop-up is already inactive: this is the controller's way to
  // open it.
  c.eggExchange = RefOf(&x);
}

// Builds the dialog frame, the two tabs with their pages, and the rules panel. The card page has a
// component of its own, while the quest page is driven by the dialog's controller directly.
ThanksGivingController& BuildBingo(GameObject& layer, LobbyScene::Objects& o) {
  Dialog d = BuildDialog(layer, "UIBingo", "Bingo_Title", kBingoSize, "BtnCloseBingo");
  // Added to the position that BuildDialog gave the panel, so it shifts the panel and does not
  // reset it.
  ui::RectOf(*d.panel).anchoredPosition.y += kDialogLift;
  ThanksGivingController& c = d.root->AddComponent<ThanksGivingController>();
  c._bdLobby = RefOf(o.back);
  engine::Ref<ThanksGivingController> self(&c);
  d.close->onClick.AddListener([self] {
    if (ThanksGivingController* x = self.Get()) x->HideUi();
  });
  // Makes one tab button and its page: index 0 goes to x = -0.5 * 250 = -125 and index 1 to 125.
  // The outer lambda may capture by reference as it runs only here, but the press handler outlives
  // this function and so copies the handle and the index.
  auto page = [&](int index, const char* key) {
    engine::Button& tab = Button(*d.panel, index == 0 ? "BtnPageCard" : "BtnPageQuests", index == 0 ? "ui/Button_Yellow" : "ui/Button_Blue",
           {{0.5f, 1}, {(static_cast<float>(index) - 0.5f) * 250, -110}, {230, 70}}, [self, index] {
             if (ThanksGivingController* x = self.Get()) x->ShowPage(index);
           }, key, 28);
    // Keeps the tab's image, not its button, because what changes with the chosen page is the
    // look.
    c.tabLook[static_cast<size_t>(index)] = RefOf(tab.gameObject().GetComponent<engine::Image>());
    GameObject& p = ui::CreateElement(*d.panel, index == 0 ? "PageCard" : "PageQuests");
    // Each page covers the whole panel, so the positions in the page builders are measured from
    // the panel's own edges and both pages overlap.
    ui::RectOf(p).Stretch();
    return &p;
  };
  GameObject* cardPage = page(0, "Bingo_TabCard");
  GameObject* questPage = page(1, "Bingo_TabQuests");
  // Placed on the page object itself, so the card component and the page it fills live and die
  // together.
  BingoThanksGiving& card = cardPage->AddComponent<BingoThanksGiving>();
  BuildCardPage(*cardPage, card);
  BuildQuestPage(*questPage, c);
  // The rules, and the button that shows them again.
  Button(*d.panel, "BtnBingoInfo", "ui/Button_Blue", {{1, 1}, {-56, -110}, {64, 64}}, [self] {
    if (ThanksGivingController* x = self.Get()) x->ShowInfo(true);
  }, "Bingo_InfoButton", 34);
  // Created after both pages so that it covers whichever one is showing. It belongs to the panel,
  // so switching tabs does not hide it.
  GameObject& info = Element(*d.panel, "BingoInfo", {{0.5f, 0.5f}, {0, 0}, {580, 640}});
  ui::AddImage(info, "ui/Panel", engine::ImageType::Sliced);
  KeyLabel(info, "Title", "Bingo_Title", {{0.5f, 1}, {0, -56}, {520, 60}}, 36, kInk, TextAnchor::MiddleCenter, true);
  KeyLabel(info, "Rules", "Bingo_Info", {{0.5f, 1}, {0, -300}, {520, 400}}, 25, kInkSoft, TextAnchor::UpperLeft);
  Button(info, "BtnCloseInfo", "ui/Button_Green", {{0.5f, 0}, {0, 70}, {240, 84}}, [self] {
    if (ThanksGivingController* x = self.Get()) x->ShowInfo(false);
  }, "Bingo_Close", 30);
  info.SetActive(false);
  c.infoPanel = info.ref();
  // The controller reaches the card page in two ways: through its component, and through the page
  // object next to it.
  c.bingo = RefOf(&card);
  c.pageCard = cardPage->ref();
  c.pageQuests = questPage->ref();
  return c;
}

// Builds the special from top to bottom: keys held, tower progress, then two lists that share one
// area behind tabs, and the tower pop-up over it all. Texts that change are built empty and handed
// to the controller, while fixed costs and rewards are printed from the ChristmasRules tables.
ChristmassSpecial& BuildChristmas(GameObject& layer, LobbyScene::Objects& o) {
  Dialog d = BuildDialog(layer, "UIChristmas", "Christmas_Title", kBingoSize, "BtnCloseChristmas");
  ui::RectOf(*d.panel).anchoredPosition.y += kDialogLift;
  ChristmassSpecial& c = d.root->AddComponent<ChristmassSpecial>();
  c._bdLobby = RefOf(o.back);
  engine::Ref<ChristmassSpecial> self(&c);
  d.close->onClick.AddListener([self] {
    if (ChristmassSpecial* x = self.Get()) x->HideUi();
  });
  // Two binders because the controller's methods come in two shapes: this one is for those that
  // take a row or tab index, the next for those without arguments.
  auto with = [self](void (ChristmassSpecial::*f)(int), int i) {
    return [self, f, i] {
      if (ChristmassSpecial* x = self.Get()) (x->*f)(i);
    };
  };
  auto call = [self](void (ChristmassSpecial::*f)()) {
    return [self, f] {
      if (ChristmassSpecial* x = self.Get()) (x->*f)();
    };
  };
  GameObject& panel = *d.panel;
  // Keys held.
  Picture(panel, "KeyIcon", "icon/Icon_KEY", {{0.5f, 1}, {-60, -100}, {56, 56}}).preserveAspect = true;
  c.keyCollection = RefOf(&Label(panel, "Keys", "", {{0.5f, 1}, {60, -100}, {180, 50}}, 34, kInk, TextAnchor::MiddleLeft, true));
  // The reward tower and the best wave.
  GameObject& top = Element(panel, "Progress", {{0.5f, 1}, {0, -250}, {620, 230}});
  ui::AddImage(top, "ui/Panel_Dark", engine::ImageType::Sliced).raycastTarget = false;
  Picture(top, "Tower", "tower/Skin_Tower_9_lv1", {{0, 0.5f}, {110, 0}, {180, 180}}).preserveAspect = true;
  KeyLabel(top, "Goal", "Christmas_Goal", {{0, 1}, {230, -40}, {370, 40}, {0, 0.5f}}, 24, kWhite, TextAnchor::MiddleLeft, true);
  Picture(top, "BarBack", "ui/Bar_Back", {{0, 1}, {230, -90}, {360, 34}, {0, 0.5f}}, engine::ImageType::Sliced);
  // Starts 4 to the right of the back and is 8 smaller in both directions, which gives an even rim
  // of 4. Both are placed by their left edge, so a change to one x needs the same change to the
  // other.
  c.slider = RefOf(&Picture(top, "BarFill", "ui/Bar_Fill_Wave", {{0, 1}, {234, -90}, {352, 26}, {0, 0.5f}}, engine::ImageType::Filled));
  c.valueProcess = RefOf(&Label(top, "Value", "", {{0, 1}, {230, -90}, {360, 32}, {0, 0.5f}}, 22, kWhite, TextAnchor::MiddleCenter, true));
  Button(top, "BtnPlayChristmas", "ui/Button_Green", {{0, 0}, {410, 55}, {300, 76}}, call(&ChristmassSpecial::BtnLoadGamePlayNoel),
         "Christmas_Play", 30);
  // KeyLabel returns the text component, but the controller needs the object to switch the whole
  // label on, so the handle is taken from that.
  c.iconUnlock = KeyLabel(top, "Owned", "Christmas_Owned", {{0, 0.5f}, {110, -80}, {180, 30}}, 22, kPoison, TextAnchor::MiddleCenter, true)
                     .gameObject()
                     .ref();
  // Hidden until the controller shows it.
  c.iconUnlock->SetActive(false);
  // The tabs.
  const char* tabKeys[] = {"Christmas_TabQuests", "Christmas_TabExchange"};
  for (int i = 0; i < 2; ++i) {
    // The tab's index is passed to SetAniListPanel and is also its position in btnPenal and
    // listPanel, so button, image and list stay matched.
    engine::Button& b = Button(panel, i == 0 ? "BtnTabQuests" : "BtnTabExchange", i == 0 ? "ui/Button_Yellow" : "ui/Button_Blue",
                               {{0.5f, 1}, {(static_cast<float>(i) - 0.5f) * 250, -410}, {230, 66}}, with(&ChristmassSpecial::SetAniListPanel, i),
                               tabKeys[i], 28);
    c.btnPenal[static_cast<size_t>(i)] = RefOf(b.gameObject().GetComponent<engine::Image>());
    // Both lists get the same place and size, since one is shown at a time.
    GameObject& list = Element(panel, i == 0 ? "QuestPanel" : "ExchangePanel", {{0.5f, 1}, {0, -455}, {620, 540}, {0.5f, 1}});
    c.listPanel[static_cast<size_t>(i)] = list.ref();
  }
  // This relies on the loop above having filled both entries; the handle was set a moment ago, so
  // it can be followed without a check.
  GameObject& quests = *c.listPanel[0];
  auto& stack = quests.AddComponent<engine::LayoutGroup>();
  // With rows of 96 and gaps of 8, five rows take 5 * 96 + 4 * 8 = 512 of the list's 540.
  stack.spacing = 8;
  c.listQuests = quests.ref();
  for (int i = 0; i < ChristmassSpecial::kQuests; ++i) {
    const size_t k = static_cast<size_t>(i);
    GameObject& row = Element(quests, "Quest", {{0.5f, 1}, {0, 0}, {620, 96}});
    ui::AddImage(row, "ui/Panel_Dark", engine::ImageType::Sliced).raycastTarget = false;
    KeyLabel(row, "Name", "Christmas_Quest" + std::to_string(i), {{0, 0.5f}, {20, 18}, {400, 38}, {0, 0.5f}}, 24, kWhite,
             TextAnchor::MiddleLeft, true);
    Picture(row, "BarBack", "ui/Bar_Back", {{0, 0.5f}, {20, -20}, {300, 24}, {0, 0.5f}}, engine::ImageType::Sliced);
    // The same scheme as the big bar with a thinner rim: 3 further in, and 6 smaller each way. The
    // count after it has the back's place, so it is read on top of the bar.
    c.processListQuest[k] = RefOf(&Picture(row, "BarFill", "ui/Bar_Fill_Wave", {{0, 0.5f}, {23, -20}, {294, 18}, {0, 0.5f}},
                                           engine::ImageType::Filled));
    c.textSlider[k] = RefOf(&Label(row, "Count", "", {{0, 0.5f}, {20, -20}, {300, 24}, {0, 0.5f}}, 18, kWhite, TextAnchor::MiddleCenter, true));
    Picture(row, "KeyIcon", "icon/Icon_KEY", {{0, 0.5f}, {345, -18}, {36, 36}}).preserveAspect = true;
    // Read from the rules table, so the printed reward follows a change there. The table needs an
    // entry for each quest row.
    Label(row, "Keys", std::to_string(ChristmasRules::kQuestKeys[k]), {{0, 0.5f}, {368, -18}, {90, 30}, {0, 0.5f}}, 22, kGold,
          TextAnchor::MiddleLeft, true);
    // Made without a text key, because the wording changes with the quest's state. The label added
    // next takes its place and the controller writes to it.
    engine::Button& b = Button(row, "BtnClaimQuest", "ui/Button_Green", {{1, 0.5f}, {-84, 0}, {150, 64}}, with(&ChristmassSpecial::Claim, i));
    c.textQuest[k] = RefOf(&Label(b.gameObject(), "Label", "", {{0.5f, 0.5f}, {0, 2}, {140, 56}}, 24, kWhite, TextAnchor::MiddleCenter, true));
    c.claim[k] = RefOf(&b);
    c.listQuest[k] = row.ref();
  }
  GameObject& exchange = *c.listPanel[1];
  // The order ties each icon to kExchangeCost[i] and kExchangeGrant[i], and to the index that
  // BtnChageKey receives; the three must be reordered together.
  const char* icons[] = {"icon/Icon_CRYSTAL", "icon/Icon_COIN", "icon/Icon_POISON"};
  for (int i = 0; i < 3; ++i) {
    const size_t k = static_cast<size_t>(i);
    // Rows stand at -60, -190 and -320. They are 116 high, so the step of 130 leaves gaps of 14.
    // These are placed by hand, without the layout group that the quests use.
    const float y = -60 - 130 * static_cast<float>(i);
    GameObject& row = Element(exchange, "Exchange", {{0.5f, 1}, {0, y}, {620, 116}});
    ui::AddImage(row, "ui/Panel_Dark", engine::ImageType::Sliced).raycastTarget = false;
    Picture(row, "KeyIcon", "icon/Icon_KEY", {{0, 0.5f}, {50, 12}, {52, 52}}).preserveAspect = true;
    Label(row, "Cost", std::to_string(ChristmasRules::kExchangeCost[k]), {{0, 0.5f}, {80, 12}, {100, 40}, {0, 0.5f}}, 28, kGold,
          TextAnchor::MiddleLeft, true);
    Label(row, "Arrow", ">", {{0, 0.5f}, {200, 12}, {30, 40}}, 30, kWhite, TextAnchor::MiddleCenter, true);
    Picture(row, "Icon", icons[i], {{0, 0.5f}, {250, 12}, {56, 56}}).preserveAspect = true;
    Label(row, "Grant", std::to_string(ChristmasRules::kExchangeGrant[k]), {{0, 0.5f}, {282, 12}, {100, 40}, {0, 0.5f}}, 28, kWhite,
          TextAnchor::MiddleLeft, true);
    c.remening[k] = RefOf(&Label(row, "Left", "", {{0, 0.5f}, {20, -36}, {360, 30}, {0, 0.5f}}, 20, kCream,
                                 TextAnchor::MiddleLeft));
    c.btnChage[k] = RefOf(&Button(row, "BtnChageKey", "ui/Button_Yellow", {{1, 0.5f}, {-100, 0}, {170, 72}},
                                  with(&ChristmassSpecial::BtnChageKey, i), "Christmas_Exchange", 26));
  }
  // The dialog so starts on the quest list, matching the first tab's yellow button.
  exchange.SetActive(false);
  // The reward tower's pop-up.
  GameObject& big = Element(panel, "BigReward", {{0.5f, 0.5f}, {0, 0}, {560, 560}});
  ui::AddImage(big, "ui/Panel", engine::ImageType::Sliced);
  KeyLabel(big, "Title", "Christmas_TowerReady", {{0.5f, 1}, {0, -60}, {500, 70}}, 34, kInk, TextAnchor::MiddleCenter, true);
  Picture(big, "Tower", "tower/Skin_Tower_9_lv1", {{0.5f, 0.5f}, {0, 20}, {240, 240}}).preserveAspect = true;
  Button(big, "BtnClaimTower", "ui/Button_Green", {{0.5f, 0}, {0, 80}, {260, 90}}, call(&ChristmassSpecial::ClaimTower),
         "PopupReward_Claim", 34);
  big.SetActive(false);
  c.BigReward = big.ref();
  return c;
}

// Builds four pack cards and the pop-up that follows the combo pack. The controller gets a handle
// to each card and to the two gold amounts, which are left empty here for it to fill in.
BackFridayController& BuildBlackFriday(GameObject& layer, LobbyScene::Objects& o) {
  Dialog d = BuildDialog(layer, "UIBlackFriday", "BlackFriday_Title", {660, 980}, "BtnCloseBlackFriday");
  ui::RectOf(*d.panel).anchoredPosition.y += kDialogLift;
  BackFridayController& c = d.root->AddComponent<BackFridayController>();
  c._bdLobby = RefOf(o.back);
  engine::Ref<BackFridayController> self(&c);
  d.close->onClick.AddListener([self] {
    if (BackFridayController* x = self.Get()) x->HideUi();
  });
  auto call = [self](void (BackFridayController::*f)()) {
    return [self, f] {
      if (BackFridayController* x = self.Get()) (x->*f)();
    };
  };
  GameObject& panel = *d.panel;
  // The combo pack across the top; the three others below it.
  GameObject& combo = Element(panel, "ComboPack", {{0.5f, 1}, {0, -250}, {600, 300}});
  ui::AddImage(combo, "ui/Panel_Dark", engine::ImageType::Sliced).raycastTarget = false;
  KeyLabel(combo, "Name", "BlackFriday_Combo", {{0.5f, 1}, {0, -36}, {560, 44}}, 30, kGold, TextAnchor::MiddleCenter, true);
  Picture(combo, "Tower", "tower/Skin_Tower_4_lv1", {{0, 0.5f}, {120, -10}, {170, 170}}).preserveAspect = true;
  Picture(combo, "Gold", "icon/Icon_COIN", {{0, 0.5f}, {260, 20}, {64, 64}}).preserveAspect = true;
  c.textGoldComboPack = RefOf(&Label(combo, "Amount", "", {{0, 0.5f}, {300, 20}, {180, 50}, {0, 0.5f}}, 34, kWhite, TextAnchor::MiddleLeft, true));
  Button(combo, "BtnBuyCombo", "ui/Button_Green", {{1, 0}, {-130, 60}, {220, 80}}, call(&BackFridayController::BuyComboPack),
         "BlackFriday_Get", 30);
  c.transfomComboPack = combo.ref();
  // Describes one small card. The last member points at the controller's own field, so the loop
  // can store each card's handle where it belongs without a branch per pack.
  struct Card {
    const char* name;
    const char* icon;
    const char* button;
    void (BackFridayController::*buy)();
    engine::Ref<engine::GameObject>* where;
  };
  // The row order also decides the amounts in the loop below, which tests i: 0 is crystal, 1 is
  // poison, 2 is gold. Moving a row means moving those tests as well.
  const Card cards[] = {
      {"CrystalPack", "icon/Icon_CRYSTAL", "BtnBuyCrystal", &BackFridayController::BuyCrystalPack, &c.transfomCrystalPack},
      {"PoisonPack", "icon/Icon_POISON", "BtnBuyPoison", &BackFridayController::BuyPoisonPack, &c.transfomPoisonPack},
      {"GoldPack", "icon/Icon_COIN", "BtnBuyGold", &BackFridayController::BuyGoldPack, &c.transfomGoldPack},
  };
  for (int i = 0; i < 3; ++i) {
    // Cards stand at -200, 0 and 200; at 188 wide they are 12 apart.
    const float x = (static_cast<float>(i) - 1) * 200;
    GameObject& card = Element(panel, cards[i].name, {{0.5f, 1}, {x, -620}, {188, 330}});
    ui::AddImage(card, "ui/Panel_Dark", engine::ImageType::Sliced).raycastTarget = false;
    Picture(card, "Icon", cards[i].icon, {{0.5f, 1}, {0, -90}, {110, 110}}).preserveAspect = true;
    engine::Text& amount = Label(card, "Amount", "", {{0.5f, 0.5f}, {0, -20}, {180, 50}}, 32, kWhite, TextAnchor::MiddleCenter, true);
    // Crystal and poison have fixed amounts in PackRules and are printed at once. The gold label
    // stays empty and goes to the controller.
    if (i == 0) amount.text = std::to_string(PackRules::kCrystalPack);
    if (i == 1) amount.text = std::to_string(PackRules::kPoisonPack);
    if (i == 2) c.textGoldPack = RefOf(&amount);
    // The method pointer is copied into the handler, so the press does not depend on the local
    // table, which ends with this function.
    Button(card, cards[i].button, "ui/Button_Green", {{0.5f, 0}, {0, 60}, {160, 76}}, call(cards[i].buy), "BlackFriday_Get", 28);
    *cards[i].where = card.ref();
  }
  // What the combo pack held.
  GameObject& pop = Element(panel, "ComboContents", {{0.5f, 0.5f}, {0, 0}, {520, 460}});
  ui::AddImage(pop, "ui/Panel", engine::ImageType::Sliced);
  KeyLabel(pop, "Title", "BlackFriday_Contents", {{0.5f, 1}, {0, -56}, {480, 60}}, 34, kInk, TextAnchor::MiddleCenter, true);
  Picture(pop, "Tower", "tower/Skin_Tower_4_lv1", {{0.5f, 0.5f}, {-100, 20}, {170, 170}}).preserveAspect = true;
  Picture(pop, "Gold", "icon/Icon_COIN", {{0.5f, 0.5f}, {100, 20}, {110, 110}}).preserveAspect = true;
  Button(pop, "BtnHideContents", "ui/Button_Green", {{0.5f, 0}, {0, 70}, {240, 84}}, call(&BackFridayController::HidePopup), "Claim", 32);
  pop.SetActive(false);
  c.PoupItem = pop.ref();
  return c;
}

// Builds three steps that are claimed in order. Each row gets a shine, its two rewards and a claim
// button; rows two and three also get a lock. The controller holds the shine and button by step
// index, and the locks in fields of their own.
PackKestruneNewYear& BuildNewYear(GameObject& layer, LobbyScene::Objects& o) {
  Dialog d = BuildDialog(layer, "UINewYearPack", "NewYear_Title", {640, 820}, "BtnCloseNewYear");
  ui::RectOf(*d.panel).anchoredPosition.y += kDialogLift;
  PackKestruneNewYear& c = d.root->AddComponent<PackKestruneNewYear>();
  c._bdLobby = RefOf(o.back);
  engine::Ref<PackKestruneNewYear> self(&c);
  d.close->onClick.AddListener([self] {
    if (PackKestruneNewYear* x = self.Get()) x->HideUi();
  });
  struct Step {
    const char* button;
    void (PackKestruneNewYear::*claim)();
    const char* icons[2];
    // Zero means that the reward is a single thing and gets no number; the tower in the second
    // step uses this.
    int amounts[2];
  };
  const Step steps[] = {
      {"BtnPack1", &PackKestruneNewYear::Claimpack1, {"icon/Icon_COIN", "icon/Icon_TICKET"}, {PackRules::kStep1Gold, PackRules::kStep1Tickets}},
      {"BtnPack2", &PackKestruneNewYear::Claimpack2, {"tower/Skin_Tower_10_lv1", "icon/Icon_POISON"}, {0, PackRules::kStep2Poison}},
      {"BtnPack3", &PackKestruneNewYear::Claimpack3, {"icon/Icon_STONE", "icon/Icon_CRYSTAL"}, {PackRules::kStep3Stones, PackRules::kStep3Crystals}},
  };
  for (int i = 0; i < 3; ++i) {
    const size_t k = static_cast<size_t>(i);
    // Rows stand at -190, -420 and -650. With a height of 210 they leave gaps of 20, and the last
    // ends at -755 inside the panel's 820.
    GameObject& row = Element(*d.panel, "Step", {{0.5f, 1}, {0, -190 - 230 * static_cast<float>(i)}, {580, 210}});
    ui::AddImage(row, "ui/Panel_Dark", engine::ImageType::Sliced).raycastTarget = false;
    // Added after the row's background and before its texts and icons, so the glow tints the panel
    // without covering what is written on it.
    GameObject& shine = ui::CreateElement(row, "Shine");
    ui::RectOf(shine).Stretch(-6, -6, -6, -6);
    engine::Image& glow = ui::AddImage(shine, "ui/Button_Yellow", engine::ImageType::Sliced);
    glow.color = engine::Color(1, 1, 1, 0.35f);
    glow.raycastTarget = false;
    c.uishi[k] = shine.ref();
    KeyLabel(row, "Name", "NewYear_Step" + std::to_string(i + 1), {{0, 1}, {24, -34}, {400, 40}, {0, 0.5f}}, 28, kGold,
             TextAnchor::MiddleLeft, true);
    for (int j = 0; j < 2; ++j) {
      const float x = 70 + 160 * static_cast<float>(j);
      Picture(row, "Icon", steps[i].icons[j], {{0, 0.5f}, {x, -10}, {80, 80}}).preserveAspect = true;
      // Skips the label, which would otherwise print "0" under the tower.
      if (steps[i].amounts[j] > 0)
        Label(row, "Amount", std::to_string(steps[i].amounts[j]), {{0, 0.5f}, {x, -72}, {150, 36}}, 26, kWhite, TextAnchor::MiddleCenter, true);
    }
    // The claim method is copied into the capture because steps is a local array. Holding a
    // reference to it would leave the handler pointing at nothing once the dialog is built.
    engine::Button& b = Button(row, steps[i].button, "ui/Button_Green", {{1, 0.5f}, {-110, -10}, {180, 84}}, [self, claim = steps[i].claim] {
      if (PackKestruneNewYear* x = self.Get()) (x->*claim)();
    }, "Claim", 30);
    c.btnPack[k] = RefOf(&b);
    // The first step has nothing before it and so no lock. Index 1 fills lock1 and index 2 fills
    // lock2.
    if (i > 0) {
      // Over the button, letting presses through: an early press says which step comes first.
      GameObject& lock = Element(row, "Lock", {{1, 0.5f}, {-110, -10}, {180, 84}});
      engine::Image& shade = ui::AddImage(lock, "ui/Button_Grey", engine::ImageType::Sliced);
      shade.color = engine::Color(0.1f, 0.07f, 0.2f, 0.6f);
      shade.raycastTarget = false;
      engine::Image& padlock = Picture(lock, "Icon", "ui/Icon_Lock", {{0.5f, 0.5f}, {0, 0}, {56, 56}});
      padlock.preserveAspect = true;
      // The padlock needs this as much as the shade does: either of them taking the press would
      // keep it from the button beneath.
      padlock.raycastTarget = false;
      (i == 1 ? c.lock1 : c.lock2) = lock.ref();
    }
  }
  return c;
}

// The shortcuts under the play panel's own (Valentine, new year).
void BuildShortcuts(GameObject& panel, LobbyObjects& e) {
  // Sits on the panel and not on an icon, because its own CheckEvents switches the icons off and
  // on.
  EventShortcuts& s = panel.AddComponent<EventShortcuts>();
  // The handlers keep handles made from these pointers, so they go quiet once a dialog is
  // destroyed. The dialogs must already be built when this runs.
  engine::Ref<ThanksGivingController> bingo(e.bingo);
  engine::Ref<ChristmassSpecial> christmas(e.christmas);
  engine::Ref<BackFridayController> blackFriday(e.blackFriday);
  struct Entry {
    const char* name;
    const char* art;
    std::function<void()> open;
  };
  // The order must follow EventShortcuts::kEvents (Thanksgiving, Christmas, Black Friday), since
  // entry i becomes icon[i] and time[i]. A swap would show a shortcut while another event runs.
  // Those arrays hold three, so a fourth entry needs them enlarged first.
  const Entry entries[] = {
      {"IconBingo", "icon/Icon_Egg", [bingo] {
         if (ThanksGivingController* b = bingo.Get()) b->ShowUi();
       }},
      {"IconChristmas", "icon/Icon_KEY", [christmas] {
         if (ChristmassSpecial* c = christmas.Get()) c->ShowUi();
       }},
      {"IconBlackFriday", "icon/Icon_CHEST", [blackFriday] {
         if (BackFridayController* c = blackFriday.Get()) c->ShowUi();
       }},
  };
  for (size_t i = 0; i < std::size(entries); ++i) {
    // A narrow column at the right edge, beside the zone card; the time left under each.
    engine::Button& b = Button(panel, entries[i].name, "ui/Panel_Dark", {{1, 1}, {-34, -560 - 100 * static_cast<float>(i)}, {64, 64}},
                               entries[i].open);
    Picture(b.gameObject(), "Art", entries[i].art, {{0.5f, 0.5f}, {0, 2}, {50, 50}}).preserveAspect = true;
    // A child of the button, so hiding the icon hides the countdown too. It is placed by its right
    // edge because its 100 is wider than the 64 of the button: the extra width grows to the left,
    // away from the screen's edge.
    s.time[i] = RefOf(&Label(b.gameObject(), "Time", "", {{1, 0}, {0, -12}, {100, 24}, {1, 0.5f}}, 16, kWhite, TextAnchor::MiddleRight, true));
    // Starts hidden; CheckEvents decides when EventShortcuts starts.
    b.gameObject().SetActive(false);
    s.icon[i] = b.gameObject().ref();
  }
}

// The run's current lobby's seasonal screens.
struct CurrentSlot {
  engine::Ref<ThanksGivingController> bingo;
  engine::Ref<ChristmassSpecial> christmas;
  engine::Ref<BackFridayController> blackFriday;
  engine::Ref<PackKestruneNewYear> newYear;
};
// Kept with the runtime and not in a global, so the record belongs to the run that built the
// lobby.
CurrentSlot& Current() { return engine::Runtime::Get().Service<CurrentSlot>(); }

}  // namespace

// Builds the dialogs, then the buttons that open them, and last records them as current. The
// returned pointers are plain ones and hold only as long as this lobby does.
LobbyObjects BuildLobby(LobbyScene::Objects& o) {
  LobbyObjects e;
  // Without a dialog layer or a play panel nothing is built: the result has no dialogs, and the
  // current record is left as it was.
  if (!o.dialogs || !o.play) return e;
  e.bingo = &BuildBingo(*o.dialogs, o);
  e.christmas = &BuildChristmas(*o.dialogs, o);
  e.blackFriday = &BuildBlackFriday(*o.dialogs, o);
  e.newYear = &BuildNewYear(*o.dialogs, o);
  // The lobby's own new-year shortcut opens the new-year packs.
  if (GameObject* icon = o.play->iconPackKestruneRush.Get()) {
    engine::Ref<PackKestruneNewYear> newYear(e.newYear);
    engine::Button& open = Button(*icon, "BtnNewYearPack", "ui/Pixel", {{0.5f, 0.5f}, {0, 0}, {92, 92}}, [newYear] {
      if (PackKestruneNewYear* p = newYear.Get()) p->ShowUi();
    });
    // Full transparency lets the icon's own art show through; the button is there just to give a
    // press area of 92 by 92.
    if (auto* look = open.gameObject().GetComponent<engine::Image>()) look->color = engine::Color(1, 1, 1, 0);
  }
  // Must follow the four builders, as the shortcuts take their handles from e.
  BuildShortcuts(o.play->gameObject(), e);
  // Overwrites the handles of an earlier lobby, so the last one built is the one that CurrentLobby
  // returns.
  Current().bingo = engine::Ref<ThanksGivingController>(e.bingo);
  Current().christmas = engine::Ref<ChristmassSpecial>(e.christmas);
  Current().blackFriday = engine::Ref<BackFridayController>(e.blackFriday);
  Current().newYear = engine::Ref<PackKestruneNewYear>(e.newYear);
  return e;
}

// Resolves the handles afresh on each call; an entry is null if no lobby was built or its dialog
// is gone. Callers should test it and use it at once, not keep it.
LobbyObjects CurrentLobby() {
  LobbyObjects e;
  e.bingo = Current().bingo.Get();
  e.christmas = Current().christmas.Get();
  e.blackFriday = Current().blackFriday.Get();
  e.newYear = Current().newYear.Get();
  return e;
}

// Makes each dialog openable by name. The openers capture nothing and look the dialog up when
// called, so they can be registered before a lobby exists and go on working after it is rebuilt.
void RegisterScreens() {
  ScreenDirectory::Register("bingo", [](engine::Runtime&, std::string& error) {
    ThanksGivingController* bingo = CurrentLobby().bingo;
    // The comma expression stores the message in error first and then returns false, which is the
    // result for failure. The other three openers do the same.
    if (!bingo) return error = "the bingo opens over the lobby (scene 0), which is not loaded", false;
    // Opens without asking here whether the event is running; the shortcuts make that test by
    // hiding their icons.
    bingo->ShowUi();
    return true;
  });
  ScreenDirectory::Register("christmas", [](engine::Runtime&, std::string& error) {
    ChristmassSpecial* christmas = CurrentLobby().christmas;
    if (!christmas) return error = "the Christmas special opens over the lobby (scene 0), which is not loaded", false;
    christmas->ShowUi();
    return true;
  });
  ScreenDirectory::Register("blackfriday", [](engine::Runtime&, std::string& error) {
    BackFridayController* packs = CurrentLobby().blackFriday;
    if (!packs) return error = "the Black Friday packs open over the lobby (scene 0), which is not loaded", false;
    packs->ShowUi();
    return true;
  });
  ScreenDirectory::Register("newyear-pack", [](engine::Runtime&, std::string& error) {
    PackKestruneNewYear* packs = CurrentLobby().newYear;
    if (!packs) return error = "the new-year packs open over the lobby (scene 0), which is not loaded", false;
    packs->ShowUi();
    return true;
  });
}

}  // namespace idlefort::events
