/*
 * Fills the game-over panel and settles the gold that depends on it. The HUD calls ShowPanel for
 * the zone and wave texts, then SetValue for the earnings, which also pays the ticket packs' share
 * into the profile. LoadHomeX4Reaward pays a multiple of the stored _gold after a video, so it
 * relies on SetValue having run; both ways home go through the HUD's LoadHome.
 */
#include "battle/UIGameOver.h"

#include <string>

#include "battle/BattleView.h"
#include "battle/UIGamePlay.h"
#include "core/Const.h"
#include "data/GameProfile.h"
#include "data/MonthlyTicketPacks.h"
#include "data/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"

namespace idlefort {

void UIGameOver::OnCloned(const engine::CloneMap& map) {
  zone = map.Map(zone);
  wave = map.Map(wave);
  bestWave = map.Map(bestWave);
  valuePoison = map.Map(valuePoison);
  valueGold = map.Map(valueGold);
}

int UIGameOver::ShownGold(int gold, bool isTicket, bool isTicketVip) {
  // Each step truncates before the next one: 5 gold with both packs becomes 7 (from 7.5), then 17
  // (from 17.5).
  if (isTicket) gold = static_cast<int>(static_cast<float>(gold) * 1.5f);
  if (isTicketVip) gold = static_cast<int>(static_cast<float>(gold) * 2.5f);
  return gold;
}

void UIGameOver::ShowPanel(int wavesCleared) {
  if (shown) return;
  shown = true;
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  if (wavesCleared > kWavesForInterstitial) {
    askedInterstitial = true;
    gm->ShowInter(Placement::Inter_Wave10EndGame, false);
  }
  BattleView::SetText(zone.Get(), BattleView::Translate("World") + " " + std::to_string(gm->Zone + 1));
  BattleView::SetText(wave.Get(), BattleView::Translate("Wave") + " " + std::to_string(wavesCleared));
  const int best = gm->Player().GetZoneReward(gm->Zone).bestPlayer;
  BattleView::SetText(bestWave.Get(), BattleView::FormatOne(BattleView::Translate("UILobby_play_bestWave"), best));
}

void UIGameOver::SetValue(int poison, int gold) {
  GameManager* gm = GameManager::Instance();
  const bool regular = gm && gm->TicketPacks().isTicket;
  const bool vip = gm && gm->TicketPacks().isTicketVip;
  _poison = poison;
  _gold = ShownGold(gold, regular, vip);
  if (!paid_ && gm) {
    paid_ = true;
    // Only the difference is paid: 100 gold with the regular pack shows 150 and adds 50. A second
    // call changes the texts but pays nothing.
    paidByPacks = _gold - gold;
    if (paidByPacks > 0) gm->Profile().AddGold(paidByPacks);
  }
  BattleView::SetText(valuePoison.Get(), std::to_string(_poison));
  BattleView::SetText(valueGold.Get(), std::to_string(_gold));
}

void UIGameOver::LoadHome() {
  if (UIGamePlay* hud = UIGamePlay::Instance()) hud->LoadHome(false, 0);
}

void UIGameOver::LoadHomeX4Reaward() {
  // Checked here and again in the callback, because a second video can be requested before the
  // first one has paid.
  if (isClaim) return;
  GameManager::Instance()->ShowVideo(AdAction(gameObject(), [self = engine::Ref<UIGameOver>(this)] {
                                       UIGameOver* panel = self.Get();
                                       if (!panel || panel->isClaim) return;
                                       panel->isClaim = true;
                                       // With 150 shown, this adds 450.
                                       const int extra = kVideoTimes * panel->_gold;
                                       GameManager::Instance()->Profile().AddGold(extra);
                                       if (UIGamePlay* hud = UIGamePlay::Instance()) hud->LoadHome(true, extra);
                                     }),
                                     Placement::Video_x4Reward, 2, true, true);
}

}  // namespace idlefort
