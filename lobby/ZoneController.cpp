/*
 * Fills one zone card from the player's record and runs the claim of its milestone rewards.
 * InitZone picks the zone and calls Setup, which copies the record into _data, redraws the texts
 * from that copy and hands the markers their waves. A claim goes from Claim to the pop-up and back
 * through OnRewardPaid, which records the wave and calls Setup again so the markers show it. A
 * language change only redraws the texts.
 */
#include "lobby/ZoneController.h"

#include "core/KSHelper.h"
#include "data/DataSystem.h"
#include "data/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/i18n/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "lobby/LevelReward.h"
#include "lobby/LobbyConst.h"
#include "lobby/MilestoneWindow.h"
#include "lobby/PopupReward.h"
#include "lobby/Setting.h"

namespace idlefort {

void ZoneController::OnCloned(const engine::CloneMap& map) {
  numberOfTimesPlayed = map.Map(numberOfTimesPlayed);
  theBest = map.Map(theBest);
  title = map.Map(title);
  zoneName = map.Map(zoneName);
  backdrop = map.Map(backdrop);
  for (auto& l : levels) l = map.Map(l);
  _popupReward = map.Map(_popupReward);
}

void ZoneController::OnCreate() {
  engine::Ref<ZoneController> self(this);
  // The listener holds a Ref and looks it up on each call, so a language change after the card is
  // gone does nothing.
  Setting::EV_Change_Language().AddListener(gameObject(), [self] {
    if (ZoneController* c = self.Get()) c->RedrawTexts();
  });
}

void ZoneController::InitZone(int index) {
  _index = index;
  // Zones count from 0 but sprites from 1: index 0 loads zone/Zone_1.
  if (engine::Image* b = backdrop.Get()) b->sprite = "zone/Zone_" + std::to_string(index + 1);
  Setup();
}

void ZoneController::RedrawTexts() {
  if (engine::Text* t = title.Get()) t->text = engine::Format(KSHelper::GetTranslation("UILobby_play_zone"), _index + 1);
  if (engine::Text* t = zoneName.Get(); t && _index >= 0 && _index < static_cast<int>(LobbyConst::kZoneNameKeys.size()))
    t->text = KSHelper::GetTranslation(LobbyConst::kZoneNameKeys[static_cast<size_t>(_index)]);
  if (engine::Text* t = numberOfTimesPlayed.Get())
    t->text = engine::Format(KSHelper::GetTranslation("UILobby_play_numberTimePlayed"), _data.timesPlayer);
  if (engine::Text* t = theBest.Get()) t->text = engine::Format(KSHelper::GetTranslation("UILobby_play_bestWave"), _data.bestPlayer);
}

namespace {
// The milestone window a zone's card shows now.
MilestoneWindow WindowOf(GameManager& gm, int zone, int bestWave) {
  const DataWaveReward& table = gm.Data().DataWaveReward();
  PlayerController& player = gm.Player();
  // Row 0 belongs to wave 1, so the row count is also the last wave in the table and wave w is
  // read at row w - 1.
  const int lastRewardWave = static_cast<int>(table.Data.size());
  return MilestoneWindow::For(bestWave, lastRewardWave, [&](int w) {
    const auto cell = DataWaveReward::ParseCell(table.Reward(w - 1, zone));
    return cell && (cell->gold > 0 || cell->chest > 0) && !player.GetLevelClaim(w, zone);
  });
}
}  // namespace

bool ZoneController::FirstMilestoneClaimable(int zone) {
  GameManager* gm = GameManager::Instance();
  if (!gm) return false;
  const MilestoneWindow window = WindowOf(*gm, zone, gm->Player().GetZoneReward(zone).bestPlayer);
  if (!window.played) return false;
  // waves[0] is the left marker. The condition below is the one WindowOf passes to the window, so
  // change both together.
  const int w = window.waves[0];
  const auto cell = DataWaveReward::ParseCell(gm->Data().DataWaveReward().Reward(w - 1, zone));
  return cell && (cell->gold > 0 || cell->chest > 0) && !gm->Player().GetLevelClaim(w, zone);
}

void ZoneController::Setup() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  _data = gm->Player().GetZoneReward(_index);
  RedrawTexts();
  const DataWaveReward& table = gm->Data().DataWaveReward();
  const int zone = _index;
  const MilestoneWindow window = WindowOf(*gm, zone, _data.bestPlayer);
  // Stops at the shorter of the two lists, so a card with fewer markers than waves fills the
  // leftmost ones.
  for (size_t i = 0; i < levels.size() && i < window.waves.size(); ++i) {
    if (LevelReward* marker = levels[i].Get()) {
      const int w = window.waves[i];
      marker->Init(w, window.played, table.Reward(w - 1, zone), *this, window.played);
    }
  }
}

void ZoneController::Claim(int gold, int chest, int x) {
  PopupReward* popup = _popupReward.Get();
  if (!popup) return;
  // Set before the pop-up opens, because OnRewardPaid learns the wave only from this field.
  indexClaimed = x;
  popup->InitReward(gold, 0, 0, chest, "", "", false, this);
  popup->ShowUi();
}

void ZoneController::OnRewardPaid() {
  GameManager* gm = GameManager::Instance();
  // Wave 0 means that no claim is open, so a payment then marks nothing. Clearing the field
  // afterwards keeps a second call from marking the wave again.
  if (gm && indexClaimed > 0) gm->Player().SetLevelClaim(indexClaimed, _index, 1);
  indexClaimed = 0;
  Setup();
}

}  // namespace idlefort
