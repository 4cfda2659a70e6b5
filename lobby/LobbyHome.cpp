// The play panel: the store, stored-gold and candy-mode buttons, the zone carousel with its cards and
// arrows, and the play button.
#include <string>

#include "data/GameProfile.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "data/WaveTables.h"
#include "game/GameManager.h"
#include "lobby/LevelReward.h"
#include "lobby/LobbyBuild.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/MilestoneWindow.h"
#include "lobby/PopupReward.h"
#include "lobby/RewardOffline.h"
#include "lobby/SetupNoti.h"
#include "lobby/SwipeZone.h"
#include "lobby/UILobby.h"
#include "lobby/UIPlay.h"
#include "lobby/UnlockZone.h"
#include "lobby/ZoneController.h"

namespace idlefort::lobbybuild {

namespace {

using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;
namespace ui = engine::ui;
using namespace lobbyui;

// --- layout (canvas units, from the play panel's top or bottom edge) ---
constexpr float kSideRowY = -76;
constexpr Vec2 kSideButton{324, 116};
constexpr float kSideButtonX = 180;
// Set at x -306 and 100 wide, this button reaches from -356 to -256, so it overlaps the card,
// whose left edge is at -300, by 44 units.
constexpr Vec2 kXGoldButton{100, 92};
constexpr Vec2 kXGoldAt{-306, -206};  // floating over the card's upper left corner
constexpr float kSideText = 92, kSideTextWidth = 220;
constexpr float kCardTop = -146;
constexpr Vec2 kCard{600, 690};
constexpr float kArtInset = 14, kArtHeight = 392;
constexpr float kArrowX = 328;
constexpr Vec2 kArrow{64, 112};
// Sets both the width of a marker column and the distance between columns, so neighbouring columns
// touch without overlapping.
constexpr float kMarkerStep = 80;
constexpr Vec2 kRewardMark{74, 84};
constexpr float kBadge = 60;
constexpr Vec2 kPlayButton{400, 112};
constexpr float kPlayY = 98;

// Lets the compiler deduce T, so call sites can wrap a component pointer without spelling out its
// type.
template <class T>
engine::Ref<T> RefOf(T* p) {
  return engine::Ref<T>(p);
}

// Needs o.noti to be set, as it is written without a check. The store component in o.offline may
// be null; the button is then still built, but nothing receives its bar and timer.
void BuildStoreButton(GameObject& panel, LobbyScene::Objects& o) {
  // The full look: a warm halo around the button, shown with the dot.
  GameObject& full = Element(panel, "OfflineFull", {{0.5f, 1}, {-kSideButtonX, kSideRowY}, kSideButton + Vec2{14, 14}});
  ui::AddImage(full, "ui/Button_Yellow", engine::ImageType::Sliced).raycastTarget = false;
  full.SetActive(false);
  // The click handler runs long after this function has returned, so it captures a Ref by value
  // instead of the parameter o, and tests Get() before each use. The other buttons of the panel
  // follow the same pattern.
  engine::Ref<UIBase> dialog(o.offlineDialog);
  engine::Button& b = Button(panel, "BtnOffline", "ui/Panel_Dark", {{0.5f, 1}, {-kSideButtonX, kSideRowY}, kSideButton}, [dialog] {
    if (UIBase* d = dialog.Get()) d->ShowUi();
  });
  GameObject& o2 = b.gameObject();
  Picture(o2, "Icon", "icon/Icon_CHEST", {{0, 0.5f}, {48, 0}, {80, 80}}).preserveAspect = true;
  KeyLabel(o2, "Title", "Offline_Button", {{0, 0.5f}, {kSideText, 32}, {kSideTextWidth, 34}, {0, 0.5f}}, 24, kWhite,
           TextAnchor::MiddleLeft, true)
      .wrap = false;
  GameObject& bar = Element(o2, "Bar", {{0, 0.5f}, {kSideText, 0}, {kSideTextWidth - 10, 24}, {0, 0.5f}});
  ui::AddImage(bar, "ui/Bar_Back", engine::ImageType::Sliced).raycastTarget = false;
  GameObject& fill = ui::CreateElement(bar, "Fill");
  // The 4 unit inset on each side keeps the frame of the bar visible around the fill: a 210 by 24
  // bar leaves 202 by 16 for it.
  ui::RectOf(fill).Stretch(4, 4, 4, 4);
  engine::Image& fillImage = ui::AddImage(fill, "ui/Bar_Fill_Wave", engine::ImageType::Filled);
  // With the Filled image type this fraction decides how much of the sprite is drawn, so the bar
  // starts out empty.
  fillImage.fillAmount = 0;
  fillImage.raycastTarget = false;
  engine::Text& timer = Label(o2, "Timer", "", {{0, 0.5f}, {kSideText, -32}, {kSideTextWidth, 30}, {0, 0.5f}}, 22, kCream,
                              TextAnchor::MiddleLeft, true);
  timer.wrap = false;
  GameObject& dot = Dot(o2);
  if (RewardOffline* store = o.offline) {
    store->homeBar = RefOf(&fillImage);
    store->homeTimer = RefOf(&timer);
  }
  o.noti->offlineReward = dot.ref();
  o.noti->bgTimerReward = full.ref();
}

// Requires both o.lobby and o.noti. The button is created hidden, and o.lobby->btnXgold is the
// handle through which it can be shown later.
void BuildXGoldButton(GameObject& panel, LobbyScene::Objects& o) {
  engine::Ref<UILobby> lobby(o.lobby);
  engine::Button& b = Button(panel, "BtnXGold", "ui/Button_Yellow", {{0.5f, 1}, kXGoldAt, kXGoldButton}, [lobby] {
    if (UILobby* l = lobby.Get()) l->BtnXGold();
  });
  Picture(b.gameObject(), "Icon", "icon/Icon_COIN", {{0.5f, 1}, {0, -32}, {52, 52}}).preserveAspect = true;
  o.lobby->textXgold = RefOf(&Label(b.gameObject(), "Text", "x1", {{0.5f, 0}, {0, 24}, {100, 34}}, 28, kInk, TextAnchor::MiddleCenter, true));
  o.noti->xGold = Dot(b.gameObject()).ref();
  o.lobby->btnXgold = b.gameObject().ref();
  b.gameObject().SetActive(false);
}

// The locked and unlocked looks are two children stretched over the same button, and the refs
// stored in play let it switch between them. The click goes to BtnLoadMode in both states, so any
// lock check has to happen there and not in this button.
void BuildCandyButton(GameObject& panel, UIPlay& play) {
  engine::Ref<UIPlay> self(&play);
  engine::Button& b = Button(panel, "BtnMode", "ui/Panel_Dark", {{0.5f, 1}, {kSideButtonX, kSideRowY}, kSideButton}, [self] {
    if (UIPlay* p = self.Get()) p->BtnLoadMode();
  });
  GameObject& o = b.gameObject();
  Picture(o, "Icon", "ui/Icon_Candy", {{0, 0.5f}, {48, 0}, {80, 80}}).preserveAspect = true;
  KeyLabel(o, "Title", "Candy_Title", {{0, 0.5f}, {kSideText, 24}, {kSideTextWidth, 36}, {0, 0.5f}}, 24, kWhite,
           TextAnchor::MiddleLeft, true)
      .wrap = false;
  GameObject& locked = ui::CreateElement(o, "Locked");
  ui::RectOf(locked).Stretch();
  Picture(locked, "Lock", "ui/Icon_Lock", {{0, 0.5f}, {72, -26}, {44, 44}}).preserveAspect = true;
  KeyLabel(locked, "Hint", "Candy_LockedHint", {{0, 0.5f}, {kSideText, -20}, {kSideTextWidth, 30}, {0, 0.5f}}, 20, kGold,
           TextAnchor::MiddleLeft, true)
      .wrap = false;
  // Its hint sits in exactly the same place as the locked one, so the two children must not be
  // active together or their texts would overprint. The locked look is the starting state.
  GameObject& open = ui::CreateElement(o, "Unlocked");
  ui::RectOf(open).Stretch();
  KeyLabel(open, "Hint", "Candy_ComingSoonShort", {{0, 0.5f}, {kSideText, -20}, {kSideTextWidth, 30}, {0, 0.5f}}, 20, kPoison,
           TextAnchor::MiddleLeft, true)
      .wrap = false;
  open.SetActive(false);
  play.lockMode = locked.ref();
  play.unLockMode = open.ref();
  play.notiMode = Dot(o).ref();
}

// The event shortcuts: hidden until the schedule says an event runs.
void BuildEventShortcuts(GameObject& panel, UIPlay& play) {
  // Hands back two results: the icon as the return value and its time label through the time
  // parameter. Capturing by reference is fine here because the lambda is only called inside this
  // function, unlike the click handlers.
  auto shortcut = [&](const char* name, const char* art, float y, engine::Ref<engine::Text>& time) {
    GameObject& icon = Element(panel, name, {{1, 1}, {-52, y}, {92, 92}});
    ui::AddImage(icon, "ui/Panel_Dark", engine::ImageType::Sliced);
    Picture(icon, "Art", art, {{0.5f, 0.5f}, {0, 6}, {76, 76}}).preserveAspect = true;
    time = RefOf(&Label(icon, "Time", "", {{0.5f, 0}, {0, -14}, {120, 28}}, 18, kWhite, TextAnchor::MiddleCenter, true));
    icon.SetActive(false);
    return icon.ref();
  };
  play.iconValentine = shortcut("IconValentine", "tower/Skin_Tower_11_lv1", -210, play.timeValentienHome);
  // Both fields refer to one object, so hiding or showing either of them affects the other.
  play.bgValentine = play.iconValentine;
  // The helper insists on somewhere to put the label, but no field of play takes this one, so the
  // ref is simply dropped and the text stays blank.
  engine::Ref<engine::Text> unused;
  play.iconPackKestruneRush = shortcut("IconNewYearPack", "tower/Skin_Tower_10_lv1", -320, unused);
}

// Builds one milestone column, with the numbered badge at the bottom and the claimable reward
// above it. The texts are left empty and the reward hidden; the LevelReward component receives
// refs to the parts that change.
LevelReward& BuildMarker(GameObject& strip, int i, UILobby& lobby) {
  // Centres the row on the fourth marker: index 0 lands at -240, index 3 at 0 and index 6 at 240.
  const float x = kMarkerStep * (static_cast<float>(i) - 3);
  GameObject& column = Element(strip, "Marker", {{0.5f, 0.5f}, {x, 0}, {kMarkerStep, 170}});
  LevelReward& marker = column.AddComponent<LevelReward>();
  marker._uiLobby = RefOf(&lobby);
  engine::Image& badge = Picture(column, "Badge", "ui/Milestone_Off", {{0.5f, 0}, {0, kBadge / 2 + 4}, {kBadge, kBadge}});
  marker.icon = RefOf(&badge);
  marker.textLevel = RefOf(&Label(column, "Wave", "", {{0.5f, 0}, {0, kBadge / 2 + 6}, {kBadge, 40}}, 24, kInk, TextAnchor::MiddleCenter, true));
  // Each button captures its own marker, so Claim needs no index to know which milestone was
  // pressed.
  engine::Ref<LevelReward> self(&marker);
  engine::Button& mark = Button(column, "BtnMilestone", "ui/Button_Yellow", {{0.5f, 1}, {0, -kRewardMark.y / 2 - 2}, kRewardMark}, [self] {
    if (LevelReward* m = self.Get()) m->Claim();
  });
  marker.reward = mark.gameObject().ref();
  // This is the background image on the button object itself, not the coin picture added as its
  // child below.
  marker.rewardImage = RefOf(mark.gameObject().GetComponent<engine::Image>());
  Picture(mark.gameObject(), "Coin", "icon/Icon_COIN", {{0.5f, 1}, {0, -26}, {42, 42}}).preserveAspect = true;
  marker.rewardAmount = RefOf(&Label(mark.gameObject(), "Amount", "", {{0.5f, 0}, {0, 18}, {kRewardMark.x - 4, 28}}, 20, kInk,
                                     TextAnchor::MiddleCenter, true));
  GameObject& chest = Element(mark.gameObject(), "Chest", {{1, 1}, {-2, -8}, {38, 38}});
  ui::AddImage(chest, "icon/Icon_CHEST").raycastTarget = false;
  marker.rewardChest = chest.ref();
  marker.rewardChestAmount = RefOf(&Label(chest, "Count", "", {{0.5f, 0}, {12, 0}, {40, 22}}, 17, kInk, TextAnchor::MiddleCenter, true));
  mark.gameObject().SetActive(false);
  return marker;
}

// Both zone and tower count from zero while the art names count from one, so zone 0 uses
// zone/Zone_1 and tower 0 uses Skin_Tower_1_lv1. The caller must pass a tower that has art, since
// no range check is made here.
ZoneController& BuildCard(GameObject& content, int zone, LobbyScene::Objects& o, int tower) {
  GameObject& card = Element(content, "Zone" + std::to_string(zone + 1), {{0, 1}, {0, 0}, kCard, {0, 1}});
  ui::AddImage(card, "ui/Frame_Card", engine::ImageType::Sliced);
  ZoneController& c = card.AddComponent<ZoneController>();
  c._index = zone;
  c._popupReward = RefOf(o.reward);

  GameObject& art = Element(card, "Art", {{0.5f, 1}, {0, -kArtInset}, {kCard.x - 2 * kArtInset, kArtHeight}, {0.5f, 1}});
  // The backdrop is far taller than this window, so without the mask it would spill over the
  // statistics and milestones below.
  art.AddComponent<engine::RectMask>();
  const float artWidth = kCard.x - 2 * kArtInset;
  // Keeps a 720 by 1280 picture in proportion: a width of 572 gives a height of about 1017. Being
  // pinned to the top edge, it shows its uppermost 392 units. The product is a float before the
  // division, so nothing is truncated.
  c.backdrop = RefOf(&Picture(art, "Backdrop", "zone/Zone_" + std::to_string(zone + 1),
                              {{0.5f, 1}, {0, 0}, {artWidth, artWidth * 1280 / 720}, {0.5f, 1}}));
  Picture(art, "Shadow", "ui/Circle_Soft", {{0.5f, 0}, {0, 70}, {220, 70}}).color = engine::Color(0.1f, 0.05f, 0.15f, 0.45f);
  Picture(art, "Fortress", "tower/Skin_Tower_" + std::to_string(tower + 1) + "_lv1", {{0.5f, 0}, {0, 150}, {220, 220}});
  GameObject& ribbon = Element(art, "Ribbon", {{0.5f, 1}, {0, 0}, {artWidth, 96}, {0.5f, 1}});
  ui::AddImage(ribbon, "ui/Pixel").color = engine::Color(0.08f, 0.05f, 0.16f, 0.55f);
  c.title = RefOf(&Label(ribbon, "Title", "", {{0.5f, 1}, {0, -28}, {artWidth - 20, 46}}, 40, kGold, TextAnchor::MiddleCenter, true));
  c.zoneName = RefOf(&Label(ribbon, "Name", "", {{0.5f, 0}, {0, 20}, {artWidth - 20, 34}}, 26, kWhite, TextAnchor::MiddleCenter));

  // Works out to -440, which puts the 44 unit high row between -418 and -462, just below the art
  // that ends at -406.
  const float statsY = -kArtInset - kArtHeight - 34;
  c.numberOfTimesPlayed = RefOf(&Label(card, "Played", "", {{0.5f, 1}, {-142, statsY}, {276, 44}}, 26, kInkSoft));
  c.theBest = RefOf(&Label(card, "Best", "", {{0.5f, 1}, {142, statsY}, {276, 44}}, 26, kInk, TextAnchor::MiddleCenter, true));
  KeyLabel(card, "RewardsTitle", "UILobby_play_rewards", {{0.5f, 1}, {0, statsY - 42}, {540, 34}}, 24, kInkSoft);

  // 85 is half the strip's height of 170, so the strip ends 14 units above the card's bottom edge.
  GameObject& strip = Element(card, "Milestones", {{0.5f, 0}, {0, 14 + 85}, {kMarkerStep * MilestoneWindow::kMarkers, 170}});
  // Runs behind the badges at their centre height. Its 500 units cover six steps plus 10 at each
  // end, which suits seven markers; this 6 and the 3 in BuildMarker do not follow kMarkers and
  // must be changed along with it.
  Picture(strip, "Track", "ui/Bar_Back", {{0.5f, 0}, {0, kBadge / 2 + 4}, {kMarkerStep * 6 + 20, 18}}, engine::ImageType::Sliced);
  for (int i = 0; i < MilestoneWindow::kMarkers; ++i) c.levels.emplace_back(&BuildMarker(strip, i, *o.lobby));
  // Only the first zone's card starts out active.
  card.SetActive(zone == 0);
  return c;
}

// Nests a wide content row inside a masked view the size of one card, then links the scroll, swipe
// and unlock components to each other and to play. The cards are added last, once the lists'
// owners exist.
void BuildCarousel(GameObject& panel, UIPlay& play, LobbyScene::Objects& o) {
  GameObject& view = Element(panel, "Zones", {{0.5f, 1}, {0, kCardTop}, kCard, {0.5f, 1}});
  view.AddComponent<engine::RectMask>();
  GameObject& content = Element(view, "Content", {{0, 0.5f}, {0, 0}, kCard, {0, 0.5f}});
  auto& layout = content.AddComponent<engine::LayoutGroup>();
  layout.axis = engine::LayoutAxis::Horizontal;
  // The content starts one card wide and must grow with the cards in it, otherwise there would be
  // nothing to scroll to.
  layout.fitContent = true;
  auto& scroll = view.AddComponent<engine::ScrollRect>();
  scroll.content = RefOf(&ui::RectOf(content));
  scroll.horizontal = true;
  scroll.vertical = false;
  scroll.movementType = engine::MovementType::Clamped;
  auto& swipe = view.AddComponent<SwipeZone>();
  swipe.scrollbar = RefOf(&scroll);
  swipe.parent = content.ref();
  swipe._uiPlay = RefOf(&play);
  play.swipeZone = RefOf(&swipe);
  auto& unlock = view.AddComponent<UnlockZone>();
  unlock._swipeZone = RefOf(&swipe);
  play.unlockZone = RefOf(&unlock);

  // Read once while building. No ref to the fortress picture is kept, so a later change of tower
  // does not reach these cards from here.
  const int tower = o.gm->Profile().GetSelectTower();
  for (int zone = 0; zone < kLobbyZoneCount; ++zone) {
    // Indexes 0 to 10 pass through, and anything else falls back to 0: 10 shows Skin_Tower_11_lv1,
    // while -1 or 11 shows Skin_Tower_1_lv1.
    ZoneController& card = BuildCard(content, zone, o, tower < 0 || tower > 10 ? 0 : tower);
    // The three lists are filled in the same zone order, so one index means the same card in each.
    // Keep these appends together.
    play.zoneController.emplace_back(&card);
    unlock.listZone.push_back(card.gameObject().ref());
    o.cards.push_back(&card);
  }

  engine::Ref<UIPlay> self(&play);
  // The member pointer names the UIPlay method to run. It is copied into the click handler because
  // the parameter itself is gone once the arrow has been built.
  auto arrow = [&](const char* name, float x, bool mirrored, void (UIPlay::*move)()) {
    // The height comes to -356, the middle of the art window and not of the whole card.
    engine::Button& b = Button(panel, name, "ui/Button_Yellow", {{0.5f, 1}, {x, kCardTop - kArtInset - kArtHeight / 2}, kArrow},
                               [self, move] {
                                 if (UIPlay* p = self.Get()) (p->*move)();
                               });
    engine::Image& icon = Picture(b.gameObject(), "Icon", "ui/Icon_Arrow", {{0.5f, 0.5f}, {0, 0}, {48, 48}});
    // The arrow art serves both directions: a horizontal scale of -1 flips it for the left button.
    if (mirrored) icon.gameObject().transform().SetLocalScale(engine::Vec3{-1, 1, 1});
    b.gameObject().SetActive(false);
    return b.gameObject().ref();
  };
  play.btnLeft = arrow("BtnLeft", -kArrowX, true, &UIPlay::BtnLeftZone);
  play.btnRight = arrow("BtnRight", kArrowX, false, &UIPlay::BtnRightZone);
}

}  // namespace

// Entry point for the panel. UIPlay has to be created and linked first, because the builders store
// their objects in it and their handlers call it. o.lobby, o.noti and o.gm must already be set.
void BuildHome(GameObject& panel, LobbyScene::Objects& o) {
  UIPlay& play = panel.AddComponent<UIPlay>();
  play._uiLobby = RefOf(o.lobby);
  o.play = &play;
  o.lobby->uiPlay = RefOf(&play);
  BuildStoreButton(panel, o);
  BuildCandyButton(panel, play);
  BuildCarousel(panel, play, o);
  BuildXGoldButton(panel, o);
  BuildEventShortcuts(panel, play);
  engine::Ref<UIPlay> self(&play);
  // Unlike the rest of the panel this button hangs from the bottom edge, so a taller screen widens
  // the gap beneath the card instead of moving the button up.
  Button(panel, "BtnPlay", "ui/Button_Green", {{0.5f, 0}, {0, kPlayY}, kPlayButton}, [self] {
    if (UIPlay* p = self.Get()) p->BtnLoadGamePlay();
  }, "UILobby_play", 52);
}

}  // namespace idlefort::lobbybuild
