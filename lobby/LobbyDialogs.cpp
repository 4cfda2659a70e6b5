// The lobby's dialogs: settings, the reward pop-up, the offline store, the ticket pop-up and the rating
// dialog.
#include <string>

#include "core/UIBase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "lobby/LobbyBuild.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/PopupReward.h"
#include "lobby/RateController.h"
#include "lobby/RewardOffline.h"
#include "lobby/RewardTicket.h"
#include "lobby/Setting.h"
#include "lobby/SetupNoti.h"
#include "lobby/Swipelanguages.h"
#include "lobby/UILobby.h"

namespace idlefort::lobbybuild {

namespace {

using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;
namespace ui = engine::ui;
using namespace lobbyui;

// --- layout (canvas units) ---
constexpr Vec2 kSettingSize{620, 800};
// Rows are centred kRowStep apart, counted down from the panel's top edge: rows 0 to 3 sit at
// -150, -250, -350 and -450. BuildSettings uses the place of row 4, less 10, for the language
// title, so a fifth switch would need the carousel moved down and the panel made taller.
constexpr float kRowTop = -150, kRowStep = 100;
constexpr Vec2 kSwitchSize{170, 70};
constexpr Vec2 kLanguageSize{330, 76};
constexpr Vec2 kRewardSize{580, 660};
// Four rows of 92 with the 14 spacing set in BuildReward take 4 * 92 + 3 * 14 = 410 units, which
// just fits the 420-high container there.
constexpr Vec2 kRewardRow{380, 92};
constexpr Vec2 kRewardButton{226, 92};
// Half the distance between the two claim buttons' centres. With a width of 226 each button ends
// 13 units from the middle, which leaves a gap of 26 between them.
constexpr float kRewardButtonX = 126;
constexpr Vec2 kOfflineSize{640, 760};
constexpr Vec2 kTicketSize{560, 540};
constexpr Vec2 kClaimButton{280, 96};
constexpr Vec2 kRateSize{620, 520};
// The step is 10 more than the star's size, so neighbouring stars stay 10 units apart. Five stars
// then span 4 * 110 + 100 = 540 of the dialog's 620 units.
constexpr float kStarSize = 100, kStarStep = 110;

// T is taken from the pointer's static type, so the call sites need not spell out the component's
// type.
template <class T>
engine::Ref<T> RefOf(T* p) {
  return engine::Ref<T>(p);
}

// A settings row: its name on the left, an On/Off switch on the right. Returns the "On" indicator.
GameObject& SwitchRow(GameObject& panel, int row, const char* name, const char* key, std::function<void()> onClick) {
  // The label hangs from the top left corner and the switch from the top right; both have their
  // pivot at mid-height, so the same y lines them up.
  const float y = kRowTop - kRowStep * static_cast<float>(row);
  KeyLabel(panel, "Label", key, {{0, 1}, {40, y}, {360, 64}, {0, 0.5f}}, 32, kInk, TextAnchor::MiddleLeft, true);
  // The button's own caption is the "Off" text. The "On" object is added afterwards as a child
  // stretched over the whole button, so while it is active it covers that caption, and hiding it
  // brings "Off" back. One object's active flag is therefore enough to show either state.
  engine::Button& b = Button(panel, name, "ui/Button_Grey", {{1, 1}, {-40, y}, kSwitchSize, {1, 0.5f}}, std::move(onClick),
                             "Setting_Off", 30);
  GameObject& on = ui::CreateElement(b.gameObject(), "On");
  ui::RectOf(on).Stretch();
  // The indicator takes no raycasts, so it never becomes a hit target of its own in front of the
  // button below.
  ui::AddImage(on, "ui/Button_Green", engine::ImageType::Sliced).raycastTarget = false;
  KeyLabel(on, "Label", "Setting_On", {{0.5f, 0.5f}, {0, 2}, {kSwitchSize.x - 20, kSwitchSize.y - 12}}, 30, kWhite,
           TextAnchor::MiddleCenter, true);
  return on;
}

// Builds the settings dialog and hands its parts to the Setting component. o.back is copied into a
// Ref here, so it has to be filled in before this runs; o.setting is an output.
void BuildSettings(GameObject& layer, LobbyScene::Objects& o) {
  Dialog d = BuildDialog(layer, "UISetting", "Setting_Title", kSettingSize, "BtnCloseSetting");
  Setting& s = d.root->AddComponent<Setting>();
  s._bdLobby = RefOf(o.back);
  o.setting = &s;
  // The handlers capture this Ref and not the raw pointer. Each one asks Get() at the moment of
  // the press and does nothing when it returns null, so a handler can outlive the component.
  engine::Ref<Setting> self(&s);
  d.close->onClick.AddListener([self] {
    if (Setting* x = self.Get()) x->BtnX();
  });
  // Turns a Setting method into a click handler. The inner lambda copies both self and f, because
  // the button keeps it long after this function has returned.
  auto call = [self](void (Setting::*f)()) {
    return [self, f] {
      if (Setting* x = self.Get()) (x->*f)();
    };
  };
  GameObject& panel = *d.panel;
  // Each call builds one row and gives back its "On" object, which Setting keeps to show the
  // state. The second argument is the row number and must differ from row to row, or two switches
  // would lie on top of each other.
  s.soundTrackOn = SwitchRow(panel, 0, "BtnMusic", "Setting_Music", call(&Setting::SetSoundTrack)).ref();
  s.soundOn = SwitchRow(panel, 1, "BtnSound", "Setting_Sound", call(&Setting::SetSound)).ref();
  s.vibrateOn = SwitchRow(panel, 2, "BtnVibrate", "Setting_Vibrate", call(&Setting::SetSoundVibrate)).ref();
  s.effectOn = SwitchRow(panel, 3, "BtnEffect", "Setting_Effect", call(&Setting::SetSoundEffect)).ref();

  // The language carousel: two pages, each the language's own name.
  const float y = kRowTop - kRowStep * 4 - 10;
  KeyLabel(panel, "Language", "Setting_Language", {{0.5f, 1}, {0, y}, {520, 56}}, 32, kInk, TextAnchor::MiddleCenter, true);
  // The window is one page wide, and its RectMask cuts off whatever lies outside, so the
  // neighbouring page stays out of sight until the content is moved.
  GameObject& view = Element(panel, "Languages", {{0.5f, 1}, {0, y - 80}, kLanguageSize});
  ui::AddImage(view, "ui/Panel_Dark", engine::ImageType::Sliced);
  view.AddComponent<engine::RectMask>();
  // Twice the window's width, 660 units, with anchor and pivot on the left edge. Page i therefore
  // starts at 330 * i: the first at 0, the second at 330. A third language needs the factor 2
  // raised here as well as in the loop.
  GameObject& content = Element(view, "Content", {{0, 0.5f}, {0, 0}, {kLanguageSize.x * 2, kLanguageSize.y}, {0, 0.5f}});
  const char* names[] = {"English", "Tiếng Việt"};
  for (int i = 0; i < 2; ++i) {
    Label(content, "Page", names[i], {{0, 0.5f}, {kLanguageSize.x * static_cast<float>(i), 0}, kLanguageSize, {0, 0.5f}}, 34,
          kWhite, TextAnchor::MiddleCenter, true);
  }
  // Sideways movement only, and Clamped stops the content at its ends: with 660 units of content
  // in a window of 330 it can travel 330, exactly one page.
  auto& scroll = view.AddComponent<engine::ScrollRect>();
  scroll.content = RefOf(&ui::RectOf(content));
  scroll.horizontal = true;
  scroll.vertical = false;
  scroll.movementType = engine::MovementType::Clamped;
  auto& swipe = view.AddComponent<Swipelanguages>();
  // The field called scrollbar takes the ScrollRect itself, and parent takes the content object
  // that holds the pages.
  swipe.scrollbar = RefOf(&scroll);
  swipe.parent = content.ref();
  swipe.setting = self;
  engine::Ref<Swipelanguages> carousel(&swipe);
  // Builds one arrow button beside the window. The outer lambda may capture by reference since it
  // is used up inside this function; the click handler is stored, so it copies the carousel's Ref
  // and the method pointer.
  auto arrow = [&](const char* name, float x, bool mirrored, void (SwipeBase::*move)()) {
    engine::Button& b = Button(panel, name, "ui/Button_Yellow", {{0.5f, 1}, {x, y - 80}, {72, 72}}, [carousel, move] {
      if (Swipelanguages* c = carousel.Get()) (c->*move)();
    });
    engine::Image& icon = Picture(b.gameObject(), "Icon", "ui/Icon_Arrow", {{0.5f, 0.5f}, {0, 0}, {48, 48}});
    // One sprite serves both directions: a scale of -1 on x flips the icon for the left arrow. The
    // flip is put on the icon and not on the button, whose rectangle stays as it is.
    if (mirrored) icon.gameObject().transform().SetLocalScale(engine::Vec3{-1, 1, 1});
    return b.gameObject().ref();
  };
  // The arrows are centred 165 + 52 = 217 units from the middle. At 72 wide they begin at 181,
  // which is 16 clear of the window's edge.
  swipe.btnLeft = arrow("BtnLanguageLeft", -kLanguageSize.x / 2 - 52, true, &SwipeBase::SwipeLeft);
  swipe.btnRight = arrow("BtnLanguageRight", kLanguageSize.x / 2 + 52, false, &SwipeBase::SwipeRight);

  s.version = RefOf(&Label(panel, "Version", "", {{0.5f, 0}, {0, 40}, {400, 40}}, 24, kInkSoft));
}

// Builds the reward pop-up with its four possible reward rows and two ways to claim. It reads
// o.back and o.lobby, so both must be set before the call, and leaves the component in o.reward.
void BuildReward(GameObject& layer, LobbyScene::Objects& o) {
  Dialog d = BuildDialog(layer, "UIReward", "PopupReward_Title", kRewardSize, "BtnCloseReward");
  PopupReward& p = d.root->AddComponent<PopupReward>();
  p._bdLobby = RefOf(o.back);
  p._uiLobby = RefOf(o.lobby);
  o.reward = &p;
  engine::Ref<PopupReward> self(&p);
  d.close->onClick.AddListener([self] {
    if (PopupReward* x = self.Get()) x->BtnX();
  });
  GameObject& rows = Element(*d.panel, "Rewards", {{0.5f, 0.5f}, {0, 42}, {kRewardRow.x, 420}});
  // The rows are all created at the same centre position, so it is this group that spreads them
  // out; without it they would lie on one another.
  auto& layout = rows.AddComponent<engine::LayoutGroup>();
  layout.spacing = 14;
  layout.childAlignment = TextAnchor::MiddleCenter;
  // Delivers two things from one call: the row object as the result, and its amount label through
  // the text parameter. That way PopupReward's object and text fields for a reward are filled
  // together and cannot get mixed up.
  auto row = [&](const char* name, const char* icon, engine::Color color, engine::Ref<engine::Text>& text) {
    GameObject& r = Element(rows, name, {{0.5f, 0.5f}, {0, 0}, kRewardRow});
    ui::AddImage(r, "ui/Panel_Dark", engine::ImageType::Sliced).raycastTarget = false;
    Picture(r, "Icon", icon, {{0, 0.5f}, {60, 0}, {80, 80}}).preserveAspect = true;
    text = RefOf(&Label(r, "Amount", "", {{0, 0.5f}, {120, 0}, {kRewardRow.x - 140, 70}, {0, 0.5f}}, 44, color,
                        TextAnchor::MiddleCenter, true));
    // A row starts hidden with an empty amount, so a reward that was not given leaves no blank
    // line; PopupReward holds the Refs needed to show it.
    r.SetActive(false);
    return r.ref();
  };
  p.goldG = row("Gold", "icon/Icon_COIN", kGold, p.textGold);
  p.CryG = row("Crystal", "icon/Icon_CRYSTAL", kCrystal, p.textCrystal);
  p.poisonG = row("Poison", "icon/Icon_POISON", kPoison, p.textPoison);
  p.chestG = row("Chest", "icon/Icon_CHEST", engine::Color::Hex(0xffc58a), p.textChest);
  Button(*d.panel, "BtnClaimReward", "ui/Button_Green", {{0.5f, 0}, {-kRewardButtonX, 76}, kRewardButton}, [self] {
    if (PopupReward* x = self.Get()) x->ClaimReward();
  }, "PopupReward_Claim", 36);
  engine::Button& x2 = Button(*d.panel, "BtnClaimX2", "ui/Button_Blue", {{0.5f, 0}, {kRewardButtonX, 76}, kRewardButton}, [self] {
    if (PopupReward* x = self.Get()) x->ClaimRewardX2();
  }, "PopupReward_ClaimX2", 30);
  // The label beside a play mark: the doubled claim costs a video.
  if (engine::GameObject* label = x2.gameObject().FindChild("Label")) ui::RectOf(*label).Stretch(70, 10, 12, 6);
  // The icon is centred 44 units from the left edge and 56 wide, so it covers 16 to 72. The
  // label's inset of 70 keeps the caption beside it.
  Picture(x2.gameObject(), "Video", "icon/Icon_TICKET", {{0, 0.5f}, {44, 2}, {56, 56}}).preserveAspect = true;
}

// Builds the offline store in two halves: a plain UIBase for the window that opens and closes, and
// a RewardOffline on a separate object in the same layer. The store writes into labels that live
// in the window, so it keeps Refs to them.
void BuildOffline(GameObject& layer, LobbyScene::Objects& o) {
  Dialog d = BuildDialog(layer, "UIOffline", "Offline_Title", kOfflineSize, "BtnCloseOffline");
  UIBase& dialog = d.root->AddComponent<UIBase>();
  dialog._bdLobby = RefOf(o.back);
  o.offlineDialog = &dialog;
  engine::Ref<UIBase> self(&dialog);
  d.close->onClick.AddListener([self] {
    if (UIBase* x = self.Get()) x->HideUi();
  });
  GameObject& panel = *d.panel;
  // The store itself runs on an object that is always shown (it fills while the dialog is closed).
  GameObject& storeObject = ui::CreateElement(layer, "OfflineStore");
  // The object has no picture and needs no room; it exists to carry the component.
  ui::RectOf(storeObject).sizeDelta = {0, 0};
  RewardOffline& store = storeObject.AddComponent<RewardOffline>();
  store.dialog = self;
  store._uiLobby = RefOf(o.lobby);
  store._noti = RefOf(o.noti);
  o.offline = &store;

  store.capacityText = RefOf(&Label(panel, "Capacity", "", {{0.5f, 1}, {0, -136}, {kOfflineSize.x - 80, 80}}, 28, kInkSoft,
                                    TextAnchor::MiddleCenter));
  Picture(panel, "Chest", "icon/Icon_CHEST", {{0.5f, 1}, {0, -262}, {150, 150}}).preserveAspect = true;
  GameObject& bar = Element(panel, "Bar", {{0.5f, 1}, {0, -378}, {kOfflineSize.x - 100, 56}});
  ui::AddImage(bar, "ui/Bar_Back", engine::ImageType::Sliced).raycastTarget = false;
  GameObject& fill = ui::CreateElement(bar, "Fill");
  ui::RectOf(fill).Stretch(7, 7, 7, 7);
  // A Filled image is cut off at fillAmount instead of being resized, so the store sets progress
  // by writing one number from 0 to 1. It starts empty at 0.
  engine::Image& fillImage = ui::AddImage(fill, "ui/Bar_Fill_Wave", engine::ImageType::Filled);
  fillImage.fillMethod = engine::FillMethod::Horizontal;
  fillImage.fillAmount = 0;
  fillImage.raycastTarget = false;
  store.ProcessRewardOffline = RefOf(&fillImage);
  store.TimerText = RefOf(&Label(bar, "Timer", "", {{0.5f, 0.5f}, {0, 1}, {kOfflineSize.x - 120, 50}}, 28, kWhite,
                                 TextAnchor::MiddleCenter, true));

  // The text column points at the store's own Ref fields, so the loop below can fill a different
  // field on each pass.
  const struct {
    const char* name;
    const char* icon;
    engine::Ref<engine::Text>* text;
  } cells[] = {{"Gold", "icon/Icon_COIN", &store.goldText},
               {"Crystal", "icon/Icon_CRYSTAL", &store.crystalText},
               {"Poison", "icon/Icon_POISON", &store.poisonText},
               {"Chest", "icon/Icon_CHEST", &store.chestText}};
  // (640 - 80) / 4 = 140 units for each cell. The -1.5 below centres four of them, at x = -210,
  // -70, 70 and 210; another count needs another factor and divisor.
  const float cellWidth = (kOfflineSize.x - 80) / 4;
  for (int i = 0; i < 4; ++i) {
    const float x = -1.5f * cellWidth + cellWidth * static_cast<float>(i);
    GameObject& cell = Element(panel, cells[i].name, {{0.5f, 1}, {x, -506}, {cellWidth - 12, 132}});
    ui::AddImage(cell, "ui/Frame_Card", engine::ImageType::Sliced).raycastTarget = false;
    Picture(cell, "Icon", cells[i].icon, {{0.5f, 1}, {0, -44}, {72, 72}}).preserveAspect = true;
    *cells[i].text = RefOf(&Label(cell, "Amount", "0", {{0.5f, 0}, {0, 28}, {cellWidth - 20, 44}}, 32, kInk,
                                  TextAnchor::MiddleCenter, true));
  }
  // A second Ref is needed because self points to the window, while the claim has to go to the
  // store.
  engine::Ref<RewardOffline> storeRef(&store);
  store.btnClaim = RefOf(&Button(panel, "BtnClaimOffline", "ui/Button_Green", {{0.5f, 0}, {0, 78}, kClaimButton}, [storeRef] {
    if (RewardOffline* x = storeRef.Get()) x->BtnClaimReward();
  }, "Offline_Claim", 38));
}

// Builds the ticket pop-up and links it both ways with the lobby. o.lobby is dereferenced here,
// not just copied, so it must not be null.
void BuildTicket(GameObject& layer, LobbyScene::Objects& o) {
  Dialog d = BuildDialog(layer, "UITicket", "Ticket_Title", kTicketSize, "BtnCloseTicket");
  RewardTicket& t = d.root->AddComponent<RewardTicket>();
  t._bdLobby = RefOf(o.back);
  t.uILobby = RefOf(o.lobby);
  o.ticket = &t;
  o.lobby->rewardTicket = RefOf(&t);
  engine::Ref<RewardTicket> self(&t);
  d.close->onClick.AddListener([self] {
    if (RewardTicket* x = self.Get()) x->HideUi();
  });
  GameObject& panel = *d.panel;
  KeyLabel(panel, "Message", "Ticket_Message", {{0.5f, 1}, {0, -140}, {kTicketSize.x - 80, 80}}, 28, kInkSoft);
  Picture(panel, "Icon", "icon/Icon_TICKET", {{0.5f, 1}, {-70, -270}, {130, 130}}).preserveAspect = true;
  // The pivot is on the left edge, so the number starts right of the icon, which ends at -5, and
  // longer values grow to the right.
  t.textValue = RefOf(&Label(panel, "Value", "x0", {{0.5f, 1}, {10, -270}, {200, 80}, {0, 0.5f}}, 56, kInk,
                             TextAnchor::MiddleLeft, true));
  Button(panel, "BtnClaimTicket", "ui/Button_Green", {{0.5f, 0}, {0, 78}, kClaimButton}, [self] {
    if (RewardTicket* x = self.Get()) x->Claim();
  }, "Ticket_Claim", 38);
}

// The rating dialog: five stars to choose from and a submit button; the thank-you view in its place.
void BuildRate(GameObject& layer, LobbyScene::Objects& o) {
  Dialog d = BuildDialog(layer, "UIRate", "Rate_Title", kRateSize, "BtnCloseRate");
  RateController& r = d.root->AddComponent<RateController>();
  r._bdLobby = RefOf(o.back);
  o.rate = &r;
  engine::Ref<RateController> self(&r);
  d.close->onClick.AddListener([self] {
    if (RateController* x = self.Get()) x->HideUi();
  });
  GameObject& panel = *d.panel;
  // The choice and the thank-you view fill the same rectangle, and one is shown in place of the
  // other. Being 60 shorter and 30 lower than the panel, it leaves the top 60 units to the title.
  GameObject& choice = Element(panel, "Choice", {{0.5f, 0.5f}, {0, -30}, {kRateSize.x, kRateSize.y - 60}});
  KeyLabel(choice, "Message", "Rate_Body", {{0.5f, 1}, {0, -60}, {kRateSize.x - 80, 80}}, 30, kInkSoft);
  for (int i = 0; i < RateController::kStars; ++i) {
    // Subtracting 2 puts the middle star at 0: the five centres are -220, -110, 0, 110 and 220.
    // The 2 belongs to a count of five and does not follow kStars.
    const float x = (static_cast<float>(i) - 2) * kStarStep;
    const std::string name = "BtnStar" + std::to_string(i + 1);
    // The object names count from 1 but the index passed on counts from 0: pressing BtnStar1 calls
    // ChoiceStar(0). The index is captured by value, since i is gone once the loop ends.
    engine::Button& star = Button(choice, name, "ui/Rate_Star_Off", {{0.5f, 0.5f}, {x, 30}, {kStarSize, kStarSize}}, [self, i] {
      if (RateController* x = self.Get()) x->ChoiceStar(i);
    });
    if (auto* image = star.gameObject().GetComponent<engine::Image>()) image->type = engine::ImageType::Simple;
    engine::Image& lit = Picture(star.gameObject(), "On", "ui/Rate_Star_On", {{0.5f, 0.5f}, {0, 0}, {kStarSize, kStarSize}});
    lit.raycastTarget = false;
    // Pushed in the loop's order, so entry i is the lit picture of the star that reports index i.
    r.ListStarOn.push_back(lit.gameObject().ref());
  }
  Button(choice, "BtnSubmitRate", "ui/Button_Green", {{0.5f, 0}, {0, 70}, kClaimButton}, [self] {
    if (RateController* x = self.Get()) x->SubmitClick();
  }, "Rate_Submit", 38);
  r.objChoice = choice.ref();

  GameObject& thanks = Element(panel, "Thanks", {{0.5f, 0.5f}, {0, -30}, {kRateSize.x, kRateSize.y - 60}});
  KeyLabel(thanks, "Title", "Rate_Thanks", {{0.5f, 1}, {0, -80}, {kRateSize.x - 80, 70}}, 44, kInk, TextAnchor::MiddleCenter, true);
  engine::Text& body = KeyLabel(thanks, "Message", "Rate_ThanksBody", {{0.5f, 0.5f}, {0, 10}, {kRateSize.x - 100, 120}}, 30, kInkSoft);
  body.wrap = true;
  Button(thanks, "BtnThanksRate", "ui/Button_Yellow", {{0.5f, 0}, {0, 70}, kClaimButton}, [self] {
    if (RateController* x = self.Get()) x->HideUi();
  }, "Rate_Close", 38);
  // Hidden from the start, so the dialog first opens on the stars.
  thanks.SetActive(false);
  r.objThanks = thanks.ref();
}

}  // namespace

// Builds the five dialogs into one layer and records them in o. The lobby, the back object and the
// notification component must already be in o, because the builders copy them into Refs now and
// will not see a later change.
void BuildDialogs(GameObject& layer, LobbyScene::Objects& o) {
  BuildSettings(layer, o);
  BuildReward(layer, o);
  BuildOffline(layer, o);
  BuildTicket(layer, o);
  BuildRate(layer, o);
}

}  // namespace idlefort::lobbybuild
