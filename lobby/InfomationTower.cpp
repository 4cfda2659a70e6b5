/*
 * Builds and drives the panel that shows one tower, either locked with its price or unlocked with
 * its level and star upgrades. Build creates all widgets once; InitInfo then picks the tower and
 * the view, and LevelBlock fills the parts that depend on level, stones and crystals. The button
 * handlers let TowerRules decide and carry out a purchase, and on success refresh the lobby's
 * currency text, this panel and the controller's item. TowerRules is created afresh in each call
 * from the profile, event data and tower table, so the panel itself holds only the shown tower and
 * display values.
 */
#include "lobby/InfomationTower.h"

#include <string>

#include "core/Const.h"
#include "core/ESound.h"
#include "core/KSHelper.h"
#include "data/DataEvent.h"
#include "data/DataSystem.h"
#include "data/GameProfile.h"
#include "data/TowerRules.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/GameManager.h"
#include "game/PlayProgress.h"
#include "game/SoundManager.h"
#include "lobby/DecorativeController.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/ProgressionConst.h"
#include "lobby/Setting.h"
#include "lobby/UILobby.h"

namespace idlefort {

using namespace lobbyui;
using engine::TextAnchor;
using engine::Ref;

namespace {

constexpr engine::Color kStone = engine::Color::Hex(0x9fd3ff);

template <class T>
Ref<T> R(T& t) {
  return Ref<T>(&t);
}

// SetText and Show both skip an empty reference, so the refresh code below can run without testing
// each widget.
void SetText(const Ref<engine::Text>& t, const std::string& s) {
  if (engine::Text* p = t.Get()) p->text = s;
}
void Show(const Ref<engine::GameObject>& g, bool on) {
  if (engine::GameObject* p = g.Get()) p->SetActive(on);
}
std::string Pct(int v) { return std::to_string(v) + "%"; }

// Tiers 1 and 2 pick lv1 and lv2, and every other tier falls through to lv3.
std::string TowerSprite(const DataTowerElement& row, int star) {
  const int tier = TowerRules::Tier(star);
  return "tower/" + (tier == 1 ? row.lv1 : tier == 2 ? row.lv2 : row.lv3);
}

}  // namespace

// Creates the panel under parent with its value texts empty; InitInfo has to follow to choose a
// tower and a view. The button handlers capture a Ref to the panel and test it, so a press after
// its removal does nothing.
InfomationTower& InfomationTower::Build(engine::GameObject& parent, DecorativeController& controller) {
  engine::GameObject& root = Element(parent, "InfomationTower", {{0.5f, 1}, {0, -8}, {690, 540}, {0.5f, 1}});
  engine::ui::AddImage(root, "ui/Panel_Dark", engine::ImageType::Sliced).raycastTarget = false;
  auto& info = root.AddComponent<InfomationTower>();
  info._controller = Ref<DecorativeController>(&controller);
  Ref<InfomationTower> self(&info);

  engine::GameObject& art = Element(root, "Art", {{0, 1}, {140, -150}, {240, 240}});
  engine::ui::AddImage(art, "ui/Frame_Card", engine::ImageType::Sliced).raycastTarget = false;
  info.iconTower = R(Picture(art, "Tower", "", {{0.5f, 0.5f}, {0, 0}, {210, 210}}));
  info.iconTower.Get()->preserveAspect = true;
  info.nameTower = R(Label(root, "Name", "", {{0, 1}, {280, -40}, {390, 44}, {0, 0.5f}}, 32, kCream, TextAnchor::MiddleLeft, true));
  info.decriptionTower = R(Label(root, "Description", "", {{0, 1}, {280, -104}, {390, 80}, {0, 0.5f}}, 20, kWhite,
                                 TextAnchor::UpperLeft));
  info.nameSkin = R(Label(root, "Skin", "", {{0, 1}, {280, -160}, {300, 30}, {0, 0.5f}}, 20, kGold, TextAnchor::MiddleLeft, true));
  engine::GameObject& skinLock = Element(root, "SkinLock", {{0, 1}, {600, -160}, {34, 34}});
  engine::ui::AddImage(skinLock, "ui/Icon_Lock").raycastTarget = false;
  info.lockSkin = skinLock.ref();
  engine::GameObject& full = Element(root, "FullStars", {{0, 1}, {640, -160}, {34, 34}});
  engine::ui::AddImage(full, "ui/Milestone_On").raycastTarget = false;
  info.decTower = full.ref();
  for (size_t i = 0; i < 3; ++i) {
    const float x = 100.0f + 40.0f * static_cast<float>(i);
    engine::Image& slot = Picture(root, "StarSlot" + std::to_string(i), "ui/Milestone_Off", {{0, 1}, {x, -292}, {36, 36}});
    // OjStar is the empty slot and listStar the lit star inside it. The star is a child, so hiding
    // a slot hides its star too.
    info.OjStar[i] = slot.gameObject().ref();
    info.listStar[i] = Picture(slot.gameObject(), "Star", "ui/Milestone_On", {{0.5f, 0.5f}, {0, 0}, {36, 36}}).gameObject().ref();
  }

  // Locked view.
  engine::GameObject& locked = Element(root, "Locked", {{0.5f, 0}, {0, 0}, {690, 230}, {0.5f, 0}});
  // The locked and unlocked views take the same strip at the bottom of the panel, and InitInfo
  // shows one of them at a time.
  info.ojLock = locked.ref();
  KeyLabel(locked, "Bonus", "Tower_BaseBonus", {{0, 1}, {30, -24}, {630, 34}, {0, 0.5f}}, 22, kCream, TextAnchor::MiddleLeft, true);
  info.tLAt = R(Label(locked, "Attack", "", {{0, 1}, {120, -70}, {190, 34}}, 22, kWhite));
  info.tLSp = R(Label(locked, "Speed", "", {{0, 1}, {345, -70}, {190, 34}}, 22, kWhite));
  info.tLHp = R(Label(locked, "Health", "", {{0, 1}, {570, -70}, {190, 34}}, 22, kWhite));
  engine::Button& gemButton = Button(locked, "BtnBuyTower", "ui/Button_Yellow", {{0.5f, 0}, {0, 60}, {320, 88}}, [self] {
    if (InfomationTower* i = self.Get()) i->BtnBuyGem();
  });
  Picture(gemButton.gameObject(), "Crystal", "icon/Icon_CRYSTAL", {{0, 0.5f}, {44, 0}, {48, 48}}).preserveAspect = true;
  info.tLockPriceGem = R(Label(gemButton.gameObject(), "Price", "", {{0, 0.5f}, {74, 0}, {220, 44}, {0, 0.5f}}, 30, kInk,
                               TextAnchor::MiddleCenter, true));
  info.btnGem = gemButton.gameObject().ref();
  engine::Text& pack = KeyLabel(locked, "FromPack", "Tower_FromEvent", {{0.5f, 0}, {0, 60}, {600, 80}}, 24, kGold,
                                TextAnchor::MiddleCenter, true);
  // The pack notice sits where the crystal button does. Only one of the two may show, which
  // InitInfo decides by whether the tower has a crystal price.
  info.btnPrice = pack.gameObject().ref();

  // Unlocked view.
  engine::GameObject& open = Element(root, "Unlocked", {{0.5f, 0}, {0, 0}, {690, 236}, {0.5f, 0}});
  info.ojUnLock = open.ref();
  // The level label hangs on the root, not on the unlocked view, so hiding that view does not hide
  // it; InitInfo switches it separately.
  info.lv = R(Label(root, "Level", "", {{0, 1}, {280, -200}, {120, 36}, {0, 0.5f}}, 28, kCream, TextAnchor::MiddleLeft, true));
  engine::GameObject& next = Element(open, "StatNext", {{0, 1}, {0, 0}, {690, 100}, {0, 1}});
  info.StatNext = next.ref();
  const char* keys[3] = {"Tower_Attack", "Tower_Speed", "Tower_Health"};
  // These arrays and keys share one order: attack, speed, health. Index i fills the column at x =
  // 120, 345 or 570, so an entry moved in one array must move in the others.
  Ref<engine::Text>* nows[3] = {&info.at, &info.sp, &info.hp};
  Ref<engine::Text>* nexts[3] = {&info.atNext, &info.spNext, &info.hpNext};
  Ref<engine::Text>* hoz[3] = {&info.atHoz, &info.spHoz, &info.hpHoz};
  // StatHoz covers the same area as StatNext. One shows the current values alone, the other
  // current and next side by side, and LevelBlock switches between them.
  engine::GameObject& single = Element(open, "StatHoz", {{0, 1}, {0, 0}, {690, 100}, {0, 1}});
  info.StatHoz = single.ref();
  for (int i = 0; i < 3; ++i) {
    const float x = 120.0f + 225.0f * static_cast<float>(i);
    KeyLabel(next, std::string("Key") + std::to_string(i), keys[i], {{0, 1}, {x, -22}, {210, 30}}, 20, kCream,
             TextAnchor::MiddleCenter, true);
    *nows[i] = R(Label(next, std::string("Now") + std::to_string(i), "", {{0, 1}, {x - 48, -60}, {90, 32}}, 24, kWhite));
    Picture(next, std::string("Arrow") + std::to_string(i), "ui/Icon_Arrow", {{0, 1}, {x, -60}, {24, 24}});
    *nexts[i] = R(Label(next, std::string("Next") + std::to_string(i), "", {{0, 1}, {x + 50, -60}, {90, 32}}, 24,
                        engine::Color::Hex(0x8ee07a), TextAnchor::MiddleCenter, true));
    KeyLabel(single, std::string("Key") + std::to_string(i), keys[i], {{0, 1}, {x, -22}, {210, 30}}, 20, kCream,
             TextAnchor::MiddleCenter, true);
    *hoz[i] = R(Label(single, std::string("Value") + std::to_string(i), "", {{0, 1}, {x, -60}, {150, 32}}, 24, kWhite));
  }
  engine::Button& up = Button(open, "BtnLevelTower", "ui/Button_Green", {{0, 0}, {180, 62}, {300, 96}}, [self] {
    if (InfomationTower* i = self.Get()) i->BtnIncreaseStone();
  });
  // The button's own label is hidden because a title and a stone price take its place.
  if (engine::GameObject* l = up.gameObject().FindChild("Label")) l->SetActive(false);
  KeyLabel(up.gameObject(), "Title", "Tower_LevelUp", {{0.5f, 1}, {0, -26}, {280, 34}}, 24, kWhite, TextAnchor::MiddleCenter, true);
  Picture(up.gameObject(), "Stone", "icon/Icon_STONE", {{0.5f, 0}, {-50, 28}, {36, 36}}).preserveAspect = true;
  info.textStone = R(Label(up.gameObject(), "Price", "", {{0.5f, 0}, {20, 28}, {120, 36}}, 28, kStone, TextAnchor::MiddleCenter, true));
  info.btnUpgrade = R(up);
  // Shares its place with the level button; LevelBlock shows this text when there is no further
  // level to buy.
  engine::Text& maxed = KeyLabel(open, "LevelMax", "Tower_LevelMax", {{0, 0}, {180, 62}, {300, 60}}, 30,
                                 engine::Color::Hex(0xffb347), TextAnchor::MiddleCenter, true);
  info.levelMax = maxed.gameObject().ref();

  engine::GameObject& star = Element(open, "StarBlock", {{1, 0}, {-180, 62}, {320, 120}});
  info.starBlock = star.ref();
  info.lvdk = R(Label(star, "NeedLevel", "", {{0, 1}, {10, -14}, {150, 30}, {0, 0.5f}}, 22, kWhite, TextAnchor::MiddleLeft, true));
  info.checkDklv = Picture(star, "LevelOk", "ui/Milestone_On", {{0, 1}, {150, -14}, {24, 24}}).gameObject().ref();
  Picture(star, "Crystal", "icon/Icon_CRYSTAL", {{0, 1}, {190, -14}, {28, 28}}).preserveAspect = true;
  info.gem = R(Label(star, "Crystals", "", {{0, 1}, {210, -14}, {80, 30}, {0, 0.5f}}, 22, kCrystal, TextAnchor::MiddleLeft, true));
  info.checkDkGem = Picture(star, "CrystalOk", "ui/Milestone_On", {{0, 1}, {296, -14}, {24, 24}}).gameObject().ref();
  engine::Button& starUp = Button(star, "BtnStarTower", "ui/Button_Yellow", {{0.5f, 0}, {0, 40}, {300, 76}}, [self] {
    if (InfomationTower* i = self.Get()) i->BtnUpgarde();
  }, "Tower_StarUp", 26);
  info.btnStar = R(starUp);
  info.notiUpgrade = Dot(starUp.gameObject()).ref();

  // Effects.
  auto fx = [&](const char* name, engine::Color c) {
    engine::GameObject& g = Element(art, name, {{0.5f, 0.5f}, {0, 0}, {250, 250}});
    auto& img = engine::ui::AddImage(g, "ui/Circle_Soft");
    img.color = c;
    img.raycastTarget = false;
    g.SetActive(false);
    return g.ref();
  };
  info.updateTower = fx("FxLevel", engine::Color::Hex(0x8ee07a));
  info.upgradeStar = fx("FxStar", engine::Color::Hex(0xffd23f));
  info.fxUnlockSkil = fx("FxSkill", engine::Color::Hex(0xff9ac0));

  // The new-skin pop-up, over the whole panel.
  engine::GameObject& popup = Element(root, "PopupNewSkin", {{0.5f, 0.5f}, {0, 0}, {690, 540}});
  // Unlike the panel's background, this image takes raycasts, so presses on the pop-up do not
  // reach the buttons beneath it.
  engine::ui::AddImage(popup, "ui/Panel_Dark", engine::ImageType::Sliced).raycastTarget = true;
  KeyLabel(popup, "Title", "Tower_NewSkin", {{0.5f, 1}, {0, -50}, {600, 50}}, 36, kGold, TextAnchor::MiddleCenter, true);
  info.popupSkinImage = R(Picture(popup, "Skin", "", {{0.5f, 0.5f}, {0, 10}, {280, 280}}));
  info.popupSkinImage.Get()->preserveAspect = true;
  Ref<engine::GameObject> popupRef = popup.ref();
  Button(popup, "BtnCloseSkin", "ui/Button_Green", {{0.5f, 0}, {0, 60}, {240, 80}}, [popupRef] {
    if (engine::GameObject* g = popupRef.Get()) g->SetActive(false);
  }, "Popup_OK", 30);
  popup.SetActive(false);
  info.popupNewSkin = popupRef;
  return info;
}

void InfomationTower::OnCreate() {
  Ref<InfomationTower> self(this);
  // InitInfo writes the names and descriptions as already translated strings, so a language change
  // has to run it again for the shown tower. Before a controller is set there is nothing to redo.
  Setting::EV_Change_Language().AddListener(gameObject(), [self] {
    if (InfomationTower* i = self.Get(); i && i->_controller.Get()) i->InitInfo(i->tower, *i->_controller.Get());
  });
}

// Selects the tower and redraws the whole panel. A tower missing from the table leaves the widgets
// as they were.
void InfomationTower::InitInfo(ETower t, DecorativeController& controller) {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  tower = t;
  _controller = Ref<DecorativeController>(&controller);
  const DataTower& table = gm->Data().DataTower();
  const DataTowerElement* row = table.Data.Find(t);
  if (!row) return;
  TowerRules rules(gm->Profile(), gm->Event().TowerData(), table);
  const bool open = rules.IsUnlocked(t);
  const TowerModel model = rules.Model(t);
  Show(ojLock, !open);
  Show(ojUnLock, open);
  // When the label is gone an empty Ref is passed, which Show ignores.
  Show(lv.Get() ? lv.Get()->gameObject().ref() : Ref<engine::GameObject>(), open);
  SetText(nameTower, KSHelper::GetTranslation(row->nameTower));
  SetText(decriptionTower, KSHelper::GetTranslation(row->decriptionTower));
  SetText(nameSkin, KSHelper::GetTranslation(row->nameSkin));
  // A locked tower is drawn with the look of star 0, whatever its model holds.
  if (engine::Image* i = iconTower.Get()) i->sprite = TowerSprite(*row, open ? model.star : 0);
  Show(lockSkin, !open || model.star < 2);
  Show(decTower, open && model.star == row->sumStar);
  // sumStar sets how many slots appear and the model's star how many are lit: with 3 and 2, three
  // slots show and two of them are filled.
  for (size_t i = 0; i < 3; ++i) {
    Show(OjStar[i], static_cast<int>(i) < row->sumStar);
    Show(listStar[i], open && static_cast<int>(i) < model.star);
  }
  if (!open) {
    // The locked view shows the bonuses of level 0.
    const TowerStats base = rules.StatsAt(t, 0);
    SetText(tLAt, KSHelper::GetTranslation("Tower_Attack") + " " + Pct(base.attack));
    SetText(tLSp, KSHelper::GetTranslation("Tower_Speed") + " " + Pct(base.speed));
    SetText(tLHp, KSHelper::GetTranslation("Tower_Health") + " " + Pct(base.health));
    // No crystal price means the tower is not sold for crystals: the button gives way to the pack
    // notice, and priceGem falls back to 0 behind the hidden button.
    const auto price = DataTower::CrystalPrice(*row);
    priceGem = price.value_or(0);
    Show(btnGem, price.has_value());
    Show(btnPrice, !price.has_value());
    SetText(tLockPriceGem, std::to_string(priceGem));
    // Leaves before LevelBlock, which fills only widgets of the unlocked state.
    return;
  }
  LevelBlock();
}

// Redraws what a level purchase can change, reading the model again so it shows the state after
// the purchase. It leaves the picture, star row and skin lock alone; those need InitInfo.
void InfomationTower::LevelBlock() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  const DataTower& table = gm->Data().DataTower();
  TowerRules rules(gm->Profile(), gm->Event().TowerData(), table);
  const TowerModel model = rules.Model(tower);
  const DataTowerElement* row = table.Data.Find(tower);
  level = model.indexLevelTower;
  SetText(lv, "Lv." + std::to_string(level));
  const StarStep step = rules.NextStar(tower, model.star);
  // The star block shows only while the tower has a star left and the level that star asks for can
  // be reached. A required level above MaxLevel hides the block even if the star count is below
  // sumStar.
  const bool starsLeft = row && model.star < row->sumStar && step.level <= rules.MaxLevel(tower);
  levelDK = step.level;
  gemValue = step.crystals;
  Show(starBlock, starsLeft);
  SetText(lvdk, "Lv." + std::to_string(levelDK));
  SetText(gem, std::to_string(gemValue));
  const bool levelOk = level >= levelDK, gemOk = gm->Profile().GetCrystal() >= gemValue;
  Show(checkDklv, levelOk);
  Show(checkDkGem, gemOk);
  Show(notiUpgrade, levelOk && gemOk);
  if (engine::Button* b = btnStar.Get()) {
    // The button stays pressable while level or crystals are short and only turns grey, so the
    // press reaches BtnUpgarde, which tells the player which of the two is lacking.
    b->interactable = starsLeft;
    if (auto* image = b->gameObject().GetComponent<engine::Image>())
      image->sprite = levelOk && gemOk ? "ui/Button_Yellow" : "ui/Button_Grey";
  }

  const TowerStats now = rules.StatsAt(tower, level);
  SetText(atHoz, Pct(now.attack));
  SetText(spHoz, Pct(now.speed));
  SetText(hpHoz, Pct(now.health));
  // An empty price means there is no next level: the button disappears and the maximum text takes
  // its place.
  const std::optional<int> price = rules.LevelPrice(tower, level);
  engine::Button* b = btnUpgrade.Get();
  Show(levelMax, !price);
  if (b) b->gameObject().SetActive(price.has_value());
  bool showNext = false;
  if (price) {
    SetText(textStone, std::to_string(*price));
    const int stones = gm->Profile().GetIntToName(Const::STONE);
    // With no stones at all the level counts as out of reach, even at a price of 0.
    const bool afford = stones >= *price && stones > 0;
    const auto* rows = table.DataStatsTower.Find(tower);
    // The preview needs a next row in the tower's stat list: with 10 rows, level 8 can show row 9,
    // but level 9 has nothing to compare with.
    if (afford && rows && level + 1 < static_cast<int>(rows->size())) {
      const TowerStats after = rules.StatsAt(tower, level + 1);
      SetText(at, Pct(now.attack));
      SetText(sp, Pct(now.speed));
      SetText(hp, Pct(now.health));
      SetText(atNext, Pct(after.attack));
      SetText(spNext, Pct(after.speed));
      SetText(hpNext, Pct(after.health));
      showNext = true;
    }
    if (b) {
      // Here, in contrast to the star button, a lack of stones disables the button as well as
      // greying it.
      b->interactable = afford;
      if (auto* image = b->gameObject().GetComponent<engine::Image>()) image->sprite = afford ? "ui/Button_Green" : "ui/Button_Grey";
    }
  }
  Show(StatNext, showNext);
  // Exactly one of the two stat blocks is visible. The plain one is used when the next level is
  // too dear or does not exist.
  Show(StatHoz, !showNext);
}

// LevelUp both checks and performs the purchase, so the code after the switch runs only on Done.
// The refreshes follow it because they read the new level and stone count.
void InfomationTower::BtnIncreaseStone() {
  GameManager* gm = GameManager::Instance();
  UILobby* l = UILobby::Instance();
  DecorativeController* c = _controller.Get();
  if (!gm || !l || !c) return;
  TowerRules rules(gm->Profile(), gm->Event().TowerData(), gm->Data().DataTower());
  switch (rules.LevelUp(tower)) {
    case TowerRules::Result::NotKey: l->GetText("NotKey", 0); return;
    case TowerRules::Result::Done: break;
    default: return;  // the top level ignores presses
  }
  PlayProgress::Tell(Progress::TowerLevel);
  l->SetTextStone();
  LevelBlock();
  c->ResetItem(tower);
  gm->Sound().PlayFXSound(ESound::POWERUP);
  // A further press while the effect is showing still raises the level but starts no second
  // routine; otherwise the first one would hide the effect in the middle of the second.
  if (!isFxPlay) StartRoutine(ShowFor(updateTower, ProgressionConst::kLevelFxSeconds, &isFxPlay));
}

// StarUp checks and performs the upgrade, and each shortage gets its own message. Nothing after
// the switch runs unless the star was gained.
void InfomationTower::BtnUpgarde() {
  GameManager* gm = GameManager::Instance();
  UILobby* l = UILobby::Instance();
  DecorativeController* c = _controller.Get();
  if (!gm || !l || !c) return;
  TowerRules rules(gm->Profile(), gm->Event().TowerData(), gm->Data().DataTower());
  switch (rules.StarUp(tower)) {
    case TowerRules::Result::NotLvTower: l->GetText("NotLvTower", 0); return;
    case TowerRules::Result::NotCrystal: l->GetText("NotCrystal", 0); return;
    case TowerRules::Result::Done: break;
    default: return;
  }
  PlayProgress::Tell(Progress::TowerStar);
  gm->Sound().PlayFXSound(ESound::POWERUPUPGRADE);
  if (!isFxUpgrade) StartRoutine(ShowFor(upgradeStar, ProgressionConst::kStarFxSeconds, &isFxUpgrade));
  l->SetTextCrystal();
  // Read after StarUp, so this is the new star, and both the skill effect and the skin lookup go
  // by it.
  const int star = rules.Model(tower).star;
  if (star == TowerRules::kSkillStar) StartRoutine(ShowFor(fxUnlockSkil, ProgressionConst::kSkillFxSeconds, nullptr));
  const std::string skin = TowerRules::NewSkinAt(tower, star);
  // An empty name means this star brings no new skin, and the pop-up stays closed.
  if (!skin.empty()) {
    if (engine::Image* i = popupSkinImage.Get()) i->sprite = "tower/" + skin;
    Show(popupNewSkin, true);
  }
  // A new star can change the picture, star row and skin lock, so the whole panel is redrawn
  // instead of LevelBlock alone.
  InitInfo(tower, *c);
  c->ResetItem(tower);
}

void InfomationTower::BtnBuyGem() {
  GameManager* gm = GameManager::Instance();
  UILobby* l = UILobby::Instance();
  if (!gm || !l) return;
  TowerRules rules(gm->Profile(), gm->Event().TowerData(), gm->Data().DataTower());
  switch (rules.BuyWithCrystals(tower)) {
    case TowerRules::Result::NotCrystal: l->GetText("NotCrystal", 0); return;
    case TowerRules::Result::Done: break;
    default: return;
  }
  l->SetTextCrystal();
  gm->Sound().PlayFXSound(ESound::UNLOCK);
  // UnlockTower switches the panel to the unlocked view; the crystals have been dealt with by
  // BuyWithCrystals at this point.
  UnlockTower();
}

// Marks the shown tower as unlocked without charging anything. Unlock runs first because InitInfo
// asks the rules which view to show.
void InfomationTower::UnlockTower() {
  GameManager* gm = GameManager::Instance();
  DecorativeController* c = _controller.Get();
  if (!gm || !c) return;
  TowerRules(gm->Profile(), gm->Event().TowerData(), gm->Data().DataTower()).Unlock(tower);
  InitInfo(tower, *c);
  c->ResetItem(tower);
  c->SetBtnBtnEquip(false);
}

// Grants 1000 stones for nothing, then updates the stone text and the level block so that the
// price button reflects the new amount.
void InfomationTower::Hack() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  gm->Profile().AddIntToName(Const::STONE, 1000);
  if (UILobby* l = UILobby::Instance()) l->SetTextStone();
  LevelBlock();
}

// Shows fx for the given seconds and keeps busy true meanwhile; a null busy means overlapping runs
// are not guarded. The Ref is taken by value because the routine goes on after its caller has
// returned. For the same reason busy must point to something that outlives the wait, such as the
// panel's own fields.
engine::Routine InfomationTower::ShowFor(Ref<engine::GameObject> fx, double seconds, bool* busy) {
  if (busy) *busy = true;
  Show(fx, true);
  co_await engine::WaitSeconds(seconds);
  Show(fx, false);
  if (busy) *busy = false;
}

}  // namespace idlefort
