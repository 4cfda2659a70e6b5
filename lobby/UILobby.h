#pragma once
// The lobby's controller (UILobby::Instance() while the lobby scene lives): the balances at the top,
// the tabs, the lobby's copies of the lab values and the equipment bonuses, lobby rewards paid with
// their fly-in, and the floating notices.
//
// Start-up order. The lobby's values exist from the moment the controller is created: StatsLabGame is
// filled from the lab record then (never emptied later), so every panel that starts after it reads
// real values. The scene builds the controller first, then the lab, the factory and the other panels,
// and their starts run in that order. A lab stat missing from the map reads as 0.
//
// Panels that join the lobby later (gacha, lab, factory, shop) hear of what concerns them through the
// events below instead of being called by name.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/Types.h"
#include "data/PlayerGacha.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class GameObject;
class Image;
class Text;
}

namespace idlefort {

class AnimFly;
class AnimationText;
class RewardTicket;
class SetupNoti;
class UIPlay;

class UILobby : public engine::Cloneable<UILobby> {
public:
  static UILobby* Instance();

  // --- tabs, by tab index (only the panels that exist have one)
  struct Tab {
    engine::Ref<engine::GameObject> panel;   // panelItem
    engine::Ref<engine::Image> button;       // imageButton
    engine::Ref<engine::GameObject> label;   // listText
  };
  std::map<int, Tab> tabs;
  std::string spriteFollow = "ui/Button_Yellow";  // the selected tab
  std::string spriteUnFollow = "ui/Panel_Dark";
  int _index = 2;

  // --- balances
  engine::Ref<engine::Text> textGold, textCrystal, textPoison, textTicket, textStone;
  engine::Ref<engine::GameObject> poisonAsset, stoneAsset;  // one of the two counters shows at a time

  // --- the lobby's copies of values other screens show
  std::map<StatsLab, float> StatsLabGame;  // the lab value of every lab stat
  std::map<GameStats, float> dataGacha;    // the equipment bonus of every stat, over the 11 slots
  std::vector<PlayerGacha> _playerGachas;  // the slots' records, in slot order

  // --- floating notices and fly-ins
  engine::Ref<AnimationText> textAnim;  // the notice template
  engine::Ref<engine::GameObject> parentTextAnim, pointText;
  std::vector<engine::Ref<AnimationText>> textG;  // notices shown by GetText
  engine::Ref<AnimFly> _animFly;

  engine::Ref<engine::GameObject> btnXgold;  // the stored-gold button
  engine::Ref<engine::Text> textXgold;       // its "x<multiplier>" text
  engine::Ref<SetupNoti> _setupNoti;
  engine::Ref<UIPlay> uiPlay;
  engine::Ref<RewardTicket> rewardTicket;  // the ticket pop-up (the start-up gate shows it while tickets are owed)

  // --- what later panels listen to
  engine::UiEvent<bool> onGetAsset;   // GetAsset ran (true: after a claim): lab and factory checks
  engine::UiEvent<> onAssetAdded;     // AddAsset/AddAssetShop paid: gacha rarity hint, lab, factory
  engine::UiEvent<int> onTabChanged;  // the selected tab changed (the gacha stops its auto-opening)
  engine::UiEvent<> onDataGacha;      // the equipment bonuses changed (the factory's rows)
  engine::UiEvent<> onTargetSpeedTime;  // TargetSpeedTime ran (the shop scrolls to its speed-up cards)

  // Balances, each as a whole number.
  void SetTextAsset();
  void SetTextGold();
  void SetTextPoison();
  void SetTextCrystal();
  void SetTextStone();
  void SettextTicket();
  // Refreshes the dots and every balance; then onGetAsset(isClaim).
  void GetAsset(bool isClaim);

  // Adds to the profile, flies the icons from the lobby's fly-in point, and 0.75 s later plays the coin
  // sound and redraws (GetAsset(true)).
  void AddAsset(int gol, int cry, int po);
  // Adds crystals and flies `number` icons from `centerPoint`, with the same sound.
  void AddAssetShop(int cry, engine::GameObject& centerPoint, int number);
  // Flies icons of `type` from `from` (gold 20, poison 15, crystals 10; other kinds nothing). Pays
  // nothing.
  void GetAnimFly(TypeItem type, int value, engine::GameObject& from);
  void BuyItemGold(int coin);

  // A floating notice (the translation of `key` formatted with `value`) that replaces the last one.
  void GetText(std::string_view key, int value);
  // One more notice beside the others; nothing when value is 0.
  void SetAnimationText(std::string_view key, int value);

  // Switches to tab `index`; nothing when it is the selected tab or has no panel.
  void BtnItem(int index);
  // Opens the shop tab at its speed-up cards (the chest upgrade's way to buy speed-up items).
  void TargetSpeedTime();
  // Adds a tab (the scene builder and later panels call it).
  void RegisterTab(int index, engine::GameObject& panel, engine::Image& button, engine::GameObject& label);

  void SetupDataLab();
  float LabValue(StatsLab s) const;  // 0 for a stat not in StatsLabGame
  void UpdateDataGacha();

  // The stored-gold button: shown with "x" and the multiplier while "XGlod" is above 0.
  void SetupXGold();
  // Pays the gold stored by the multiplier ("ValueXGold") and sets it to 0; nothing when it is 0.
  void BtnXGold();

  void OnCreate() override;
  void Start() override;
  void OnDestroyed() override;
  void OnCloned(const engine::CloneMap& map) override;

private:
  engine::Routine ClaimSound();
  void ShowTabLook(int index, bool selected);
  void ReadEquipment();
  void Place(AnimationText& notice, engine::GameObject& parent, float scale, engine::GameObject* at);
  AnimationText* SpawnNotice();
};

}  // namespace idlefort
