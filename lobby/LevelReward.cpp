/*
 * Draws one wave marker on a zone card and answers a press on its reward. Init reads the reward
 * cell and the player's claim record, then sets texts, badges and sprites. Claim later uses the
 * amounts, wave and card that Init stored, so Init has to run first.
 */
#include "lobby/LevelReward.h"

#include <cstdio>

#include "data/PlayerController.h"
#include "data/WaveTables.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "lobby/UILobby.h"
#include "lobby/ZoneController.h"

namespace idlefort {

void LevelReward::OnCloned(const engine::CloneMap& map) {
  textLevel = map.Map(textLevel);
  icon = map.Map(icon);
  reward = map.Map(reward);
  rewardImage = map.Map(rewardImage);
  rewardAmount = map.Map(rewardAmount);
  rewardChest = map.Map(rewardChest);
  rewardChestAmount = map.Map(rewardChestAmount);
  _uiLobby = map.Map(_uiLobby);
  _controller = map.Map(_controller);
}

// Amounts below 10000 are written in full; larger ones are cut, so the text does not promise more
// than is paid.
std::string LevelReward::ShortAmount(int value) {
  char buffer[32];
  if (value < 10000) {
    std::snprintf(buffer, sizeof buffer, "%d", value);
  } else if (value < 100000) {
    // One decimal, dropped when it is 0 ("12.5K", "20K"), cut rather than rounded up.
    const int tenths = value / 100;
    if (tenths % 10 == 0) std::snprintf(buffer, sizeof buffer, "%dK", tenths / 10);
    else std::snprintf(buffer, sizeof buffer, "%d.%dK", tenths / 10, tenths % 10);
  } else if (value < 1000000) {
    // No decimal from 100000 up: 450900 gives "450K", and 999999 stays "999K" instead of reading
    // "1000K".
    std::snprintf(buffer, sizeof buffer, "%dK", value / 1000);
  } else {
    // Counted in tenths of a million: 1250000 gives 12, shown as "1.2M", while 2000000 gives 20,
    // shown as "2M".
    const int tenths = value / 100000;
    if (tenths % 10 == 0) std::snprintf(buffer, sizeof buffer, "%dM", tenths / 10);
    else std::snprintf(buffer, sizeof buffer, "%d.%dM", tenths / 10, tenths % 10);
  }
  return buffer;
}

void LevelReward::Init(int indexLevel, bool played, std::string_view waveReward, ZoneController& controller,
                       bool isClaim) {
  index = indexLevel;
  _isClaim = isClaim;
  _controller = engine::Ref<ZoneController>(&controller);
  // The mark is hidden first and comes back below just for a readable cell that pays something and
  // is unclaimed. Without a game manager the wave counts as unclaimed.
  if (engine::GameObject* mark = reward.Get()) mark->SetActive(false);
  GameManager* gm = GameManager::Instance();
  const auto cell = DataWaveReward::ParseCell(waveReward);
  const bool claimed = gm && gm->Player().GetLevelClaim(indexLevel, controller._index);
  if (cell && (cell->gold > 0 || cell->chest > 0) && !claimed) {
    gold = cell->gold;
    chest = cell->chest;
    if (engine::GameObject* mark = reward.Get()) mark->SetActive(true);
  }
  if (engine::Text* t = rewardAmount.Get()) t->text = gold > 0 ? ShortAmount(gold) : "";
  if (engine::GameObject* c = rewardChest.Get()) c->SetActive(chest > 0);
  if (engine::Text* t = rewardChestAmount.Get()) t->text = "x" + std::to_string(chest);
  if (engine::Image* i = icon.Get()) i->sprite = played ? playedSp : unplayedSp;
  if (engine::Image* i = rewardImage.Get()) i->sprite = played ? claimableSp : waitingSp;
  if (engine::Text* t = textLevel.Get()) t->text = std::to_string(indexLevel);
}

// _isClaim decides the outcome here, while the sprites follow the separate `played` argument of
// Init; callers must keep the two in agreement.
void LevelReward::Claim() {
  if (_isClaim) {
    if (ZoneController* card = _controller.Get()) card->Claim(gold, chest, index);
    return;
  }
  UILobby* lobby = _uiLobby.Get();
  // A marker without its own lobby ref falls back to the running lobby for the notice.
  if (!lobby) lobby = UILobby::Instance();
  if (lobby) lobby->GetText("NotRewardProcess", index);
}

}  // namespace idlefort
