/*
 * Turns a reward amount into one popping label and a staggered run of pooled icons. The public
 * calls differ only in the kind, origin, spread and icon count they hand to Fly, which calls
 * ShowLabel once and Launch per icon. Both scatter their start with RandomAround, in the canvas
 * space that CanvasPoint produces. Completion callbacks hold handles, not pointers, because
 * objects may be destroyed while their animation runs.
 */
#include "core/AnimFly.h"

#include "core/PoolObject.h"
#include "core/PoolerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTrail.h"
#include "engine/ui/UiTree.h"
#include "engine/ui/UiTween.h"

namespace idlefort {

void AnimFly::AniGold(int x) { Fly(kGold, x, CanvasPoint(gameObject()), kSpread, kIconCount[kGold]); }
void AnimFly::AniCry(int x) { Fly(kCrystal, x, CanvasPoint(gameObject()), kSpread, kIconCount[kCrystal]); }
void AnimFly::AniPoison(int x) { Fly(kPoison, x, CanvasPoint(gameObject()), kSpread, kIconCount[kPoison]); }

// Pos is written after the zero check, so a zero reward leaves the previous origin in place. The
// three shop calls share that one field.
void AnimFly::AniGoldShop(int x, engine::GameObject& pointCenter, int number) {
  if (x == 0) return;
  Pos = CanvasPoint(pointCenter);
  Fly(kGold, x, Pos, kShopSpread, number);
}
void AnimFly::AniCryShop(int x, engine::GameObject& pointCenter, int number) {
  if (x == 0) return;
  Pos = CanvasPoint(pointCenter);
  Fly(kCrystal, x, Pos, kShopSpread, number);
}
void AnimFly::AniPoisonShop(int x, engine::GameObject& pointCenter, int number) {
  if (x == 0) return;
  Pos = CanvasPoint(pointCenter);
  Fly(kPoison, x, Pos, kShopSpread, number);
}

// A UI element maps its local origin (0, 0) through its own canvas transform; an object without a
// UI node gives its x and y position unconverted.
engine::Vec2 AnimFly::CanvasPoint(const engine::GameObject& o) const {
  if (auto node = engine::UiNodeOf(o)) return node->toCanvas.Apply({0, 0});
  return o.transform().position().xy();
}

// The two axes are drawn independently, so points fill a square, not a circle: a spread of 0.5 at
// 100 canvas units per unit gives offsets from -50 to 50 on each axis.
engine::Vec2 AnimFly::RandomAround(engine::Vec2 origin, float spread) const {
  engine::Random& rng = runtime().random();
  const float r = spread * canvasPerUnit;
  const float dx = rng.Range(-r, r);
  const float dy = rng.Range(-r, r);
  return origin + engine::Vec2{dx, dy};
}

// The zero check here covers the plain calls, which have none of their own. An icon count of 0
// still shows the label.
void AnimFly::Fly(Kind kind, int x, engine::Vec2 origin, float spread, int icons) {
  if (x == 0) return;
  ShowLabel(kind, x, origin, spread);
  for (int i = 0; i < icons; ++i) Launch(kind, i, origin, spread);
}

void AnimFly::ShowLabel(Kind kind, int x, engine::Vec2 origin, float spread) {
  const engine::Ref<engine::Text>& ref = kind == kGold ? goldText : kind == kCrystal ? crystalText : poisonText;
  engine::Text* label = ref.Get();
  // A missing label skips only the text; Fly goes on to launch the icons.
  if (!label) return;
  engine::GameObject& o = label->gameObject();
  runtime().tweens().Kill(o);  // a label still showing from the last reward starts over
  label->text = "+" + std::to_string(x);
  o.SetActive(true);
  engine::ui::RectOf(o).SetCanvasPosition(RandomAround(origin, spread));
  o.transform().SetLocalScale(0);
  engine::Tween seq = engine::tween::NewSequence();
  // Ties the sequence to the label's object, which is what lets the Kill above find it when the
  // next reward arrives early.
  seq.SetTarget(o);
  seq.Append(engine::tween::Scale(o, 1.0f, kPopSeconds));
  seq.AppendInterval(kPopSeconds);
  seq.Append(engine::tween::Scale(o, 0.0f, kPopSeconds));
  engine::Ref<engine::GameObject> labelRef = o.ref();
  seq.OnComplete([labelRef] {
    if (engine::GameObject* l = labelRef.Get()) l->SetActive(false);
  });
}

void AnimFly::Launch(Kind kind, int i, engine::Vec2 origin, float spread) {
  PoolerController* pool = pooler.Get();
  PoolObject* prefab = iconPool.Get();
  engine::GameObject* target = Point[static_cast<size_t>(kind)].Get();
  if (!pool || !prefab || !target) {
    // Fly calls this once per icon, so without the flag a single gold reward would log the same
    // error ten times.
    if (!warned_) {
      engine::LogError("AnimFly on '" + gameObject().name() + "': " +
                       (!pool ? "no pool service" : !prefab ? "no icon template" : "no target for this kind") +
                       "; reward icons are not shown");
      warned_ = true;
    }
    return;
  }
  PoolObject* icon = pool->Spawn(*prefab);
  if (!icon) return;
  engine::GameObject& o = icon->gameObject();
  // A reused icon must not be moved or scaled by a tween left from an earlier flight.
  runtime().tweens().Kill(o);
  o.SetParent(parent.Get(), false);
  engine::RectTransform& rect = engine::ui::RectOf(o);
  rect.SetCanvasPosition(RandomAround(origin, spread));
  o.SetActive(true);
  // Done after the icon is placed, so that no trail is drawn from its previous position to the new
  // one.
  for (engine::UiTrail* trail : o.GetComponentsInChildren<engine::UiTrail>(true)) trail->Clear();
  if (engine::Image* image = o.GetComponentInChildren<engine::Image>(true)) {
    image->sprite = imageIcons[static_cast<size_t>(kind)];
    image->SetNativeSize();
  }
  o.transform().SetLocalScale(0);
  engine::tween::Scale(o, 1.0f, kPopSeconds);

  engine::Ref<PoolObject> iconRef(icon);
  engine::Ref<PoolerController> poolRef(pool);
  // The target point is read once, at launch, so a counter that moves later is not followed. The
  // tenth icon (i = 9) waits 0.675 s and lands at 1.175 s.
  engine::tween::CanvasMove(rect, CanvasPoint(*target), kFlySeconds)
      .SetDelay(static_cast<double>(i) * kStaggerSeconds)
      .OnComplete([iconRef, poolRef] {
        PoolObject* arrived = iconRef.Get();
        if (!arrived) return;
        if (PoolerController* p = poolRef.Get()) {
          p->Despawn(*arrived);  // hides it
        } else {
          arrived->gameObject().SetActive(false);
        }
      });
}

// Points the references at the copy's own objects where those were cloned along; the pool service
// is not remapped.
void AnimFly::OnCloned(const engine::CloneMap& map) {
  iconPool = map.Map(iconPool);
  goldText = map.Map(goldText);
  crystalText = map.Map(crystalText);
  poisonText = map.Map(poisonText);
  for (auto& p : Point) p = map.Map(p);
  parent = map.Map(parent);
}

}  // namespace idlefort
