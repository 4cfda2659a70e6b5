// The lobby's builder for the daily login, the daily missions and the achievements, and their screens by name.
#include <string>

#include "core/Const.h"
#include "data/DataSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "game/DailyMissionData.h"
#include "game/GameManager.h"
#include "game/ScreenDirectory.h"
#include "lobby/AchievementsController.h"
#include "lobby/AchievementsItem.h"
#include "lobby/DailyController.h"
#include "lobby/DailyItem.h"
#include "lobby/DailyLoopsConst.h"
#include "lobby/DailyMission.h"
#include "lobby/LobbyBuild.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/PopupReward.h"
#include "lobby/SetupNoti.h"
#include "lobby/UILobby.h"
#include "lobby/UIPlay.h"
#include "lobby/WallClock.h"

namespace idlefort {

namespace {

using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;
namespace ui = engine::ui;
using namespace lobbyui;

// --- layout (canvas units) ---
// The play panel's buttons: login and missions beside the play button, achievements on the left edge.
constexpr Vec2 kHomeButton{144, 112};
// Positions are button centres: 82 less half of 144 leaves 10 units to the panel's left edge.
constexpr float kHomeButtonX = 82, kHomeButtonY = 98;
constexpr Vec2 kShortcut{92, 92};
constexpr float kShortcutY = -482;  // below the stored-gold button and the carousel's left arrow
// The login pop-up: 15 tiles in 5 columns, the reward of the day below them.
constexpr Vec2 kDailySize{660, 1010};
constexpr Vec2 kTile{112, 138};
// Columns are 10 apart and rows 12. Five columns span 4 * 122 + 112 = 600 of the pop-up's 660, and
// the third row ends at -112 - 300 - 138 = -550, above the reward block at -600.
constexpr float kTileStepX = 122, kTileStepY = 150, kTilesTop = -112;
constexpr float kRewardTop = -600;
constexpr Vec2 kClaim{260, 96};
// The missions pop-up: five rows.
constexpr Vec2 kMissionsSize{660, 960};
constexpr Vec2 kMissionRow{600, 150};
// Rows are 14 apart. The fifth starts at -104 - 4 * 164 = -760 and ends at -910, inside the
// pop-up's height of 960.
constexpr float kMissionTop = -104, kMissionStep = 164;
constexpr Vec2 kRowButton{176, 80};
// The achievements pop-up: a scrolling list of rows.
constexpr Vec2 kAchievementsSize{660, 1010};
constexpr Vec2 kAchievementRow{600, 160};

// Deduces the type from the pointer, so the wiring below need not spell it out.
template <class T>
engine::Ref<T> RefOf(T* p) {
  return engine::Ref<T>(p);
}

// A bar: the trough and its fill, a filled image whose amount is the progress.
engine::Image& Bar(GameObject& parent, const char* name, const Place& at) {
  // The return value is the fill, not the trough. Callers that want to write over the bar reach
  // the trough as the fill's parent.
  GameObject& bar = Element(parent, name, at);
  ui::AddImage(bar, "ui/Bar_Back", engine::ImageType::Sliced).raycastTarget = false;
  GameObject& fill = ui::CreateElement(bar, "Fill");
  ui::RectOf(fill).Stretch(4, 4, 4, 4);
  engine::Image& image = ui::AddImage(fill, "ui/Bar_Fill_Wave", engine::ImageType::Filled);
  // Starts empty; the owner of the bar sets the progress later.
  image.fillAmount = 0;
  image.raycastTarget = false;
  return image;
}

// An icon with its amount to the right of it.
engine::Text& Amount(GameObject& parent, const char* name, const char* icon, const Place& at, float iconSize, float fontSize,
                     engine::Color color = kInk) {
  // The group holds icon and label together, and the label takes the width the icon leaves: 130
  // wide with a 32 icon gives a label 92 wide starting at 38. The label is returned, so the group
  // is its parent.
  GameObject& group = Element(parent, name, at);
  Picture(group, "Icon", icon, {{0, 0.5f}, {iconSize / 2, 0}, {iconSize, iconSize}}).preserveAspect = true;
  return Label(group, "Amount", "0", {{0, 0.5f}, {iconSize + 6, 0}, {at.size.x - iconSize - 6, at.size.y}, {0, 0.5f}}, fontSize,
               color, TextAnchor::MiddleLeft, true);
}

// The day's main reward shown on its tile: chests, else crystals, else gold.
void TileReward(GameObject& look, const DailyLoginElement* row) {
  const char* icon = "icon/Icon_COIN";
  // A day without a table row shows a coin and 0.
  int amount = row ? row->gold : 0;
  // The comma keeps both assignments under the one `if`; split into two statements, the amount
  // would need braces to stay conditional.
  if (row && row->chest > 0) icon = "icon/Icon_CHEST", amount = row->chest;
  else if (row && row->cry > 0) icon = "icon/Icon_CRYSTAL", amount = row->cry;
  Picture(look, "Icon", icon, {{0.5f, 0.5f}, {0, -2}, {58, 58}}).preserveAspect = true;
  Label(look, "Amount", std::to_string(amount), {{0.5f, 0}, {0, 20}, {kTile.x - 8, 30}}, 22, kInk, TextAnchor::MiddleCenter, true);
}

DailyItem& BuildTile(GameObject& grid, int i, const DailyLoginElement* row) {
  // Tiles run left to right, five to a row. Index 7 has column 2 and row 1, so x is 0 and y is
  // -112 - 150 = -262, and the tile is named "Day8".
  const float x = kTileStepX * (static_cast<float>(i % 5) - 2);
  const float y = kTilesTop - kTileStepY * static_cast<float>(i / 5);
  GameObject& tile = Element(grid, "Day" + std::to_string(i + 1), {{0.5f, 1}, {x, y}, kTile, {0.5f, 1}});
  DailyItem& item = tile.AddComponent<DailyItem>();
  // The glow is 18 units larger than the tile and is created before the card back, so the back
  // covers its middle and a rim of 9 units shows around it.
  GameObject& glow = Element(tile, "Selected", {{0.5f, 0.5f}, {0, 0}, kTile + Vec2{18, 18}});
  ui::AddImage(glow, "ui/Button_Yellow", engine::ImageType::Sliced).raycastTarget = false;
  Picture(tile, "Back", "ui/Frame_Card", {{0.5f, 0.5f}, {0, 0}, kTile}, engine::ImageType::Sliced);
  item.textDay = RefOf(&Label(tile, "Day", "", {{0.5f, 1}, {0, -22}, {kTile.x - 12, 30}}, 22, kInkSoft, TextAnchor::MiddleCenter, true));
  GameObject& look = Element(tile, "Reward", {{0.5f, 0.5f}, {0, -8}, {kTile.x, kTile.y - 30}});
  TileReward(look, row);
  GameObject& done = Element(tile, "Done", {{0.5f, 0.5f}, {0, 0}, kTile});
  // The shade is translucent, which leaves the reward readable under the check mark.
  ui::AddImage(done, "ui/Pixel").color = engine::Color(0.16f, 0.12f, 0.25f, 0.35f);
  Picture(done, "Check", "ui/Icon_Check", {{0.5f, 0.5f}, {0, -10}, {70, 70}}).preserveAspect = true;
  done.SetActive(false);
  glow.SetActive(false);
  item.selected = glow.ref();
  // isReceived holds the group with the reward's icon and amount; the check mark and its shade are
  // in `done`.
  item.isReceived = look.ref();
  item.done = done.ref();
  return item;
}

// Builds the login pop-up and hands the controller refs to the parts it updates. Texts that depend
// on the day stay blank or "0" here.
DailyController& BuildDaily(LobbyScene::Objects& o) {
  Dialog d = BuildDialog(*o.dialogs, "UIDaily", "Daily_Title", kDailySize, "BtnCloseDaily");
  DailyController& c = d.root->AddComponent<DailyController>();
  c._bdLobby = RefOf(o.back);
  c._uiLobby = RefOf(o.lobby);
  engine::Ref<DailyController> self(&c);
  d.close->onClick.AddListener([self] {
    if (DailyController* x = self.Get()) x->HideUi();
  });
  GameObject& panel = *d.panel;
  const auto& rows = o.gm->Data().DataDaily().Data;
  for (int i = 0; i < DailyLoopsConst::kLoginDays; ++i) {
    // The table may hold fewer days than the pop-up shows. Days past its end get a null row, so
    // the grid keeps its full number of tiles.
    const DailyLoginElement* row = i < static_cast<int>(rows.size()) ? &rows[static_cast<size_t>(i)] : nullptr;
    c.items.emplace_back(&BuildTile(panel, i, row));
  }

  // The day's reward.
  GameObject& reward = Element(panel, "Reward", {{0.5f, 1}, {0, kRewardTop}, {kDailySize.x - 60, 180}, {0.5f, 1}});
  ui::AddImage(reward, "ui/Panel_Dark", engine::ImageType::Sliced);
  c.textDay = RefOf(&Label(reward, "Day", "", {{0.5f, 1}, {0, -36}, {kDailySize.x - 100, 44}}, 32, kGold, TextAnchor::MiddleCenter, true));
  // Four equal columns of (660 - 100) / 4 = 140. The last starts at 30 + 420 = 450 and is 132
  // wide, ending at 582 inside the 600 wide block.
  const float w = (kDailySize.x - 100) / 4;
  auto at = [&](int k) { return Place{{0, 0}, {30 + w * static_cast<float>(k), 62}, {w - 8, 64}, {0, 0.5f}}; };
  c.textGold = RefOf(&Amount(reward, "Gold", "icon/Icon_COIN", at(0), 56, 28, kGold));
  c.textCrystal = RefOf(&Amount(reward, "Crystal", "icon/Icon_CRYSTAL", at(1), 56, 28, kCrystal));
  c.textPoison = RefOf(&Amount(reward, "Poison", "icon/Icon_POISON", at(2), 56, 28, kPoison));
  engine::Text& chest = Amount(reward, "Chest", "icon/Icon_CHEST", at(3), 56, 28, kCream);
  c.textChest = RefOf(&chest);
  // Amount returned the label, so its parent is the group with the icon. Keeping the group lets
  // icon and number be hidden together.
  c._chest = chest.gameObject().parent()->ref();

  // The two claim buttons sit on either side of the middle: centres at -142 and 142 with a width
  // of 260 leave a gap of 24 between them.
  engine::Button& x1 = Button(panel, "BtnDailyClaim", "ui/Button_Green", {{0.5f, 0}, {-kClaim.x / 2 - 12, 70}, kClaim}, [self] {
    if (DailyController* x = self.Get()) x->ClaimItem();
  }, "Claim", 38);
  engine::Button& x2 = Button(panel, "BtnDailyClaimX2", "ui/Button_Yellow", {{0.5f, 0}, {kClaim.x / 2 + 12, 70}, kClaim}, [self] {
    if (DailyController* x = self.Get()) x->ClaimItemX2();
  });
  Picture(x2.gameObject(), "Video", "ui/Icon_Video", {{0, 0.5f}, {52, 2}, {60, 60}}).preserveAspect = true;
  KeyLabel(x2.gameObject(), "Label", "Daily_ClaimX2", {{0, 0.5f}, {90, 2}, {kClaim.x - 100, 70}, {0, 0.5f}}, 34, kInk,
           TextAnchor::MiddleCenter, true);
  // Both buttons are kept as objects so that they can be shown or hidden as a pair.
  c.btnClaim = {x1.gameObject().ref(), x2.gameObject().ref()};
  // This text shares the height of the claim buttons and overlaps them, so it has to stay hidden
  // while they are shown.
  engine::Text& back = KeyLabel(panel, "ComeBack", "Daily_ComeBack", {{0.5f, 0}, {0, 70}, {kDailySize.x - 80, 80}}, 30, kInkSoft,
                                TextAnchor::MiddleCenter, true);
  back.gameObject().SetActive(false);
  c.comeBack = back.gameObject().ref();
  return c;
}

// Builds the missions pop-up. The loop index ties everything together: row, icon, gold, points and
// the number passed to Claim all belong to mission i, so the tables must keep the same order.
DailyMission& BuildMissions(LobbyScene::Objects& o) {
  Dialog d = BuildDialog(*o.dialogs, "UIDailyMission", "Mission_Title", kMissionsSize, "BtnCloseMission");
  DailyMission& m = d.root->AddComponent<DailyMission>();
  m._bdLobby = RefOf(o.back);
  m.uiLobby = RefOf(o.lobby);
  engine::Ref<DailyMission> self(&m);
  d.close->onClick.AddListener([self] {
    if (DailyMission* x = self.Get()) x->HideUi();
  });
  // Needs at least DailyMission::kRows entries, because the loop below reads one per row.
  static constexpr const char* kIcons[] = {"ui/Icon_Skill", "ui/Stat_Attack", "ui/Icon_Speed", "icon/Icon_POISON", "icon/Icon_CHEST"};
  for (int i = 0; i < DailyMission::kRows; ++i) {
    const float y = kMissionTop - kMissionStep * static_cast<float>(i);
    GameObject& row = Element(*d.panel, "Mission" + std::to_string(i + 1), {{0.5f, 1}, {0, y}, kMissionRow, {0.5f, 1}});
    ui::AddImage(row, "ui/Frame_Card", engine::ImageType::Sliced);
    Picture(row, "Icon", kIcons[i], {{0, 0.5f}, {58, 0}, {80, 80}}).preserveAspect = true;
    // Text and bar end at 112 + 284 = 396, and the claim button starts at 600 - 16 - 176 = 408,
    // which leaves 12 between them.
    m.textTitle[i] = RefOf(&Label(row, "Goal", "", {{0, 1}, {112, -38}, {284, 40}, {0, 0.5f}}, 26, kInk, TextAnchor::MiddleLeft, true));
    m.textTitle[i]->wrap = false;
    m.sliderItem[i] = RefOf(&Bar(row, "Bar", {{0, 0}, {112, 40}, {284, 36}, {0, 0.5f}}));
    // The value goes on the trough, next to the fill and created after it, so it is drawn over the
    // bar and centred on its whole length, whatever the progress.
    m.text[i] = RefOf(&Label(*m.sliderItem[i]->gameObject().parent(), "Value", "", {{0.5f, 0.5f}, {0, 1}, {274, 32}}, 22, kWhite,
                             TextAnchor::MiddleCenter, true));
    const int gold = DailyLoopsConst::kMissionGold[static_cast<size_t>(i)];
    const int points = DailyLoopsConst::kMissionPoints[static_cast<size_t>(i)];
    // Amount returns its label, so the fixed reward is written straight over the initial "0".
    Amount(row, "Gold", "icon/Icon_COIN", {{0, 0.5f}, {112, 0}, {130, 36}, {0, 0.5f}}, 32, 24).text = std::to_string(gold);
    Amount(row, "Points", "ui/Stat_Extra", {{0, 0.5f}, {250, 0}, {160, 36}, {0, 0.5f}}, 32, 24).text = "+" + std::to_string(points);
    // The row number is captured by value, since the loop variable is gone by the time of the
    // press.
    engine::Button& b = Button(row, "BtnClaimMission" + std::to_string(i + 1), "ui/Button_Green",
                               {{1, 0.5f}, {-kRowButton.x / 2 - 16, 0}, kRowButton}, [self, i] {
                                 if (DailyMission* x = self.Get()) x->Claim(i);
                               });
    // With SpriteSwap the button changes to the grey sprite by itself when it is made
    // non-interactable, so no other code has to set that sprite.
    b.transition = engine::Transition::SpriteSwap;
    b.disabledSprite = "ui/Button_Grey";
    m.btnClaim[i] = RefOf(&b);
    // Its own label, not a translated one: the pop-up draws "Claim" or "Popup_Play_Received" by state.
    engine::Text& label = Label(b.gameObject(), "Text", "", {{0.5f, 0.5f}, {0, 2}, kRowButton - Vec2{14, 10}}, 25, kWhite,
                                TextAnchor::MiddleCenter, true);
    label.wrap = false;
    m.textBtnClaim[i] = RefOf(&label);
    m.transformItem[i] = row.ref();
  }
  return m;
}

// Makes one blank row; icon, title and amounts are for the caller to fill in. BuildAchievements
// passes it to the controller as the way to make rows.
AchievementsItem& BuildAchievementRow(GameObject& content) {
  GameObject& row = Element(content, "Achievement", {{0, 1}, {0, 0}, kAchievementRow, {0, 1}});
  ui::AddImage(row, "ui/Frame_Card", engine::ImageType::Sliced);
  AchievementsItem& a = row.AddComponent<AchievementsItem>();
  a.iconItem = RefOf(&Picture(row, "Icon", "", {{0, 0.5f}, {60, 0}, {84, 84}}));
  a.iconItem->preserveAspect = true;
  a.textTitle = RefOf(&Label(row, "Title", "", {{0, 1}, {116, -40}, {280, 44}, {0, 0.5f}}, 24, kInk, TextAnchor::MiddleLeft, true));
  a.textTitle->wrap = false;
  engine::Image& bar = Bar(row, "Bar", {{0, 0}, {116, 42}, {280, 36}, {0, 0.5f}});
  a.slider = RefOf(&bar);
  a.textValue = RefOf(&Label(*bar.gameObject().parent(), "Value", "", {{0.5f, 0.5f}, {0, 1}, {270, 32}}, 22, kWhite,
                             TextAnchor::MiddleCenter, true));
  GameObject& rewards = Element(row, "Rewards", {{0, 0.5f}, {116, 0}, {300, 36}, {0, 0.5f}});
  a.textGold = RefOf(&Amount(rewards, "Gold", "icon/Icon_COIN", {{0, 0.5f}, {0, 0}, {140, 36}, {0, 0.5f}}, 32, 24));
  a.textCrystal = RefOf(&Amount(rewards, "Crystal", "icon/Icon_CRYSTAL", {{0, 0.5f}, {150, 0}, {140, 36}, {0, 0.5f}}, 32, 24));
  engine::Ref<AchievementsItem> self(&a);
  engine::Button& b = Button(row, "BtnClaimAchievement", "ui/Button_Green", {{1, 0.5f}, {-kRowButton.x / 2 - 16, 0}, kRowButton},
                             [self] {
                               if (AchievementsItem* x = self.Get()) x->Claim();
                             }, "Claim", 25);
  a.btnClaim = RefOf(&b);
  // The button's image is kept beside the button so its sprite can be changed directly.
  a.btnImage = RefOf(b.gameObject().GetComponent<engine::Image>());
  // The rewards and the button are grouped to be hidden together, making room for the "Complete"
  // mark, which is centred on the same spot as the button.
  a.hideObject = {rewards.ref(), b.gameObject().ref()};
  GameObject& complete = Element(row, "Complete", {{1, 0.5f}, {-kRowButton.x / 2 - 16, 0}, {kRowButton.x, 120}});
  Picture(complete, "Check", "ui/Icon_Check", {{0.5f, 1}, {0, -38}, {64, 64}}).preserveAspect = true;
  KeyLabel(complete, "Label", "Achievement_Done", {{0.5f, 0}, {0, 20}, {kRowButton.x, 32}}, 22, kInkSoft, TextAnchor::MiddleCenter, true);
  complete.SetActive(false);
  a._complete = complete.ref();
  return a;
}

AchievementsController& BuildAchievements(LobbyScene::Objects& o) {
  Dialog d = BuildDialog(*o.dialogs, "UIAchievements", "Achievement_Title", kAchievementsSize, "BtnCloseAchievements");
  AchievementsController& c = d.root->AddComponent<AchievementsController>();
  c._bdLobby = RefOf(o.back);
  c.popupReward = RefOf(o.reward);
  engine::Ref<AchievementsController> self(&c);
  d.close->onClick.AddListener([self] {
    if (AchievementsController* x = self.Get()) x->HideUi();
  });
  // The view is 1010 - 150 = 860 high. Five rows of 160 with gaps of 12 take 848, so five fit at
  // once and the rest is reached by scrolling.
  GameObject& view = Element(*d.panel, "List", {{0.5f, 0.5f}, {0, -30}, {kAchievementRow.x, kAchievementsSize.y - 150}});
  // Clips the rows that are scrolled out of the view, which would otherwise be drawn over the
  // pop-up's title and edge.
  view.AddComponent<engine::RectMask>();
  ui::AddImage(view, "ui/Pixel").color = engine::Color(0, 0, 0, 0);  // takes the drags between rows
  // Height starts at 0 because fitContent below lets the layout size it to its rows. The pivot is
  // at the top, so the list grows downwards.
  GameObject& content = Element(view, "Content", {{0.5f, 1}, {0, 0}, {kAchievementRow.x, 0}, {0.5f, 1}});
  auto& layout = content.AddComponent<engine::LayoutGroup>();
  layout.axis = engine::LayoutAxis::Vertical;
  layout.spacing = 12;
  layout.fitContent = true;
  auto& scroll = view.AddComponent<engine::ScrollRect>();
  scroll.content = RefOf(&ui::RectOf(content));
  scroll.horizontal = false;
  scroll.vertical = true;
  // Clamped stops the list at its ends instead of letting it be dragged past them.
  scroll.movementType = engine::MovementType::Clamped;
  c.scroll = RefOf(&scroll);
  c.parent = content.ref();
  // Stores a function, not a row: the controller calls it with a parent for each row it wants. It
  // captures nothing, so it does not depend on this builder's locals.
  c.item = [](GameObject& parent) -> AchievementsItem& { return BuildAchievementRow(parent); };
  c.iconItems = {"ui/Stat_Attack", "ui/Icon_Speed", "ui/Icon_Skill", "icon/Icon_POISON", "ui/Icon_Trophy"};
  return c;
}

// A play-panel button that opens `dialog`, with its icon, its translated name and a dot.
GameObject& HomeButton(GameObject& panel, const char* name, const Place& at, const char* icon, const char* key, UIBase& dialog,
                       bool withLabel) {
  // Held as UIBase, so one handler opens whichever dialog it is given.
  engine::Ref<UIBase> target(&dialog);
  engine::Button& b = Button(panel, name, "ui/Panel_Dark", at, [target] {
    if (UIBase* d = target.Get()) d->ShowUi();
  });
  // Without a label the icon is larger and centred, and `key` is not used; callers may pass an
  // empty one.
  if (withLabel) {
    Picture(b.gameObject(), "Icon", icon, {{0.5f, 1}, {0, -38}, {62, 62}}).preserveAspect = true;
    KeyLabel(b.gameObject(), "Text", key, {{0.5f, 0}, {0, 20}, {at.size.x - 6, 32}}, 20, kWhite, TextAnchor::MiddleCenter, true)
        .wrap = false;
  } else {
    Picture(b.gameObject(), "Icon", icon, {{0.5f, 0.5f}, {0, 2}, {72, 72}}).preserveAspect = true;
  }
  // The result is the dot, not the button, because the callers hand it on to the lobby's
  // notification component.
  return Dot(b.gameObject());
}

}  // namespace

// Needs the game manager, lobby, dialog layer, reward pop-up, play panel and notification
// component to be present in `o`, so it has to run after those are built.
void lobbybuild::BuildDailyLoops(LobbyScene::Objects& o) {
  // The missions' day is the lobby's wall clock's.
  o.gm->Slot<DailyMissionData>().clock = [] { return WallClock::Now(); };
  // Dialogs come first, since the play panel's buttons below are built around refs to them.
  DailyController& daily = BuildDaily(o);
  DailyMission& missions = BuildMissions(o);
  AchievementsController& achievements = BuildAchievements(o);
  GameObject& panel = o.play->gameObject();
  o.noti->daily = HomeButton(panel, "BtnDaily", {{0, 0}, {kHomeButtonX, kHomeButtonY}, kHomeButton}, "ui/Icon_Calendar", "Daily_Button",
                             daily, true).ref();
  // The missions sit on the card's left edge under the achievements: right of the play button is the
  // battle pass's entry.
  o.noti->dailyMission = HomeButton(panel, "BtnMission", {{0, 1}, {52, kShortcutY - kShortcut.y - 16}, kShortcut},
                                    "ui/Icon_Mission", "Mission_Button", missions, false).ref();
  // The trophy button spans -436 to -528 around its centre at -482. The missions button above is
  // centred at -482 - 92 - 16 = -590, so 16 units separate the two.
  o.noti->achievement = HomeButton(panel, "BtnAchievements", {{0, 1}, {52, kShortcutY}, kShortcut}, "ui/Icon_Trophy", "",
                                   achievements, false).ref();
}

namespace {

// Finds the dialog of type T in the running lobby and shows it. `what` is used just for the error
// text.
template <class T>
bool OpenDialog(const char* what, std::string& error) {
  const LobbyScene::Objects o = LobbyScene::Current();
  engine::Runtime* rt = engine::Runtime::Current();
  // Passing true includes inactive objects; the dialogs are built hidden, so a search among active
  // ones would miss a closed dialog.
  T* dialog = (o.lobby && rt) ? rt->FindFirst<T>(true) : nullptr;
  if (!dialog) {
    error = std::string("the ") + what + " opens over the lobby (scene 0), which is not loaded";
    return false;
  }
  dialog->ShowUi();
  return true;
}

}  // namespace

// Registers the openers without touching the lobby. The dialog is looked up when a screen is
// opened, so registering can happen before the lobby exists, and opening too early returns false
// with an error text.
void lobbybuild::RegisterDailyLoopScreens() {
  ScreenDirectory::Register("daily", [](engine::Runtime&, std::string& error) { return OpenDialog<DailyController>("daily login", error); });
  ScreenDirectory::Register("missions", [](engine::Runtime&, std::string& error) { return OpenDialog<DailyMission>("daily missions", error); });
  ScreenDirectory::Register("achievements", [](engine::Runtime&, std::string& error) {
    return OpenDialog<AchievementsController>("achievements list", error);
  });
}

}  // namespace idlefort
