/*
 * Shows a reward that hops out, reveals its amount on landing, then returns to the pool. Init sets
 * the icon and starts the hop, whose completion calls Landed, and Landed starts the timer that
 * despawns the object. As objects are reused, both timers are killed on reset and on Init, so an
 * earlier use cannot end a later one.
 */
#include "battle/RewardGame.h"

#include "battle/BattleView.h"
#include "core/EnumNames.h"
#include "core/PoolerController.h"
#include "core/Types.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/GameManager.h"

namespace idlefort {

void RewardGame::OnCloned(const engine::CloneMap& map) {
  icon = map.Map(icon);
  label = map.Map(label);
  x = map.Map(x);
}

// `prefab` must be a RewardGame, as the cast is unchecked.
void RewardGame::ResetToTemplate(const PoolObject& prefab) {
  PoolObject::ResetToTemplate(prefab);
  const auto& p = static_cast<const RewardGame&>(prefab);
  kind = p.kind;
  value = p.value;
  hopOffset = p.hopOffset;
  hop_.Kill();
  hide_.Kill();
  if (engine::SpriteRenderer* s = icon.Get(); s && p.icon) {
    s->sprite = p.icon->sprite;
    s->color = p.icon->color;
  }
  if (engine::TextRenderer* t = label.Get(); t && p.label) t->text = p.label->text;
}

std::string RewardGame::IconOf(int k) {
  // Tested before the cast to the enum; a kind out of range gives an empty name.
  if (k < 0 || k >= EnumCount<TypeItem>) return {};
  return "icon/Icon_" + std::string(ToName(static_cast<TypeItem>(k)));
}

// With u = 0.5, d = 1.5 gives -0.05 and d = 0.5 gives 0.15.
float RewardGame::Offset(float d, float u) { return d > 1 ? -0.2f + 0.3f * u : 0.1f + 0.1f * u; }

void RewardGame::Init(int k, int v) {
  kind = k;
  value = v;
  if (engine::SpriteRenderer* s = icon.Get()) {
    const size_t i = static_cast<size_t>(k);
    // A name in `items` wins over the one built by IconOf; testing `k >= 0` first keeps a negative
    // kind from being used as an index.
    s->sprite = k >= 0 && i < items.size() && !items[i].empty() ? items[i] : IconOf(k);
    s->color = engine::Color::White();
  }
  BattleView::SetText(label.Get(), "+" + std::to_string(v));
  if (engine::TextRenderer* t = label.Get()) t->gameObject().SetActive(false);
  // Where it hops is a look: the presentation's random source.
  engine::Random& rng = runtime().presentationRandom();
  const float d = rng.Range(0.0f, 2.0f);
  hopOffset = Offset(d, rng.Value());
  hop_.Kill();
  hide_.Kill();
  // The hop is relative to the current position, so the reward must be placed before Init.
  const engine::Vec3 to = transform().position() + engine::Vec3{hopOffset, 0, 0};
  hop_ = engine::tween::Jump(gameObject(), to, kHopHeight, 1, kHopSeconds).SetEase(cuserJump).OnComplete(
      [self = engine::Ref<RewardGame>(this)] {
        if (RewardGame* r = self.Get()) r->Landed();
      });
}

void RewardGame::Landed() {
  if (engine::TextRenderer* t = label.Get()) t->gameObject().SetActive(true);
  hide_ = engine::tween::Call(kShowSeconds, [self = engine::Ref<RewardGame>(this)] {
    RewardGame* r = self.Get();
    // The object may have been put away during the wait; despawning it again is avoided.
    if (!r || !r->gameObject().activeSelf()) return;
    PoolObject* back = r->x ? r->x.Get() : r;
    GameManager::Instance()->Pooler().Despawn(*back);
    r->gameObject().SetActive(false);
  });
  hide_.SetTarget(gameObject());
}

}  // namespace idlefort
