#pragma once
// The Thanksgiving screen (a lobby dialog): the bingo card on one page; the five daily quests, the egg
// exchange and the egg shop on the other. Every button refreshes what it changes; the card's eggs label
// follows the exchange and the shop.
//
// Quests: each row shows counter/target and offers "Go" below the target, "Claim" at it, and the
// received mark once claimed (claimable rows first, claimed ones last). "Go" closes the dialog and
// opens the lobby tab of the counter: waves -> the play tab, permanent levels and research -> the
// factory tab (the lab lives in it), chests -> the gacha tab; the gacha needs a first-zone best wave of
// 25 and the lab 35 ("LockEquipment", "LockLab" otherwise).
//
// Exchange: each button opens the confirm pop-up (EggExchange), whose slider picks how many eggs.
#include <array>
#include <vector>

#include "core/UIBase.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace idlefort {

class BingoThanksGiving;
class EggExchange;

class ThanksGivingController : public engine::Cloneable<ThanksGivingController, UIBase> {
public:
  static constexpr int kQuests = 5;
  static constexpr int kEquipmentWave = 25, kLabWave = 35;

  engine::Ref<BingoThanksGiving> bingo;
  engine::Ref<engine::GameObject> pageCard, pageQuests, listQuest;
  std::array<engine::Ref<engine::Image>, 2> tabLook;  // the page buttons (the shown page's is lit)
  std::array<engine::Ref<engine::GameObject>, kQuests> rowQuest;
  std::array<engine::Ref<engine::Button>, kQuests> claim, go;
  std::array<engine::Ref<engine::Text>, kQuests> textSlider;
  std::array<engine::Ref<engine::GameObject>, kQuests> received;
  std::array<engine::Ref<engine::Button>, 3> btnChage;
  std::array<engine::Ref<engine::Text>, 3> textRemaining;
  engine::Ref<engine::Text> textEggsShop;
  engine::Ref<EggExchange> eggExchange;
  engine::Ref<engine::GameObject> infoPanel;  // the rules, shown by itself the first time ("showInfoThankGiving")

  void ShowPage(int page);  // 0 the card, 1 quests, exchange and shop
  void RefreshQuests();
  void RefreshExchange();
  void Claim(int index);
  void Go(int index);
  void BtnChage(int index);  // opens the exchange's pop-up
  void Exchange(int index, int eggs);
  void BuyEgg(int pack);
  void ShowInfo(bool shown);

  void ShowUi() override;
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace idlefort
