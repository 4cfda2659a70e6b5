#include "battle/RewardGame.h"

#include "battle/BattleView.h"
#include "core/EnumNames.h"
#include "core/Types.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

namespace idlefort {

void RewardGame::OnCloned(const engine::CloneMap& map) {
  icon = map.Map(icon);
  label = map.Map(label);
}

void RewardGame::ResetToTemplate(const PoolObject& prefab) {
  PoolObject::ResetToTemplate(prefab);
  const auto& p = static_cast<const RewardGame&>(prefab);
  kind = p.kind;
  value = p.value;
  if (engine::SpriteRenderer* s = icon.Get(); s && p.icon) s->sprite = p.icon->sprite;
  if (engine::TextRenderer* t = label.Get(); t && p.label) t->text = p.label->text;
}

std::string RewardGame::IconOf(int k) {
  if (k < 0 || k >= EnumCount<TypeItem>) return {};
  return "icon/Icon_" + std::string(ToName(static_cast<TypeItem>(k)));
}

void RewardGame::Init(int k, int v) {
  kind = k;
  value = v;
  if (engine::SpriteRenderer* s = icon.Get()) s->sprite = IconOf(k);
  BattleView::SetText(label.Get(), "+" + std::to_string(v));
}

}  // namespace idlefort
