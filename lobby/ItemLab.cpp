/*
 * Builds a lab row in code, fills it from its stat entry and the player's lab level, and starts
 * research through LabResearch. Build makes the widgets and Init then supplies the data. GetStats
 * redraws texts and caches the price, CheckButton compares that price with the player's poison,
 * and SetResearch swaps the start button for the researching label. Starting research also
 * refreshes the controller's slots and buttons, since a slot and poison are shared between rows.
 */
#include "lobby/ItemLab.h"

#include <string>

#include "core/EnumNames.h"
#include "core/KSHelper.h"
#include "data/DataSystem.h"
#include "data/GameProfile.h"
#include "data/LabResearch.h"
#include "data/PermanentStats.h"
#include "data/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/GameManager.h"
#include "lobby/LabController.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/ProgressionConst.h"
#include "lobby/Setting.h"
#include "lobby/UILobby.h"
#include "lobby/WallClock.h"

namespace idlefort {

using namespace lobbyui;
using engine::TextAnchor;

ItemLab& ItemLab::Build(engine::GameObject& parent, LabController& lab, StatsLab stat) {
  const std::string name(ToName(stat));
  engine::GameObject& row = Element(parent, "Lab_" + name, {{0, 1}, {0, 0}, {ProgressionConst::kLabRowWidth, ProgressionConst::kRowHeight}});
  engine::ui::AddImage(row, "ui/Frame_Card", engine::ImageType::Sliced).raycastTarget = false;
  auto& item = row.AddComponent<ItemLab>();
  item._labController = engine::Ref<LabController>(&lab);
  Picture(row, "Icon", "icon/Icon_POISON", {{0, 0.5f}, {52, 0}, {64, 64}}).preserveAspect = true;
  item.nameStats = engine::Ref<engine::Text>(&Label(row, "Name", "", {{0, 1}, {96, -30}, {ProgressionConst::kNameWidth - 10, 40}, {0, 0.5f}}, 26, kInk,
                                                     TextAnchor::MiddleLeft, true));
  item.statsNow = engine::Ref<engine::Text>(&Label(row, "Now", "", {{0, 0}, {96, 34}, {100, 36}, {0, 0.5f}}, 24, kInkSoft,
                                                    TextAnchor::MiddleLeft, true));
  engine::GameObject& arrow = Element(row, "Arrow", {{0, 0}, {206, 34}, {28, 28}});
  engine::ui::AddImage(arrow, "ui/Icon_Arrow").raycastTarget = false;
  item.statsNext = engine::Ref<engine::Text>(&Label(row, "Next", "", {{0, 0}, {224, 34}, {100, 36}, {0, 0.5f}}, 24,
                                                     engine::Color::Hex(0x2f8f3a), TextAnchor::MiddleLeft, true));
  item.timerText = engine::Ref<engine::Text>(&Label(row, "Time", "", {{0, 0}, {330, 34}, {110, 36}, {0, 0.5f}}, 20, kInkSoft,
                                                     TextAnchor::MiddleLeft, false));
  // The press handler holds a handle and tests it, so it does not rely on the row still existing.
  engine::Ref<ItemLab> self(&item);
  engine::Button& b = Button(row, "BtnLab_" + name, item.btnSpriteUnlock, {{1, 0.5f}, {-106, 0}, {184, 84}}, [self] {
    if (ItemLab* i = self.Get()) i->BtnStatIncrease();
  });
  item.btn = engine::Ref<engine::Button>(&b);
  item.btnImage = engine::Ref<engine::Image>(b.gameObject().GetComponent<engine::Image>());
  Picture(b.gameObject(), "Poison", "icon/Icon_POISON", {{0, 0.5f}, {32, 0}, {42, 42}}).preserveAspect = true;
  item.poisonText = engine::Ref<engine::Text>(&Label(b.gameObject(), "Price", "", {{0, 0.5f}, {56, 0}, {120, 40}, {0, 0.5f}},
                                                      28, kPoison, TextAnchor::MiddleCenter, true));
  // The order matters: SetResearch toggles entry 0 alone, so the button must stay first. Reaching
  // the top level hides the whole list.
  item.listHide = {b.gameObject().ref(), arrow.ref(), item.statsNext.Get()->gameObject().ref(),
                   item.timerText.Get()->gameObject().ref()};
  // This label and the Max label sit at the button's position, so they start hidden and only one
  // of the three should show at a time.
  engine::Text& researching = KeyLabel(row, "Researching", "Lab_Researching", {{1, 0.5f}, {-106, 0}, {184, 60}}, 24, kInkSoft,
                                       TextAnchor::MiddleCenter, true);
  researching.gameObject().SetActive(false);
  item.research = researching.gameObject().ref();
  engine::Text& maxText = KeyLabel(row, "Max", "Hud_Max", {{1, 0.5f}, {-106, 0}, {184, 60}}, 34, engine::Color::Hex(0xd9480f),
                                   TextAnchor::MiddleCenter, true);
  maxText.gameObject().SetActive(false);
  item.max = maxText.gameObject().ref();
  return item;
}

// The stat name is translated inside GetStats, so a language change needs a full redraw of the
// texts.
void ItemLab::OnCreate() {
  engine::Ref<ItemLab> self(this);
  Setting::EV_Change_Language().AddListener(gameObject(), [self] {
    if (ItemLab* i = self.Get()) i->GetStats();
  });
}

void ItemLab::Init(const DataElementLab& data, int index) {
  _data = data;
  _index = index;
  limit = data.limit;
  percent = data.percent;
  GetStats();
}

void ItemLab::GetStats() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  const LabRow r = LabResearch::Row(_data, gm->Player().PlayerLab.player[_data.type]);
  if (engine::Text* t = nameStats.Get()) {
    t->text = KSHelper::GetTranslation(_data.name);
    t->wrap = false;
    // The size is chosen from the translated text, with wrapping off, so it must be set after the
    // text.
    t->fontSize = ProgressionConst::NameFontSize(t->text);
  }
  // At the top level the Max label replaces the button, arrow, next value and time; the current
  // value stays visible and is still written below.
  if (r.atMax) {
    if (engine::GameObject* m = max.Get()) m->SetActive(true);
    if (engine::GameObject* m = research.Get()) m->SetActive(false);
    for (auto& h : listHide)
      if (engine::GameObject* g = h.Get()) g->SetActive(false);
  }
  if (engine::Text* t = statsNow.Get()) t->text = PermanentRow::ValueText(r.now, percent);
  if (engine::Text* t = statsNext.Get()) t->text = PermanentRow::ValueText(r.next, percent);
  // CheckButton works from this cached price, so GetStats has to run before it whenever the level
  // changes.
  _coin = r.price;
  if (engine::Text* t = poisonText.Get()) t->text = KSHelper::FloatToString(r.price);
  if (engine::Text* t = timerText.Get()) t->text = KSHelper::AlgorithmGetStatsTime(gm->Player().PlayerLab.player[_data.type], _data.startTime, _data.initialTime, _data.levelTime);
}

void ItemLab::CheckButton() {
  GameManager* gm = GameManager::Instance();
  LabController* lab = _labController.Get();
  engine::Button* b = btn.Get();
  engine::Image* image = btnImage.Get();
  if (!gm || !lab || !b || !image) return;
  // Both conditions are needed: enough poison and a free slot. A price equal to the balance
  // passes, so 50 poison pays for a price of 50.
  if (_coin <= static_cast<float>(gm->Profile().GetPoison()) && lab->CheckSlotLab()) {
    image->sprite = btnSpriteUnlock;
    b->interactable = true;
  } else {
    // Only the sprite changes here; interactable is left as it was, so a grey button can still be
    // pressed and BtnStatIncrease then gives the answer.
    image->sprite = btnSpriteLock;
  }
}

void ItemLab::BtnStatIncrease() {
  GameManager* gm = GameManager::Instance();
  UILobby* l = UILobby::Instance();
  LabController* lab = _labController.Get();
  if (!gm || !l || !lab) return;
  LabResearch model(gm->Profile(), gm->Player(), gm->Data().DataLab());
  // The model makes the real decision, independent of the button's look. Lack of poison gets a
  // message; other refusals end without one, and nothing on the row changes.
  switch (model.StartResearch(_index, WallClock::Now())) {
    case LabResearch::Start::NotPoison: l->GetText("NotPoison", 0); return;
    case LabResearch::Start::Started: break;
    default: return;
  }
  l->GetAsset(false);
  // The slots are reloaded before the controller checks the buttons, so that the check comes after
  // the new research has taken its slot.
  lab->ReloadSlots();
  SetResearch(true);
  lab->CheckButton();
}

// The order counts: the start button comes back first, GetStats then caches the price of the new
// level, and CheckButton compares against that price.
void ItemLab::Increase() {
  SetResearch(false);
  GetStats();
  CheckButton();
}

void ItemLab::SetResearch(bool on) {
  GameManager* gm = GameManager::Instance();
  // A row at its top level shows neither the button nor the researching label, whatever is passed
  // in, which leaves the place to the Max label.
  const bool capped = gm && LabResearch::Row(_data, gm->Player().PlayerLab.player[_data.type]).atMax;
  if (engine::GameObject* r = research.Get()) r->SetActive(on && !capped);
  // Only the button is swapped; the arrow, next value and time stay visible while research runs.
  if (!listHide.empty())
    if (engine::GameObject* g = listHide[0].Get()) g->SetActive(!on && !capped);
}

}  // namespace idlefort
