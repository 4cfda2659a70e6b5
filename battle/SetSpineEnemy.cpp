/*
 * Switches an enemy between its skeletons and dresses the one in use. SetSpine gives the normal
 * look of a kind and places the health bar; the merge and shield calls swap in a special look.
 * They go through Show, which hides the whole list before it brings one skeleton up and records
 * the choice in index, the value Current and SetAni work from. ResetLook returns to the template's
 * look.
 */
#include "battle/SetSpineEnemy.h"

#include <algorithm>

#include "battle/EnemyConst.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"

namespace idlefort {

namespace {
// The art comes in three colourings (zones 1-3, 4-6, 7-9); a kind's skin name ends in its colouring or
// zone number. The merge and shield looks use the colouring of the enemy that carries them.
std::string Colouring(const std::string& idEnemy) {
  int n = 1;
  if (!idEnemy.empty() && idEnemy.back() >= '1' && idEnemy.back() <= '9') n = idEnemy.back() - '0';
  // Zones are grouped in threes, while other ids wrap round: "Boss_4" gives (4 − 1) / 3 + 1 = 2,
  // but a 4 at the end of another id gives (4 − 1) % 3 + 1 = 1. Just the last character is read,
  // and an id not ending in 1 to 9 gives 1.
  if (idEnemy.rfind("Enemy_Normal_", 0) == 0 || idEnemy.rfind("Boss_", 0) == 0) n = (n - 1) / 3 + 1;
  if (n > 3) n = (n - 1) % 3 + 1;
  return std::to_string(n);
}
}  // namespace

void SetSpineEnemy::OnCloned(const engine::CloneMap& map) {
  for (auto& s : skelGraphic) s = map.Map(s);
  process = map.Map(process);
}

engine::SkeletonAnimation* SetSpineEnemy::Current() const {
  if (index < 0 || static_cast<size_t>(index) >= skelGraphic.size()) return nullptr;
  return skelGraphic[static_cast<size_t>(index)].Get();
}

void SetSpineEnemy::ResetLook(const SetSpineEnemy& tpl) {
  index = tpl.index;
  _data = tpl._data;
  // Skeletons are paired by position, so the shorter list sets the limit.
  const size_t n = std::min(skelGraphic.size(), tpl.skelGraphic.size());
  for (size_t i = 0; i < n; ++i) {
    engine::SkeletonAnimation* g = skelGraphic[i].Get();
    const engine::SkeletonAnimation* t = tpl.skelGraphic[i].Get();
    if (!g || !t) continue;
    g->color = t->color;
    g->timeScale = t->timeScale;
    if (!t->gameObject().activeSelf() || !g->skeletonData()) continue;
    const std::string& skin = t->initialSkin.empty() ? g->skeletonData()->defaultSkin : t->initialSkin;
    if (!skin.empty()) g->SetSkin(skin);
    // Cleared first, because a template without a starting animation sets nothing that would
    // replace the old tracks.
    g->ClearTracks();
    if (!t->startingAnimation.empty()) g->SetAnimation(0, t->startingAnimation, t->startingLoop);
    g->SetToSetupPose();
  }
}

void SetSpineEnemy::Show(int skeleton, const std::string& skin, const std::string& animation) {
  for (auto& s : skelGraphic) {
    if (auto* g = s.Get()) g->gameObject().SetActive(false);
  }
  // A number out of range leaves the whole list hidden and index unchanged, so Current still
  // returns the skeleton chosen before.
  if (skeleton < 0 || static_cast<size_t>(skeleton) >= skelGraphic.size()) {
    engine::LogWarning("SetSpineEnemy: no skeleton " + std::to_string(skeleton) + " on '" + gameObject().name() + "'");
    return;
  }
  index = skeleton;
  engine::SkeletonAnimation* g = skelGraphic[static_cast<size_t>(skeleton)].Get();
  if (!g) return;
  g->gameObject().SetActive(true);
  // An empty name keeps the skin the skeleton already wears.
  if (!skin.empty()) g->SetSkin(skin);
  g->SetAnimation(0, animation, true);
  g->SetToSetupPose();
}

void SetSpineEnemy::SetSpine(const DataEnemyElement& kind) {
  if (auto* bar = process.Get(); bar && !kind.nameSpine.empty()) {
    for (const EnemyConst::BarPlacement& place : EnemyConst::kBarPlacements) {
      // The first letter of the skin name picks the bar's height and scale. Its x and z stay, and
      // a letter without an entry leaves the bar as it was.
      if (place.letter != kind.nameSpine[0]) continue;
      engine::Vec3 p = bar->transform().localPosition();
      p.y = place.height;
      bar->transform().SetLocalPosition(p);
      bar->transform().SetLocalScale(place.scale);
    }
  }
  _data = kind;
  Show(kind.indexSpine, kind.nameSpine, "Move");
}

void SetSpineEnemy::SetAni(const std::string& name) {
  if (auto* g = Current()) g->SetAnimation(0, name, true);
}

void SetSpineEnemy::SetSpineMerge(const std::string& idEnemy) {
  // The id "aaa" takes skeleton 1 in its present skin; others take skeleton 2, so "Boss_5" shows
  // "Enemy_Merge_Half_2". _data keeps the kind from SetSpine.
  if (idEnemy == "aaa") {
    Show(1, "", "Move");
    return;
  }
  Show(2, "Enemy_Merge_Half_" + Colouring(idEnemy), "Move");
}

void SetSpineEnemy::SeAniShield(const std::string& idEnemy) {
  if (idEnemy == "aaa") {
    Show(1, "", "Idle");
    return;
  }
  Show(2, "Enemy_Shield_Guard_" + Colouring(idEnemy), "Idle");
}

void SetSpineEnemy::SeAniNoShield(const std::string& idEnemy) {
  if (idEnemy == "aaa") {
    Show(1, "", "Move");
    return;
  }
  Show(2, "Enemy_Shield_" + Colouring(idEnemy), "Move");
}

}  // namespace idlefort
