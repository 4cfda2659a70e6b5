/*
 * Builds a tower card as a button with two overlapping faces, open and locked, plus one mark for
 * the tower being shown and one for the equipped tower. Init reads the table row and the player's
 * progress through TowerRules, chooses the face and fills in pictures, texts and stars; it can be
 * repeated, as the language listener does. A click is only passed on to the DecorativeController.
 * Unclick, Equip and UnEquip switch a single mark without asking the rules again.
 */
#include "lobby/ItemTower.h"

#include <memory>
#include <string>

#include "core/EnumNames.h"
#include "core/KSHelper.h"
#include "data/DataSystem.h"
#include "data/DataEvent.h"
#include "data/TowerRules.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/GameManager.h"
#include "lobby/DecorativeController.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/Setting.h"

namespace idlefort {

using namespace lobbyui;
using engine::TextAnchor;

namespace {
constexpr engine::Vec2 kCard{158, 214};
}

ItemTower& ItemTower::Build(engine::GameObject& parent, DecorativeController& controller, ETower tower) {
  const std::string name(ToName(tower));
  engine::Ref<DecorativeController> owner(&controller);
  // The button wants its handler before the ItemTower exists, because the component is added to
  // the button's own object. The handler therefore shares this holder, which is filled in once the
  // component has been made.
  auto holder = std::make_shared<engine::Ref<ItemTower>>();
  engine::Button& b = Button(parent, "Card_" + name, "ui/Frame_Card", {{0, 1}, {0, 0}, kCard}, [holder] {
    if (ItemTower* t = holder->Get()) t->Click();
  });
  engine::GameObject& card = b.gameObject();
  // The card writes its own texts, so a child named Label that comes with the button is hidden.
  if (engine::GameObject* label = card.FindChild("Label")) label->SetActive(false);
  auto& item = card.AddComponent<ItemTower>();
  item.eTower = tower;
  item._controller = owner;
  *holder = engine::Ref<ItemTower>(&item);
  engine::GameObject& highlight = Element(card, "Highlight", {{0.5f, 0.5f}, {0, 0}, kCard + engine::Vec2{10, 10}});
  engine::ui::AddImage(highlight, "ui/Button_Yellow", engine::ImageType::Sliced).raycastTarget = false;
  // As first sibling it is drawn beneath the card's other children. At 168 by 224 against the
  // card's 158 by 214 it stands out by 5 units on each side.
  highlight.SetAsFirstSibling();
  item.ojClickSelect = highlight.ref();

  // The open face and the locked face below have the same size and place, so only one may be
  // active; Init sets them to opposite states.
  engine::GameObject& open = Element(card, "Unlocked", {{0.5f, 0.5f}, {0, 0}, kCard});
  item.towerUnlock = engine::Ref<engine::Image>(&Picture(open, "Tower", "", {{0.5f, 1}, {0, -66}, {110, 110}}));
  item.towerUnlock.Get()->preserveAspect = true;
  item.levelTower = engine::Ref<engine::Text>(&Label(open, "Level", "", {{0, 1}, {10, -16}, {80, 26}, {0, 0.5f}}, 20, kInk,
                                                      TextAnchor::MiddleLeft, true));
  item.tAttack = engine::Ref<engine::Text>(&Label(open, "Attack", "", {{0.5f, 0}, {-50, 30}, {52, 24}}, 16, kInkSoft));
  item.tSpeed = engine::Ref<engine::Text>(&Label(open, "Speed", "", {{0.5f, 0}, {0, 30}, {52, 24}}, 16, kInkSoft));
  item.tHealth = engine::Ref<engine::Text>(&Label(open, "Health", "", {{0.5f, 0}, {50, 30}, {52, 24}}, 16, kInkSoft));
  for (size_t i = 0; i < 3; ++i) {
    // Gives x = -30, 0 and 30 for the three slots, which centres the row on the card.
    const float x = -30.0f + 30.0f * static_cast<float>(i);
    engine::Image& slot = Picture(open, "StarSlot" + std::to_string(i), "ui/Milestone_Off", {{0.5f, 1}, {x, -128}, {26, 26}});
    item.OjStar[i] = slot.gameObject().ref();
    // The lit star is a child of its slot, so hiding the slot hides the star with it.
    engine::Image& star = Picture(slot.gameObject(), "Star", "ui/Milestone_On", {{0.5f, 0.5f}, {0, 0}, {26, 26}});
    item.listStar[i] = star.gameObject().ref();
  }
  item.ojUnlock = open.ref();

  engine::GameObject& shut = Element(card, "Locked", {{0.5f, 0.5f}, {0, 0}, kCard});
  engine::Image& dark = Picture(shut, "Tower", "", {{0.5f, 1}, {0, -66}, {110, 110}});
  dark.preserveAspect = true;
  dark.color = engine::Color::Hex(0x1a1a24);
  item.towerLock = engine::Ref<engine::Image>(&dark);
  Picture(shut, "Lock", "ui/Icon_Lock", {{0.5f, 1}, {0, -66}, {48, 48}}).preserveAspect = true;
  item.ojLock = shut.ref();

  // The name and the equipped mark hang on the card itself, not on a face, so swapping the faces
  // does not affect them.
  item.nameTower = engine::Ref<engine::Text>(&Label(card, "Name", "", {{0.5f, 0}, {0, 60}, {152, 28}}, 18, kInk,
                                                     TextAnchor::MiddleCenter, true));
  engine::GameObject& equipped = Element(card, "Equipped", {{1, 1}, {-22, -22}, {36, 36}});
  engine::ui::AddImage(equipped, "ui/Button_Green", engine::ImageType::Sliced).raycastTarget = false;
  Label(equipped, "Mark", "E", {{0.5f, 0.5f}, {0, 0}, {36, 36}}, 20, kWhite, TextAnchor::MiddleCenter, true);
  item.oSelect = equipped.ref();
  return item;
}

// The redraw takes the controller's present eTowerSelect, which keeps the highlight on the tower
// shown at that moment. A card without a controller is skipped.
void ItemTower::OnCreate() {
  engine::Ref<ItemTower> self(this);
  Setting::EV_Change_Language().AddListener(gameObject(), [self] {
    if (ItemTower* t = self.Get(); t && t->_controller.Get()) t->Init(t->_controller.Get()->eTowerSelect, *t->_controller.Get());
  });
}

void ItemTower::Init(ETower towerSelect, DecorativeController& controller) {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  _controller = engine::Ref<DecorativeController>(&controller);
  const DataTower& table = gm->Data().DataTower();
  const DataTowerElement* row = table.Data.Find(eTower);
  // A tower without a table row keeps what the card showed before, since no widget has been
  // touched yet.
  if (!row) return;
  TowerRules rules(gm->Profile(), gm->Event().TowerData(), table);
  const bool open = rules.IsUnlocked(eTower);
  const TowerModel model = rules.Model(eTower);
  if (engine::GameObject* g = ojUnlock.Get()) g->SetActive(open);
  if (engine::GameObject* g = ojLock.Get()) g->SetActive(!open);
  const int tier = TowerRules::Tier(model.star);
  // Tier 1 takes the lv1 picture, tier 2 lv2, and any other tier lv3.
  if (engine::Image* i = towerUnlock.Get()) i->sprite = "tower/" + (tier == 1 ? row->lv1 : tier == 2 ? row->lv2 : row->lv3);
  if (engine::Image* i = towerLock.Get()) i->sprite = "tower/" + row->black;
  const bool shown = eTower == towerSelect;
  if (engine::GameObject* g = ojClickSelect.Get()) g->SetActive(shown);
  // The equipped mark follows the rules and not towerSelect, so it can sit on a different card
  // from the highlight.
  if (engine::GameObject* g = oSelect.Get()) g->SetActive(eTower == rules.Equipped());
  if (engine::Text* t = nameTower.Get()) t->text = KSHelper::GetTranslation(row->nameTower);
  const TowerStats s = rules.StatsAt(eTower, model.indexLevelTower);
  if (engine::Text* t = tAttack.Get()) t->text = std::to_string(s.attack) + "%";
  if (engine::Text* t = tSpeed.Get()) t->text = std::to_string(s.speed) + "%";
  if (engine::Text* t = tHealth.Get()) t->text = std::to_string(s.health) + "%";
  if (engine::Text* t = levelTower.Get()) t->text = "Lv." + std::to_string(model.indexLevelTower);
  for (size_t i = 0; i < 3; ++i) {
    // sumStar decides how many slots show and model.star how many are lit. With 2 and 1, slots 0
    // and 1 show and only the star in slot 0 is lit.
    if (engine::GameObject* g = OjStar[i].Get()) g->SetActive(static_cast<int>(i) < row->sumStar);
    if (engine::GameObject* g = listStar[i].Get()) g->SetActive(static_cast<int>(i) < model.star);
  }
}

void ItemTower::Click() {
  if (DecorativeController* c = _controller.Get()) c->ShowInfomationTower(eTower);
}

void ItemTower::Unclick() {
  if (engine::GameObject* g = ojClickSelect.Get()) g->SetActive(false);
}

// Switches the mark and records nothing: the next Init sets it again from what the rules report as
// equipped.
void ItemTower::Equip() {
  if (engine::GameObject* g = oSelect.Get()) g->SetActive(true);
}

void ItemTower::UnEquip() {
  if (engine::GameObject* g = oSelect.Get()) g->SetActive(false);
}

}  // namespace idlefort
