/*
 * Fills a pooled floating text, hops it to a point and gives it back to its pool. The two setters
 * write the string and DojumpText runs the one tween kept in jump_, whose completion hides and
 * despawns the object. ResetToTemplate ends a leftover tween and restores the template's wording.
 */
#include "battle/TextDamage.h"

#include "battle/BattleView.h"
#include "battle/WeaponConst.h"
#include "game/GameManager.h"
#include "core/PoolerController.h"
#include "engine/core/GameObject.h"
// Complete type for remapping the text ref of a copy; the text is set through BattleView.
#include "engine/render/TextRenderer.h"

namespace idlefort {

void TextDamage::OnCloned(const engine::CloneMap& map) { text = map.Map(text); }

void TextDamage::ResetToTemplate(const PoolObject& prefab) {
  PoolObject::ResetToTemplate(prefab);
  // A hop left running would go on moving the text and despawn it in the middle of its next use.
  jump_.Kill();
  const engine::TextRenderer* t = static_cast<const TextDamage&>(prefab).text.Get();
  if (t) BattleView::SetText(text.Get(), t->text);
}

void TextDamage::InitText(const std::string& value) { BattleView::SetText(text.Get(), value); }

void TextDamage::InitDamage(std::string_view digits) {
  engine::TextRenderer* t = text.Get();
  if (!t) return;
  t->text.assign(1, '-');
  t->text.append(digits);
}

void TextDamage::DojumpText(engine::Vec2 point, const engine::Curve& curve) {
  jump_.Kill();
  const engine::Vec3 to{point.x, point.y, transform().position().z};
  // The callback holds a Ref, so a text destroyed in mid-hop resolves to null there.
  engine::Ref<TextDamage> self(this);
  jump_ = engine::tween::Jump(gameObject(), to, WeaponConst::kTextJumpHeight, 1, WeaponConst::kTextJumpSeconds)
              .SetEase(curve)
              .OnComplete([self] {
                TextDamage* t = self.Get();
                if (!t) return;
                t->gameObject().SetActive(false);
                if (GameManager* gm = GameManager::Instance()) gm->Pooler().Despawn(*t);
              });
}

}  // namespace idlefort
