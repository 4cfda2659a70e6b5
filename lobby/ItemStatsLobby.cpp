/*
 * Builds and runs the upgrade row of one permanent stat. Build makes the widgets and keeps
 * references to them; Init then supplies the table data, after which SetLabRunComplete reads the
 * lab bonus, GetStats computes and writes the figures, and CheckButton compares a price with the
 * player's gold. A press goes to BtnStatIncrease, which refreshes _coin, buys through
 * PermanentStats and raises the lobby's asset event. Level, equipment and lab values come from the
 * shared GameManager and UILobby, and count as zero when their source is missing.
 */
#include "lobby/ItemStatsLobby.h"

#include <string>

#include "core/EnumNames.h"
#include "core/KSHelper.h"
#include "data/BattleStats.h"
#include "data/DataSystem.h"
#include "data/GameProfile.h"
#include "data/PermanentStats.h"
#include "data/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/GameManager.h"
#include "game/PlayProgress.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/ProgressionConst.h"
#include "lobby/Setting.h"
#include "lobby/UILobby.h"

namespace idlefort {

using namespace lobbyui;
using engine::TextAnchor;

namespace {

const char* PanelIcon(ETable t) {
  switch (t) {
    case ETable::Attack_Panel: return "ui/Stat_Attack";
    case ETable::Hp_Panel: return "ui/Stat_Health";
    case ETable::Gold_Panel: return "ui/Stat_Gold";
    case ETable::Sp_Panel: return "ui/Stat_Extra";
  }
  return "ui/Stat_Extra";
}

}  // namespace

// The texts start empty and the icon is a placeholder: the row has no figures until Init passes in
// the stat's data.
ItemStatsLobby& ItemStatsLobby::Build(engine::GameObject& parent, GameStats stat) {
  const std::string name(ToName(stat));
  engine::GameObject& row = Element(parent, "Row_" + name, {{0, 1}, {0, 0}, {ProgressionConst::kRowWidth, ProgressionConst::kRowHeight}});
  engine::ui::AddImage(row, "ui/Frame_Card", engine::ImageType::Sliced).raycastTarget = false;
  auto& item = row.AddComponent<ItemStatsLobby>();
  // Init looks this child up by the name "Icon" to put in the picture of the stat's panel, so both
  // places must use the same name.
  engine::Image& icon = Picture(row, "Icon", "ui/Stat_Attack", {{0, 0.5f}, {56, 0}, {72, 72}});
  icon.preserveAspect = true;
  item.nameStats = engine::Ref<engine::Text>(&Label(row, "Name", "", {{0, 1}, {108, -30}, {ProgressionConst::kNameWidth, 40}, {0, 0.5f}}, 26, kInk,
                                                     TextAnchor::MiddleLeft, true));
  item.statsNow = engine::Ref<engine::Text>(&Label(row, "Now", "", {{0, 0}, {108, 34}, {150, 36}, {0, 0.5f}}, 26, kInkSoft,
                                                    TextAnchor::MiddleLeft, true));
  engine::GameObject& arrow = Element(row, "Arrow", {{0, 0}, {278, 34}, {30, 30}});
  engine::ui::AddImage(arrow, "ui/Icon_Arrow").raycastTarget = false;
  item.statsNext = engine::Ref<engine::Text>(&Label(row, "Next", "", {{0, 0}, {300, 34}, {150, 36}, {0, 0.5f}}, 26,
                                                     engine::Color::Hex(0x2f8f3a), TextAnchor::MiddleLeft, true));
  // The press handler keeps a Ref rather than a plain pointer and resolves it at each press, so it
  // does nothing when the row can't be found.
  engine::Ref<ItemStatsLobby> self(&item);
  engine::Button& b = Button(row, "BtnBuy_" + name, item.btnSpriteUnlock, {{1, 0.5f}, {-112, 0}, {196, 84}}, [self] {
    if (ItemStatsLobby* i = self.Get()) i->BtnStatIncrease();
  });
  item.btn = engine::Ref<engine::Button>(&b);
  item.btnImage = engine::Ref<engine::Image>(b.gameObject().GetComponent<engine::Image>());
  Picture(b.gameObject(), "Coin", "icon/Icon_COIN", {{0, 0.5f}, {34, 0}, {44, 44}}).preserveAspect = true;
  item.gold = engine::Ref<engine::Text>(&Label(b.gameObject(), "Price", "", {{0, 0.5f}, {60, 0}, {126, 40}, {0, 0.5f}}, 28,
                                                kGold, TextAnchor::MiddleCenter, true));
  // These three, the buy button with its price, the arrow and the next value, make no sense at the
  // top level. GetStats hides them there and shows the max label, which starts hidden.
  item.listHide.push_back(b.gameObject().ref());
  item.listHide.push_back(arrow.ref());
  item.listHide.push_back(item.statsNext.Get()->gameObject().ref());
  engine::Text& maxText = KeyLabel(row, "Max", "Hud_Max", {{1, 0.5f}, {-112, 0}, {196, 60}}, 34, engine::Color::Hex(0xd9480f),
                                   TextAnchor::MiddleCenter, true);
  maxText.gameObject().SetActive(false);
  item.max = maxText.gameObject().ref();
  (void)icon;
  return item;
}

// The name is translated inside GetStats, so running it again is enough to redraw the row in the
// new language.
void ItemStatsLobby::OnCreate() {
  engine::Ref<ItemStatsLobby> self(this);
  Setting::EV_Change_Language().AddListener(gameObject(), [self] {
    if (ItemStatsLobby* i = self.Get()) i->GetStats();
  });
}

void ItemStatsLobby::Init(const DataElement& data, std::string_view anim) {
  _data = data;
  limit = data.limit;
  percent = data.percent;
  if (engine::GameObject* icon = gameObject().FindChild("Icon")) {
    if (auto* image = icon->GetComponent<engine::Image>()) image->sprite = PanelIcon(data.table);
  }
  // This must follow the assignment of _data: the level, the equipment bonus, the lab lookup and
  // the price are all found through it.
  SetLabRunComplete();
  gameObject().SetActive(true);
  if (anim == "anim") {
    // Rows added by an unlock grow in.
    gameObject().transform().SetLocalScale(0.2f);
    engine::tween::Scale(gameObject(), 1.0f, 0.25);
  }
}

int ItemStatsLobby::Level() const {
  GameManager* gm = GameManager::Instance();
  return gm ? gm->Player().playerInfo.player[_data.type] : 0;
}

// The lobby keeps these bonuses by stat type. The lookup uses find, so asking for a stat without a
// bonus gives 0 and adds no entry to the map.
float ItemStatsLobby::Equipment() const {
  UILobby* l = UILobby::Instance();
  if (!l) return 0;
  auto it = l->dataGacha.find(_data.type);
  return it == l->dataGacha.end() ? 0.0f : it->second;
}

// Not every stat needs a lab counterpart: when LabOf returns nothing, lab is 0. The value is
// stored before GetStats runs, because GetStats passes the member on instead of reading the lab
// itself.
void ItemStatsLobby::SetLabRunComplete() {
  UILobby* l = UILobby::Instance();
  const auto labStat = BattleStats::LabOf(_data.type);
  lab = (l && labStat) ? l->LabValue(*labStat) : 0.0f;
  GetStats();
  CheckButton();
}

void ItemStatsLobby::GetStats() {
  UILobby* l = UILobby::Instance();
  const float discount = l ? l->LabValue(StatsLab::Gold_Discount) : 0.0f;
  const PermanentRow r = PermanentStats::Row(_data, Level(), Equipment(), lab, discount);
  if (engine::Text* t = nameStats.Get()) {
    t->text = KSHelper::GetTranslation(_data.name);
    t->wrap = false;
    // The size is chosen from the translated text, so this has to come after the text is set. With
    // wrapping off, the name must fit on one line.
    t->fontSize = ProgressionConst::NameFontSize(t->text);
  }
  // This switch goes one way: below the top level nothing here brings the hidden widgets back or
  // hides the max label.
  if (r.atMax) {
    if (engine::GameObject* m = max.Get()) m->SetActive(true);
    for (auto& h : listHide)
      if (engine::GameObject* g = h.Get()) g->SetActive(false);
  }
  if (engine::Text* t = statsNow.Get()) t->text = PermanentRow::ValueText(r.now, percent);
  if (engine::Text* t = statsNext.Get()) t->text = PermanentRow::ValueText(r.next, percent);
  value = r.now;
  // The price to pay and the price on the label are separate fields of the row: _coin goes to the
  // purchase, shownPrice only to the text.
  _coin = r.price;
  if (engine::Text* t = gold.Get()) t->text = std::to_string(r.shownPrice);
}

void ItemStatsLobby::CheckButton() {
  GameManager* gm = GameManager::Instance();
  engine::Button* b = btn.Get();
  engine::Image* image = btnImage.Get();
  if (!gm || !b || !image) return;
  const float full = KSHelper::AlgorithmGetStats(Level(), _data.startCoin, _data.initialCoin, _data.levelCoin);
  if (full <= static_cast<float>(gm->Profile().GetGold())) {
    image->sprite = btnSpriteUnlock;
    b->interactable = true;
  } else {
    // Only the picture changes here and interactable is left alone, so a button that could be
    // pressed before still reaches BtnStatIncrease and its NotGold message.
    image->sprite = btnSpriteLock;
  }
}

void ItemStatsLobby::BtnStatIncrease() {
  GameManager* gm = GameManager::Instance();
  UILobby* l = UILobby::Instance();
  if (!gm || !l) return;
  // Recomputes _coin first, since the level or the lab discount may have changed after the row was
  // last drawn.
  GetStats();
  const auto result = PermanentStats::Buy(gm->Profile(), gm->Player(), gm->Data().Data(), _data.type, _coin);
  if (result == PermanentStats::Result::NotGold) {
    l->GetText("NotGold", 0);
    return;
  }
  // Only a lack of gold gets a message. Any other refusal ends here quietly, so the progress
  // report and the gold redraw below follow real purchases only.
  if (result != PermanentStats::Result::Bought) return;
  PlayProgress::Tell(Progress::FactoryLevel);
  // The gold is taken: every row and offer checks again and the counter redraws.
  l->onGetAsset.Invoke(true);
  l->SetTextGold();
}

}  // namespace idlefort
