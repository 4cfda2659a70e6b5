#pragma once
// The game-over panel: the zone, the waves cleared, the zone's best wave, and the poison and gold of the
// battle; a video that multiplies the gold (once), and the way home.
//
// Gold. The kill and wave gold was paid into the profile as it was earned. A running ticket pack raises
// the game-over gold (× 1.5 regular, × 2.5 VIP, both when both run): the panel shows the raised amount
// and pays the difference to the profile when it sets its values, once per battle, so the player gets
// what the panel shows. The video then adds 3 × the shown gold (four times it in all).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

namespace idlefort {

class UIGameOver : public engine::Cloneable<UIGameOver> {
public:
  static constexpr int kWavesForInterstitial = 4;  // more cleared waves than this ask for one
  static constexpr int kVideoTimes = 3;            // the video adds this many times the shown gold

  // Designer-set texts.
  engine::Ref<engine::Text> zone, wave, bestWave, valuePoison, valueGold;

  int _poison = 0, _gold = 0;  // shown
  int paidByPacks = 0;         // the shown gold beyond what the battle earned, paid once
  bool isClaim = false;
  bool shown = false;
  bool askedInterstitial = false;  // the panel asked for its interstitial

  // The gold shown for `gold` earned with the packs that run.
  static int ShownGold(int gold, bool isTicket, bool isTicketVip);
  // Fills the panel's texts (zone, waves, best wave) and asks for the interstitial after enough waves;
  // the first time only.
  void ShowPanel(int wavesCleared);
  // The battle's poison and gold: shown with the pack factors, the difference paid once.
  void SetValue(int poison, int gold);
  void LoadHome();
  void LoadHomeX4Reaward();
  void OnCloned(const engine::CloneMap& map) override;

private:
  bool paid_ = false;
};

}  // namespace idlefort
