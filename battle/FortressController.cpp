/*
 * Dresses the fortress for the selected tower, limits how often its attack animation starts, and
 * turns enemy shots into lost health. Start() picks the skin from the player's profile and tower
 * data. SetAnim() and Update() share isAttack and count as a gate: playing closes it, and the
 * passing time opens it again. Shots arrive through the trigger and go on to the battle
 * controller.
 */
#include "battle/FortressController.h"

#include <algorithm>

#include "battle/BattleConst.h"
#include "battle/BattleTags.h"
#include "battle/BulletBase.h"
#include "battle/GamePlay.h"
#include "game/GameManager.h"
#include "core/KSConst.h"
#include "data/DataEvent.h"
#include "data/GameProfile.h"
#include "data/TowerData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace idlefort {

void FortressController::OnCloned(const engine::CloneMap& map) { skelGraphic = map.Map(skelGraphic); }

std::string FortressController::SkinFor(int indexTower, int star) {
  // The first tower has one skin whatever its stars.
  if (indexTower <= 0) return std::string(KSConst::LIST_NAMESKIN_TOWER[0]);
  // An empty name tells Start() to leave the current skin alone.
  if (indexTower >= static_cast<int>(KSConst::LIST_NAMESKIN_TOWER.size())) return "";
  // Stars are clamped: a star beyond the art would name no skin at all.
  star = std::clamp(star, 0, BattleConst::kMaxStar);
  // Star 0 gives "_lv1", the highest star "_lv3", and the stars between share "_lv2".
  const char* suffix = star == 0 ? "_lv1" : (star == BattleConst::kMaxStar ? "_lv3" : "_lv2");
  return std::string(KSConst::LIST_NAMESKIN_TOWER[static_cast<size_t>(indexTower)]) + suffix;
}

void FortressController::Start() {
  count = 0;
  isAttack = true;
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  indexTower = gm->Profile().GetSelectTower();
  int star = 0;
  // The index is checked before the cast to ETower; outside the range the star stays 0.
  if (indexTower >= 0 && indexTower < EnumCount<ETower>) {
    star = gm->Event().TowerData().GetModel(static_cast<ETower>(indexTower)).star;
  }
  skin = SkinFor(indexTower, star);
  if (auto* g = skelGraphic.Get(); g && !skin.empty()) {
    g->SetSkin(skin);
    g->SetToSetupPose();
  }
}

void FortressController::SetAnim(const std::string& animName) {
  // A request made while the gate is closed is dropped, not queued.
  if (!isAttack) return;
  if (auto* g = skelGraphic.Get()) {
    g->ClearTracks();
    g->SetAnimation(0, animName, false);
    g->SetToSetupPose();
  }
  isAttack = false;
  count = 0;
}

// Counts battle time only while the gate is closed; SetAnim() starts the count from 0.
void FortressController::Update() {
  if (isAttack) return;
  count += static_cast<float>(engine::Time::deltaTime());
  if (count >= static_cast<float>(BattleConst::kAttackAnimSeconds)) isAttack = true;
}

void FortressController::OnTriggerEnter(engine::GameObject& other) {
  if (!other.CompareTag(TagText(BattleTag::BulletEnemy))) return;
  BulletBase* shot = other.GetComponent<BulletBase>();
  if (!shot) return;
  // The shot is halted and its damage read before DespawnBullet() gives it up.
  if (auto* rb = other.GetComponent<engine::Rigidbody2D>()) rb->SetVelocity({});
  if (GamePlay* gp = GamePlay::Instance()) gp->UpdateHealth(shot->damage);
  shot->DespawnBullet();
}

}  // namespace idlefort
