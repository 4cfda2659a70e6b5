// The lobby's builder for the shop (tab 4), the daily shop, the battle pass and the ticket packs, and their screens by name.
#include <string>

#include "core/EnumNames.h"
#include "core/UIBase.h"
#include "data/ShopTables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "game/ScreenDirectory.h"
#include "lobby/BattlePassController.h"
#include "lobby/BattlePassUI.h"
#include "lobby/ItemBattlePass.h"
#include "lobby/ItemDailyShop.h"
#include "lobby/ItemShop.h"
#include "lobby/LobbyBuild.h"
#include "lobby/LobbyConst.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/PremiumPass.h"
#include "lobby/RewardOffline.h"
#include "lobby/SetupNoti.h"
#include "lobby/ShopController.h"
#include "lobby/ShopDaily.h"
#include "lobby/ShopPurchase.h"
#include "lobby/UILobby.h"
#include "lobby/UIPlay.h"

namespace idlefort {

namespace {

using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;
namespace ui = engine::ui;
using namespace lobbyui;

// --- layout (canvas units) ---
constexpr float kContentWidth = 680;
constexpr Vec2 kEntry{140, 150};  // the pass and ticket-pack entries beside the play button
constexpr float kEntryY = 128;  // the entry's centre above the tab bar
// Two cards and one gap fill the content's width exactly: 334 + 12 + 334 = 680. Changing one of
// these numbers means changing the others.
constexpr Vec2 kCard{334, 318};
constexpr float kCardGap = 12;
// Four packs with gaps of 12 fill the same 680: 4 * 161 + 3 * 12.
constexpr Vec2 kFixedPack{161, 210};
constexpr Vec2 kPassSize{680, 1080};
constexpr Vec2 kPassRow{600, 124};
constexpr Vec2 kClaim{144, 56};
constexpr Vec2 kDailySize{660, 920};
// Three slots with gaps of 14 take 616 of the daily shop's 660.
constexpr Vec2 kSlot{196, 246};
constexpr Vec2 kTicketSize{640, 820};

// Lets the compiler work out T from the pointer, so the many field assignments below need not
// spell out the type.
template <class T>
engine::Ref<T> RefOf(T* p) {
  return engine::Ref<T>(p);
}

// Icons often lie on top of buttons, so they take no taps and leave them to the button below.
engine::Image& Icon(GameObject& parent, std::string_view name, std::string_view sprite, const Place& at) {
  engine::Image& i = Picture(parent, name, sprite, at);
  i.preserveAspect = true;
  i.raycastTarget = false;
  return i;
}

// Makes a bar in two layers, a back and a fill inset by 4 on each side, and returns the fill. The
// bar is moved by setting fillAmount on that image; it starts at 0, which is empty.
engine::Image& Fill(GameObject& bar, std::string_view sprite) {
  ui::AddImage(bar, "ui/Bar_Back", engine::ImageType::Sliced).raycastTarget = false;
  GameObject& fill = ui::CreateElement(bar, "Fill");
  ui::RectOf(fill).Stretch(4, 4, 4, 4);
  engine::Image& image = ui::AddImage(fill, sprite, engine::ImageType::Filled);
  image.fillMethod = engine::FillMethod::Horizontal;
  image.fillAmount = 0;
  image.raycastTarget = false;
  return image;
}

// Gives a screen its two ways out: the link to the back handler and the close button. The function
// shares its name with the type lobbyui::Dialog, which is why the type is written in full here and
// below.
UIBase* Dialog(UIBase& dialog, LobbyScene::Objects& o, const lobbyui::Dialog& d) {
  dialog._bdLobby = RefOf(o.back);
  engine::Ref<UIBase> self(&dialog);
  d.close->onClick.AddListener([self] {
    if (UIBase* x = self.Get()) x->HideUi();
  });
  return &dialog;
}

// --- the battle pass -------------------------------------------------------------------------------------

void BuildPassRow(GameObject& content, BattlePassController& controller) {
  // Builds the pattern for one level of the ladder, which BuildPass hands to the controller as
  // `item`. Later children lie over earlier ones, so the order of creation matters here.
  GameObject& row = Element(content, "ItemBattlePass", {{0.5f, 1}, {0, 0}, kPassRow});
  ui::AddImage(row, "ui/Frame_Card", engine::ImageType::Sliced).raycastTarget = false;
  ItemBattlePass& item = row.AddComponent<ItemBattlePass>();
  item.controller = RefOf(&controller);
  // Free reward on the left, gold-track reward on the right, the level in the middle.
  auto side = [&](float x, const char* prefix, engine::Ref<engine::Image>& icon, engine::Ref<engine::Text>& value,
                  engine::Ref<engine::Button>& button, engine::Ref<engine::Text>& label, engine::Ref<GameObject>& lock,
                  engine::Ref<GameObject>& origin) {
    // dir mirrors the two sides: the icon moves 70 towards the middle and the button 36 outwards.
    // For x = -180 they land at -110 and -216, for x = 180 at 110 and 216.
    const float dir = x < 0 ? -1.0f : 1.0f;
    icon = RefOf(&Icon(row, std::string(prefix) + "Icon", "icon/Icon_COIN", {{0.5f, 0.5f}, {x - dir * 70, 8}, {64, 64}}));
    // The icon's object is stored a second time as the side's origin, in iconLeft or iconRight.
    origin = icon.Get()->gameObject().ref();
    value = RefOf(&Label(row, std::string(prefix) + "Value", "x0", {{0.5f, 0.5f}, {x - dir * 70, -40}, {110, 34}}, 26, kInk,
                         TextAnchor::MiddleCenter, true));
    engine::Button& b = Button(row, std::string("BtnClaim") + prefix, "ui/Button_Green",
                               {{0.5f, 0.5f}, {x + dir * 36, 0}, kClaim}, [] {}, "Claim", 22);
    button = RefOf(&b);
    // The caption is looked up by name; if there is no such child, the text Ref stays empty.
    if (GameObject* l = b.gameObject().FindChild("Label")) label = RefOf(l->GetComponent<engine::Text>());
    // The lock has the same centre as the claim button and is created after it, so it covers the
    // middle of the button while it is shown.
    GameObject& lockIcon = Icon(row, std::string("Lock") + prefix, "ui/Icon_Lock", {{0.5f, 0.5f}, {x + dir * 36, 0}, {52, 52}}).gameObject();
    lock = lockIcon.ref();
  };
  side(-180, "Free", item.iconFree, item.valueFree, item.btnClaimFree, item.textButtonFree, item.lockFree, item.iconLeft);
  side(180, "Gold", item.iconGold, item.valueGold, item.btnClaimGold, item.textButtonGold, item.lockGold, item.iconRight);
  item.imageCenter = RefOf(&Picture(row, "Center", "ui/Milestone_On", {{0.5f, 0.5f}, {0, 0}, {84, 84}}));
  item.imageCenter.Get()->raycastTarget = false;
  item.levelItem = RefOf(&Label(row, "Level", "1", {{0.5f, 0.5f}, {0, 0}, {76, 50}}, 32, kInk, TextAnchor::MiddleCenter, true));
  // Locked rows are dimmed; the player's level has a frame.
  GameObject& black = Element(row, "Dim", {{0.5f, 0.5f}, {0, 0}, kPassRow});
  engine::Image& dim = ui::AddImage(black, "ui/Pixel");
  dim.color = engine::Color(0.1f, 0.06f, 0.2f, 0.45f);
  // The dim layer covers the whole row, so it must not take taps, or the claim buttons under it
  // could not be pressed.
  dim.raycastTarget = false;
  item.imageBlack = black.ref();
  // The frame is 8 larger than the row both ways and so stands out by 4 on each side. It becomes
  // the first child to lie under the icons, texts and buttons.
  GameObject& frame = Element(row, "Boundary", {{0.5f, 0.5f}, {0, 0}, kPassRow + Vec2{8, 8}});
  ui::AddImage(frame, "ui/Button_Yellow", engine::ImageType::Sliced).raycastTarget = false;
  frame.SetAsFirstSibling();
  item.boundary = frame.ref();
  // The pattern is switched off so that it is not drawn inside the dialog.
  row.SetActive(false);
}

BattlePassController& BuildPass(GameObject& layer, LobbyScene::Objects& o, BattlePassUI& display) {
  // `display` sits on the entry beside the play button, not on this dialog. This function fills
  // its season, time and level-bar fields, and BuildPassEntry fills the ones on the entry, so one
  // component serves both places.
  lobbyui::Dialog d = BuildDialog(layer, "UIBattlePass", "BattlePass_Title", kPassSize, "BtnCloseBattlePass");
  BattlePassController& c = d.root->AddComponent<BattlePassController>();
  Dialog(c, o, d);
  c.battlePassUI = RefOf(&display);
  GameObject& panel = *d.panel;
  display.textSeasionPass = RefOf(&Label(panel, "Season", "", {{0.5f, 1}, {-90, -110}, {420, 44}}, 26, kInk, TextAnchor::MiddleLeft, true));
  KeyLabel(panel, "EndsIn", "BattlePass_EndsIn", {{0.5f, 1}, {-190, -152}, {220, 34}}, 24, kInkSoft, TextAnchor::MiddleLeft);
  display.textTimePass = RefOf(&Label(panel, "Time", "", {{0.5f, 1}, {40, -152}, {240, 34}}, 24, kInk, TextAnchor::MiddleLeft, true));
  // The level bar: the level worked on, the points towards the next one.
  KeyLabel(panel, "NextLevel", "BattlePass_Next", {{0.5f, 1}, {-190, -200}, {220, 34}}, 24, kInkSoft, TextAnchor::MiddleLeft);
  display.textLevelNextBattlePass =
      RefOf(&Label(panel, "NextLevelValue", "", {{0.5f, 1}, {-40, -200}, {60, 40}}, 30, kInk, TextAnchor::MiddleCenter, true));
  // The bar runs from 10 to 290 right of the centre and the level number from -70 to -10, so they
  // do not meet.
  GameObject& bar = Element(panel, "Bar", {{0.5f, 1}, {150, -204}, {280, 34}});
  display.sliderBattlePass = RefOf(&Fill(bar, "ui/Bar_Fill_Wave"));
  display.textValueSliderBattlerPass = RefOf(&Label(bar, "Value", "", {{0.5f, 0.5f}, {0, 1}, {270, 30}}, 22, kWhite));
  // The offer button: shows which pass is held; opens the offer.
  engine::Ref<BattlePassController> self(&c);
  engine::Button& buy = Button(panel, "BtnBuyPass", "ui/Button_Green", {{1, 1}, {-30, -100}, {180, 76}, {1, 1}}, [self] {
    if (BattlePassController* x = self.Get()) x->ShowPack();
  });
  c.BuyPass = buy.gameObject().ref();
  c.image = RefOf(buy.gameObject().GetComponent<engine::Image>());
  c.text = RefOf(&Label(buy.gameObject(), "Text", "", {{0.5f, 0.5f}, {0, 2}, {156, 80}}, 24, kWhite, TextAnchor::MiddleCenter, true));
  // The two tracks' headings.
  KeyLabel(panel, "FreeTrack", "BattlePass_Free", {{0.5f, 1}, {-190, -250}, {240, 36}}, 26, kInk, TextAnchor::MiddleCenter, true);
  KeyLabel(panel, "GoldTrack", "BattlePass_Gold", {{0.5f, 1}, {190, -250}, {240, 36}}, 26, engine::Color::Hex(0xc27a00),
           TextAnchor::MiddleCenter, true);
  // The ladder.
  GameObject& view = Element(panel, "Ladder", {{0.5f, 0}, {0, 30}, {kPassRow.x + 20, kPassSize.y - 310}, {0.5f, 0}});
  // The view is 770 high and starts 30 above the panel's bottom, so its top lies 280 below the
  // panel's top, just under the headings, which end at 268. The mask cuts off the rows outside it.
  view.AddComponent<engine::RectMask>();
  // Anchor and pivot are at the top, so the list grows downwards; the height of 100 only holds
  // until fitContent sizes it to its rows.
  GameObject& content = Element(view, "Content", {{0.5f, 1}, {0, 0}, {kPassRow.x, 100}, {0.5f, 1}});
  auto& layout = content.AddComponent<engine::LayoutGroup>();
  layout.spacing = 10;
  layout.padding = {10, 10, 10, 10};
  layout.childAlignment = TextAnchor::UpperCenter;
  layout.fitContent = true;
  auto& scroll = view.AddComponent<engine::ScrollRect>();
  scroll.content = RefOf(&ui::RectOf(content));
  scroll.movementType = engine::MovementType::Clamped;
  c.scroll = RefOf(&scroll);
  c.parentItem = content.ref();
  // The row template lives outside the list.
  GameObject& templates = Element(panel, "Templates", {{0.5f, 0.5f}, {0, 0}, {0, 0}});
  // Under a holder of its own the pattern is not a child of the layout group, so it takes up no
  // place in the ladder.
  BuildPassRow(templates, c);
  // The holder is new and BuildPassRow adds one child to it, so front() is the row.
  c.item = templates.children().front()->ref();

  // The pass offer pop-up.
  GameObject& pack = Element(panel, "PackPass", {{0.5f, 0.5f}, {0, 0}, kPassSize});
  // The dark layer is as large as the dialog and is made after the ladder, so it lies over
  // everything built so far.
  ui::AddImage(pack, "ui/Pixel").color = engine::Color(0.05f, 0.03f, 0.12f, 0.6f);
  GameObject& box = Element(pack, "Box", {{0.5f, 0.5f}, {0, 0}, {600, 550}});
  ui::AddImage(box, "ui/Panel", engine::ImageType::Sliced);
  KeyLabel(box, "Title", "BuyPass", {{0.5f, 1}, {0, -50}, {480, 56}}, 36, kInk, TextAnchor::MiddleCenter, true);
  // The close button hides a plain object and not a UIBase, so it captures a Ref to that object.
  engine::Ref<GameObject> packRef = pack.ref();
  engine::Button& closePack = Button(box, "BtnClosePack", "ui/Button_Red", {{1, 1}, {-8, -8}, {70, 70}, {1, 1}}, [packRef] {
    if (GameObject* p = packRef.Get()) p->SetActive(false);
  });
  Icon(closePack.gameObject(), "Icon", "ui/Icon_Close", {{0.5f, 0.5f}, {0, 2}, {44, 44}});
  // Makes one offer card and returns its buy button. `key` gives the card's name and title, `id`
  // names the button and looks up the price, and `buyFn` is the controller method that a tap runs.
  auto offer = [&](float y, const char* key, const char* detail, const char* id, void (BattlePassController::*buyFn)()) {
    GameObject& card = Element(box, key, {{0.5f, 1}, {0, y}, {540, 200}, {0.5f, 1}});
    ui::AddImage(card, "ui/Frame_Card", engine::ImageType::Sliced).raycastTarget = false;
    KeyLabel(card, "Name", key, {{0, 1}, {24, -36}, {300, 44}, {0, 0.5f}}, 32, kInk, TextAnchor::MiddleLeft, true);
    KeyLabel(card, "Detail", detail, {{0, 1}, {24, -120}, {320, 110}, {0, 0.5f}}, 22, kInkSoft, TextAnchor::UpperLeft);
    engine::Button& b = Button(card, std::string("Btn") + id, "ui/Button_Green", {{1, 0.5f}, {-20, 0}, {170, 84}, {1, 0.5f}},
                               [self, buyFn] {
                                 // buyFn points to a member function, so it needs a controller to
                                 // be called on; with an empty Ref the tap does nothing.
                                 if (BattlePassController* x = self.Get()) (x->*buyFn)();
                               });
    Label(b.gameObject(), "Price", ShopPurchase::PriceText(id), {{0.5f, 0.5f}, {0, 2}, {150, 60}}, 30, kWhite,
          TextAnchor::MiddleCenter, true);
    return RefOf(&b);
  };
  // The cards are 200 high and start 100 and 320 below the top of the box, so they end at 300 and
  // 520 of its 550.
  c.goldPack = offer(-100, "GoldPass", "BattlePass_GoldDetail", "GoldPass", &BattlePassController::BuyGoldPack);
  c.premiumPack = offer(-320, "PremiumPass", "BattlePass_PremiumDetail", "PremiumPass", &BattlePassController::BuyPremiumPack);
  pack.SetActive(false);
  c.PackPass = pack.ref();
  return c;
}

// The pass entry beside the play button, with its level bar, countdown and dot.
void BuildPassEntry(GameObject& play, LobbyScene::Objects& o, GameObject& layer) {
  GameObject& holder = Element(play, "BattlePass", {{1, 0}, {-80, kEntryY}, kEntry});
  // The component is created before the pass screen because BuildPass writes into it. It sits on
  // the holder, with the button as a child.
  BattlePassUI& display = holder.AddComponent<BattlePassUI>();
  BattlePassController& screen = BuildPass(layer, o, display);
  engine::Ref<BattlePassController> target(&screen);
  engine::Button& b = Button(holder, "BtnBattlePass", "ui/Panel_Dark", {{0.5f, 0.5f}, {0, 0}, kEntry}, [target] {
    if (BattlePassController* c = target.Get()) c->ShowUi();
  });
  GameObject& e = b.gameObject();
  display.iconBattlePass = e.ref();
  Icon(e, "Icon", "ui/Icon_Pass", {{0.5f, 1}, {-30, -40}, {60, 60}});
  display.textLevelNextUiPlay = RefOf(&Label(e, "Level", "", {{0.5f, 1}, {34, -40}, {60, 44}}, 32, kGold, TextAnchor::MiddleCenter, true));
  GameObject& bar = Element(e, "Bar", {{0.5f, 1}, {0, -86}, {120, 22}});
  display.sliderUiPlay = RefOf(&Fill(bar, "ui/Bar_Fill_Wave"));
  display.textValueSliderPlay = RefOf(&Label(e, "Value", "", {{0.5f, 1}, {0, -86}, {120, 22}}, 16, kWhite, TextAnchor::MiddleCenter, true));
  display.textTime = RefOf(&Label(e, "Time", "", {{0.5f, 0}, {0, 22}, {132, 28}}, 18, kCream, TextAnchor::MiddleCenter, true));
  // One dot is held in two places: the display and the lobby's SetupNoti refer to the same object,
  // so either can switch it. o.noti must therefore be set before the shop is built.
  display.noti = Dot(e, {-8, -8}).ref();
  o.noti->battlePass = display.noti;
}

// --- the ticket packs --------------------------------------------------------------------------------------

PremiumPass& BuildTicketPacks(GameObject& layer, LobbyScene::Objects& o) {
  lobbyui::Dialog d = BuildDialog(layer, "UITicketsPack", "PremiumPass_Title", kTicketSize, "BtnCloseTicketsPack");
  PremiumPass& p = d.root->AddComponent<PremiumPass>();
  Dialog(p, o, d);
  // Takes o.offline as it stands, so it must be filled in before the shop is built.
  p.rewardOffline = RefOf(o.offline);
  engine::Ref<PremiumPass> self(&p);
  // Builds one of the two cards; `vip` decides both what the button buys and which set of
  // PremiumPass fields receives the widgets.
  auto pack = [&](float y, const char* key, const char* detail, const char* id, bool vip) {
    GameObject& card = Element(*d.panel, key, {{0.5f, 1}, {0, y}, {kTicketSize.x - 60, 300}, {0.5f, 1}});
    ui::AddImage(card, "ui/Frame_Card", engine::ImageType::Sliced).raycastTarget = false;
    Icon(card, "Icon", "icon/Icon_TICKET", {{0, 1}, {70, -70}, {100, 100}});
    KeyLabel(card, "Name", key, {{0, 1}, {140, -46}, {400, 48}, {0, 0.5f}}, 32, kInk, TextAnchor::MiddleLeft, true);
    KeyLabel(card, "Detail", detail, {{0, 1}, {140, -82}, {400, 130}, {0, 1}}, 22, kInkSoft, TextAnchor::UpperLeft);
    engine::Button& b = Button(card, std::string("Btn") + id, "ui/Button_Green", {{1, 0}, {-20, 20}, {190, 80}, {1, 0}}, [self, vip] {
      // The if guards the whole conditional expression, so with an empty Ref neither pack is
      // bought.
      if (PremiumPass* x = self.Get()) vip ? x->BuyVipTicket() : x->BuyTicket();
    });
    Label(b.gameObject(), "Price", ShopPurchase::PriceText(id), {{0.5f, 0.5f}, {0, 2}, {170, 60}}, 30, kWhite,
          TextAnchor::MiddleCenter, true);
    // The timer takes 24 to 354 of the card's 580 and the buy button 370 to 560, so both can be
    // shown side by side.
    GameObject& timer = Element(card, "Timer", {{0, 0}, {24, 20}, {330, 80}, {0, 0}});
    KeyLabel(timer, "Running", "PremiumPass_Running", {{0, 1}, {0, -16}, {330, 32}, {0, 0.5f}}, 22, kInkSoft, TextAnchor::MiddleLeft);
    engine::Text& text = Label(timer, "Time", "", {{0, 0}, {0, 20}, {330, 36}, {0, 0.5f}}, 28, kInk, TextAnchor::MiddleLeft, true);
    if (vip) {
      p.btnTicketVip = RefOf(&b);
      p.timeTicketVip = timer.ref();
      p.textTimerTicketVip = RefOf(&text);
    } else {
      p.btnTicket = RefOf(&b);
      p.timeTicket = timer.ref();
      p.textTimerTicket = RefOf(&text);
    }
    // The timer starts hidden, and PremiumPass holds its object so that it can be switched on.
    timer.SetActive(false);
  };
  // Cards 300 high that start at 120 and 440 leave a gap of 20 and end at 740 of the dialog's 820.
  pack(-120, "PremiumPass_Regular", "PremiumPass_RegularDetail", "TicketPack", false);
  pack(-440, "PremiumPass_Vip", "PremiumPass_VipDetail", "TicketVipPack", true);
  return p;
}

// --- the daily shop ----------------------------------------------------------------------------------------

ShopDaily& BuildDailyShop(GameObject& layer, LobbyScene::Objects& o) {
  lobbyui::Dialog d = BuildDialog(layer, "UIDailyShop", "DailyShop_Title", kDailySize, "BtnCloseDailyShop");
  ShopDaily& shop = d.root->AddComponent<ShopDaily>();
  Dialog(shop, o, d);
  KeyLabel(*d.panel, "Note", "DailyShop_Note", {{0.5f, 1}, {0, -110}, {kDailySize.x - 80, 40}}, 24, kInkSoft);
  engine::Ref<ShopDaily> self(&shop);
  for (int i = 0; i < kDailyShopSlots; ++i) {
    // Three slots stand in a row, numbered from the left. Slot 4 gives column 4 % 3 = 1 and row 4
    // / 3 = 1, so x = 0 and y = -150 - 260 = -410.
    const float x = (static_cast<float>(i % 3) - 1) * (kSlot.x + 14);
    const float y = -150 - static_cast<float>(i / 3) * (kSlot.y + 14);
    // The whole slot is the button, and it gives its number to BtnBuy. In this loop the same
    // number is the item's place in shop.items, because the items are appended in order.
    engine::Button& b = Button(*d.panel, "Slot" + std::to_string(i), "ui/Frame_Card", {{0.5f, 1}, {x, y}, kSlot, {0.5f, 1}}, [self, i] {
      if (ShopDaily* s = self.Get()) s->BtnBuy(i);
    });
    GameObject& slot = b.gameObject();
    ItemDailyShop& item = slot.AddComponent<ItemDailyShop>();
    item.shopDaily = self;
    item.btn = RefOf(&b);
    item.icon = RefOf(&Icon(slot, "Icon", "icon/Icon_COIN", {{0.5f, 1}, {0, -66}, {88, 88}}));
    item.value = RefOf(&Label(slot, "Value", "", {{0.5f, 1}, {0, -132}, {kSlot.x - 16, 36}}, 28, kInk, TextAnchor::MiddleCenter, true));
    item.soLuong = RefOf(&Label(slot, "Takes", "", {{0.5f, 1}, {0, -166}, {kSlot.x - 16, 28}}, 22, kInkSoft));
    GameObject& tag = Element(slot, "Tag", {{0.5f, 0}, {0, 34}, {kSlot.x - 30, 50}});
    ui::AddImage(tag, i == 0 ? "ui/Button_Yellow" : "ui/Button_Green", engine::ImageType::Sliced).raycastTarget = false;
    item.iap = RefOf(&Label(tag, "Label", "", {{0.5f, 0.5f}, {0, 2}, {kSlot.x - 40, 44}}, 24, kWhite, TextAnchor::MiddleCenter, true));
    // The video mark has the size of the tag and is created after the tag's label, so it hides the
    // label while it is on.
    GameObject& ads = Element(tag, "Ads", {{0.5f, 0.5f}, {0, 0}, {kSlot.x - 30, 50}});
    ui::AddImage(ads, "ui/Button_Blue", engine::ImageType::Sliced).raycastTarget = false;
    Icon(ads, "Video", "ui/Icon_Video", {{0.5f, 0.5f}, {0, 0}, {44, 40}});
    item.ads = ads.ref();
    shop.items.emplace_back(&item);
  }
  return shop;
}

// --- the shop tab ------------------------------------------------------------------------------------------

void BuildCard(GameObject& content, const ShopCardDef& def, Vec2 at, ShopController& shop, LobbyScene::Objects& o) {
  GameObject& card = Element(content, def.id, {{0.5f, 1}, at, kCard, {0.5f, 1}});
  // A price of 0 or less marks a free card: it gets the other frame, a yellow button and, at the
  // end, a notice dot.
  ui::AddImage(card, def.price > 0 ? "ui/Frame_Card" : "ui/Panel", engine::ImageType::Sliced).raycastTarget = false;
  ItemShop& item = card.AddComponent<ItemShop>();
  item.def = def;
  shop.items.emplace_back(&item);
  // The glow reaches past the card's edges and starts switched off; item.shine is the handle for
  // lighting it.
  GameObject& shine = Element(card, "Shine", {{0.5f, 0.5f}, {0, 20}, kCard + Vec2{20, 20}});
  engine::Image& glow = ui::AddImage(shine, "ui/Circle_Soft");
  glow.color = engine::Color::Hex(0xfff2a0);
  glow.raycastTarget = false;
  shine.SetActive(false);
  item.shine = shine.ref();
  item.titleItem = KeyLabel(card, "Title", def.titleKey, {{0.5f, 1}, {0, -34}, {kCard.x - 24, 44}}, 26, kInk, TextAnchor::MiddleCenter, true)
                       .gameObject()
                       .ref();
  // The contents, one line each.
  struct Line {
    int amount;
    const char* icon;
    // Points at the item's field that receives the label. A line with no amount is skipped and
    // leaves its field as it was.
    engine::Ref<engine::Text>* text;
  };
  const Line lines[] = {{def.crystal, "icon/Icon_CRYSTAL", &item.crystalText},
                        {def.chest, "icon/Icon_CHEST", &item.chestText},
                        {def.speedTime, "ui/Icon_Hourglass", &item.speedTimeText},
                        {def.gold, "icon/Icon_COIN", &item.goldText}};
  float y = -88;
  int shown = 0;
  // The lines are counted first, because their number sets the spacing and size of all of them.
  for (const Line& l : lines) {
    if (l.amount <= 0) continue;
    ++shown;
  }
  // Up to two lines stand 64 apart with icons of 60; three or more stand 42 apart with icons of
  // 40. Four lines then lie at -88, -130, -172 and -214.
  const float step = shown > 2 ? 42 : 64;
  const float iconSize = shown > 2 ? 40 : 60;
  for (const Line& l : lines) {
    if (l.amount <= 0) continue;
    Icon(card, "Icon", l.icon, {{0.5f, 1}, {-50, y}, {iconSize, iconSize}});
    *l.text = RefOf(&Label(card, "Amount", "", {{0.5f, 1}, {40, y}, {130, iconSize}}, shown > 2 ? 26 : 32, kInk, TextAnchor::MiddleLeft, true));
    // Going through string_view compares the text; two char pointers would be compared by address.
    if (l.icon == std::string_view("icon/Icon_COIN"))
      KeyLabel(card, "GoldNote", "Shop_GoldMultiplier", {{0.5f, 1}, {110, y}, {90, iconSize}}, 18, kInkSoft, TextAnchor::MiddleLeft);
    y -= step;
  }
  if (def.isAds) {
    // The picture spans 80 to 200 from the card's top, so the detail line, 40 high around 222,
    // starts just below it.
    Icon(card, "Icon", "ui/Icon_NoAds", {{0.5f, 1}, {0, -140}, {120, 120}});
    KeyLabel(card, "Detail", "Shop_NoAdsDetail", {{0.5f, 1}, {0, -222}, {kCard.x - 30, 40}}, 20, kInkSoft);
  }
  engine::Ref<ItemShop> self(&item);
  engine::Button& b = Button(card, "BtnBuy" + std::string(def.id), def.price > 0 ? "ui/Button_Green" : "ui/Button_Yellow",
                             {{0.5f, 0}, {0, 50}, {kCard.x - 80, 70}}, [self] {
                               if (ItemShop* x = self.Get()) x->BtnBuy();
                             });
  item.btnClaim = RefOf(&b);
  item.priceText = RefOf(&Label(b.gameObject(), "Price", "", {{0.5f, 0.5f}, {0, 2}, {kCard.x - 100, 60}}, 28, kWhite,
                                TextAnchor::MiddleCenter, true));
  if (def.price <= 0) {
    GameObject& dot = Dot(card, {-6, -6});
    // The dot is listed with the item, so the item can reach it later.
    item.listNoti.push_back(dot.ref());
  }
  (void)o;
}

void BuildShopTab(LobbyScene::Objects& o, ShopDaily& daily, PremiumPass& tickets) {
  // The tab is added first, because the dot below hangs on the icon of its button, found by the
  // names that AddTab gives.
  GameObject& panel = lobbybuild::AddTab(o, LobbyConst::kShopTab, "PanelShop", "ui/Icon_Shop", "UILobby_tab_shop");
  // The free bundle's dot on the tab button (the card shows its own).
  if (GameObject* icon = o.tabBar->FindChild("BtnTab" + std::to_string(LobbyConst::kShopTab) + "/Icon"))
    o.noti->freeBundle = Dot(*icon, {16, 12}).ref();
  ShopController& shop = panel.AddComponent<ShopController>();
  GameObject& view = Element(panel, "Scroll", {{0.5f, 0.5f}, {0, 0}, {kContentWidth, 100}});
  // Stretch replaces the size given above: the view fills the panel, less 6 at the top and at the
  // bottom.
  ui::RectOf(view).Stretch(0, 6, 0, 6);
  view.AddComponent<engine::RectMask>();
  GameObject& content = Element(view, "Content", {{0.5f, 1}, {0, 0}, {kContentWidth, 100}, {0.5f, 1}});
  auto& scroll = view.AddComponent<engine::ScrollRect>();
  scroll.content = RefOf(&ui::RectOf(content));
  scroll.movementType = engine::MovementType::Clamped;
  shop.scroll = RefOf(&scroll);
  shop.view = view.ref();
  shop.target = RefOf(&ui::RectOf(content));

  // The daily shop and the ticket packs.
  engine::Ref<ShopDaily> dailyRef(&daily);
  engine::Ref<PremiumPass> ticketRef(&tickets);
  // y is the top of the next block, counted down from the content's top. Each block lowers it by
  // its height and a gap: the two entries take it from -10 to -132 and the trial to -274. A new
  // block must lower it too, since it also gives the content's height at the end.
  float y = -10;
  // Both entries share one row, so y is lowered once after the two calls and not in this helper.
  auto entry = [&](float x, const char* name, const char* icon, const char* key, std::function<void()> open) {
    engine::Button& b = Button(content, name, "ui/Button_Blue", {{0.5f, 1}, {x, y}, {kCard.x, 110}, {0.5f, 1}}, std::move(open));
    Icon(b.gameObject(), "Icon", icon, {{0, 0.5f}, {56, 0}, {76, 76}});
    KeyLabel(b.gameObject(), "Text", key, {{0, 0.5f}, {104, 2}, {kCard.x - 116, 90}, {0, 0.5f}}, 28, kWhite, TextAnchor::MiddleLeft, true);
  };
  // The two x values are -173 and 173, half a card and half a gap on either side of the middle.
  entry(-(kCard.x + kCardGap) / 2, "BtnDailyShop", "icon/Icon_CHEST", "DailyShop_Title", [dailyRef] {
    if (ShopDaily* s = dailyRef.Get()) s->ShowUi();
  });
  entry((kCard.x + kCardGap) / 2, "BtnTicketsPack", "icon/Icon_TICKET", "PremiumPass_Title", [ticketRef] {
    if (PremiumPass* p = ticketRef.Get()) p->ShowUi();
  });
  y -= 110 + kCardGap;

  // The gold-multiplier trial.
  engine::Ref<ShopController> self(&shop);
  GameObject& demo = Element(content, "PackDemo", {{0.5f, 1}, {0, y}, {kContentWidth, 130}, {0.5f, 1}});
  ui::AddImage(demo, "ui/Frame_Card", engine::ImageType::Sliced).raycastTarget = false;
  Icon(demo, "Icon", "icon/Icon_COIN", {{0, 0.5f}, {64, 0}, {84, 84}});
  KeyLabel(demo, "Title", "Shop_DemoTitle", {{0, 1}, {120, -38}, {320, 44}, {0, 0.5f}}, 28, kInk, TextAnchor::MiddleLeft, true);
  KeyLabel(demo, "Detail", "Shop_DemoDetail", {{0, 0}, {120, 36}, {320, 44}, {0, 0.5f}}, 22, kInkSoft, TextAnchor::MiddleLeft);
  engine::Button& video = Button(demo, "BtnPackDemo", "ui/Button_Blue", {{1, 0.5f}, {-20, 0}, {190, 80}, {1, 0.5f}}, [self] {
    if (ShopController* s = self.Get()) s->BtnStartPackDemo();
  });
  Icon(video.gameObject(), "Video", "ui/Icon_Video", {{0.5f, 0.5f}, {0, 0}, {56, 50}});
  shop.packDemo = demo.ref();
  // The time label lies in the middle of the trial strip: it starts 40 below the strip's top and
  // is 50 high, in a height of 130. It starts hidden, so the strip is what shows at first.
  shop.timePackDemo = RefOf(&Label(content, "TimePackDemo", "", {{0.5f, 1}, {0, y - 40}, {kContentWidth, 50}, {0.5f, 1}}, 30, kGold,
                                   TextAnchor::MiddleCenter, true));
  shop.timePackDemo.Get()->gameObject().SetActive(false);
  y -= 130 + kCardGap;

  // The cards, two a row.
  for (size_t i = 0; i < kShopCards.size(); ++i) {
    const float x = (i % 2 == 0 ? -1.0f : 1.0f) * (kCard.x + kCardGap) / 2;
    BuildCard(content, kShopCards[i], {x, y}, shop, o);
    // BuildCard appends its card to the content, so the card is the last child here, but only
    // until something else is added.
    if (kShopCards[i].id == kSpeedTimeCard) shop.speedCard = content.children().back()->ref();
    // A row ends after its right-hand card or after the last card. With five cards y would move
    // after cards 1, 3 and 4, so a single card at the end still gets a full row.
    if (i % 2 == 1 || i + 1 == kShopCards.size()) y -= kCard.y + kCardGap;
  }

  // The fixed packs.
  KeyLabel(content, "PacksTitle", "Shop_Packs", {{0.5f, 1}, {0, y - 10}, {kContentWidth, 44}, {0.5f, 1}}, 30, kCream,
           TextAnchor::MiddleCenter, true);
  y -= 60;
  // The pack's place in kFixedPacks decides which field gets its amount: textTicket first, then
  // the three stone texts. The table must not have more entries than this list.
  engine::Ref<engine::Text>* labels[] = {&shop.textTicket, &shop.textStone1, &shop.textStone2, &shop.textStone3};
  for (int i = 0; i < static_cast<int>(kFixedPacks.size()); ++i) {
    const FixedPackDef& def = kFixedPacks[static_cast<size_t>(i)];
    // The centres lie 173 apart around the middle: -259.5, -86.5, 86.5 and 259.5.
    const float x = (static_cast<float>(i) - 1.5f) * (kFixedPack.x + 12);
    GameObject& card = Element(content, "NewPack" + std::to_string(i), {{0.5f, 1}, {x, y}, kFixedPack, {0.5f, 1}});
    // Near the frame's own size, drawn whole (its slices would meet in the middle).
    ui::AddImage(card, "ui/Frame_Card").raycastTarget = false;
    // The sprite name is made from the enum name of the pack's type, so a new type needs a picture
    // named to match.
    Icon(card, "Icon", "icon/Icon_" + std::string(ToName(def.type)), {{0.5f, 1}, {0, -56}, {76, 76}});
    *labels[i] = RefOf(&Label(card, "Amount", "x" + std::to_string(def.amount), {{0.5f, 1}, {0, -116}, {kFixedPack.x - 10, 34}}, 26,
                              kInk, TextAnchor::MiddleCenter, true));
    engine::Button& b = Button(card, "BtnBuy", "ui/Button_Green", {{0.5f, 0}, {0, 36}, {kFixedPack.x - 20, 58}}, [self, i] {
      if (ShopController* s = self.Get()) s->BuyNewPack(i);
    });
    // The price is looked up under NewPack and the index, the same index that the button gives to
    // BuyNewPack.
    Label(b.gameObject(), "Price", ShopPurchase::PriceText("NewPack" + std::to_string(i)), {{0.5f, 0.5f}, {0, 2}, {kFixedPack.x - 30, 50}},
          24, kWhite, TextAnchor::MiddleCenter, true);
    // The list holds the whole card, not just its button.
    shop.packButtons.push_back(card.ref());
  }
  y -= kFixedPack.y + 30;
  // This content has no layout group, so its height is set by hand. y is negative by now, and -y
  // is the distance from the top to 30 below the packs.
  ui::RectOf(content).sizeDelta = {kContentWidth, -y};
}

}  // namespace

void lobbybuild::BuildShop(LobbyScene::Objects& o) {
  GameObject& layer = *o.dialogs;
  // The two dialogs are built before the tab, because the tab's entry buttons need them as
  // targets.
  ShopDaily& daily = BuildDailyShop(layer, o);
  PremiumPass& tickets = BuildTicketPacks(layer, o);
  BuildShopTab(o, daily, tickets);
  // The battle pass screen is built together with its entry, so without a play panel the lobby has
  // neither, and opening "pass" reports that.
  if (o.play) BuildPassEntry(o.play->gameObject(), o, layer);
}

void lobbybuild::RegisterShopScreens() {
  // Puts the same lobby check in front of each opener. The stored handler keeps `what` as a bare
  // pointer, so it must be text that lives as long as the handler, such as the literals used here.
  auto open = [](const char* name, const char* what, auto find) {
    ScreenDirectory::Register(name, [what, find](engine::Runtime& rt, std::string& error) {
      // The lobby is looked up when a screen is opened, so the names can be registered before
      // there is a lobby.
      const LobbyScene::Objects o = LobbyScene::Current();
      if (!o.lobby) return error = std::string("the ") + what + " opens over the lobby (scene 0), which is not loaded", false;
      return find(rt, error);
    });
  };
  open("pass", "battle pass", [](engine::Runtime& rt, std::string& error) {
    BattlePassController* c = rt.FindFirst<BattlePassController>(true);
    if (!c) return error = "the lobby has no battle pass screen", false;
    c->ShowUi();
    return true;
  });
  open("shop", "shop", [](engine::Runtime&, std::string& error) {
    // The tab must be in the lobby's own list before it is selected, so a lobby without a shop
    // gives a message and keeps its current tab.
    UILobby* lobby = UILobby::Instance();
    if (!lobby || !lobby->tabs.count(LobbyConst::kShopTab)) return error = "the lobby has no shop tab", false;
    lobby->BtnItem(LobbyConst::kShopTab);
    return true;
  });
  open("dailyshop", "daily shop", [](engine::Runtime& rt, std::string& error) {
    ShopDaily* s = rt.FindFirst<ShopDaily>(true);
    if (!s) return error = "the lobby has no daily shop", false;
    s->ShowUi();
    return true;
  });
  open("tickets-pack", "ticket packs pop-up", [](engine::Runtime& rt, std::string& error) {
    PremiumPass* p = rt.FindFirst<PremiumPass>(true);
    if (!p) return error = "the lobby has no ticket packs pop-up", false;
    p->ShowUi();
    return true;
  });
}

}  // namespace idlefort
