#pragma once
// The towers screen's detail panel: the shown tower's picture, name, description and stars; while
// locked its base bonuses and crystal price (or a note that it comes from a pack or an event); once
// open its level block (bonuses now and next, the stone price, the level button) and star block (the
// level and crystals the next star needs, the star button). Stars 1 and 3 show a new skin.
#include <array>

#include "core/Types.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}

namespace idlefort {

class DecorativeController;

class InfomationTower : public engine::Cloneable<InfomationTower> {
public:
  engine::Ref<engine::GameObject> ojLock, ojUnLock;
  engine::Ref<engine::Text> nameTower, decriptionTower, nameSkin;
  engine::Ref<engine::Image> iconTower;
  engine::Ref<engine::GameObject> lockSkin, decTower;
  std::array<engine::Ref<engine::GameObject>, 3> OjStar, listStar;
  // Locked view.
  engine::Ref<engine::Text> tLAt, tLSp, tLHp, tLockPriceGem;
  engine::Ref<engine::GameObject> btnGem, btnPrice;
  // Unlocked view.
  engine::Ref<engine::Text> lv, lvdk, gem, at, sp, hp, atNext, spNext, hpNext, atHoz, spHoz, hpHoz, textStone;
  engine::Ref<engine::GameObject> checkDklv, checkDkGem, notiUpgrade, StatNext, StatHoz, levelMax, starBlock;
  engine::Ref<engine::Button> btnUpgrade, btnStar;
  // Effects and the new-skin pop-up.
  engine::Ref<engine::GameObject> updateTower, upgradeStar, fxUnlockSkil, popupNewSkin;
  engine::Ref<engine::Image> popupSkinImage;

  int level = 0, levelDK = 0, gemValue = 0, priceGem = 0;
  ETower tower = ETower::TOWER1;
  engine::Ref<DecorativeController> _controller;
  bool isFxPlay = false, isFxUpgrade = false;

  static InfomationTower& Build(engine::GameObject& parent, DecorativeController& controller);

  void InitInfo(ETower t, DecorativeController& controller);
  void BtnIncreaseStone();  // one level for stones
  void BtnUpgarde();        // one star for crystals
  void BtnBuyGem();         // unlock for crystals
  void UnlockTower();       // opens the tower (a pack or an event grant)
  void Hack();              // debug: 1000 stones

  void OnCreate() override;

private:
  void LevelBlock();
  engine::Routine ShowFor(engine::Ref<engine::GameObject> fx, double seconds, bool* busy);
};

}  // namespace idlefort
