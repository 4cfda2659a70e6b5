/*
 * Runs one flight of orbs at a time. AnimExp resets the orbs, counts what the run owes and starts
 * FlyOrbs, whose moves end in Arrive; that shrinks the orb and pays 1 through AddExp. The owed_
 * count joins the three paths that pay: AddExp lowers it, so experience settled early by OnHide or
 * a new AnimExp is not paid again by a late arrival. Tween callbacks hold Refs and look their
 * objects up again when they fire.
 */
#include "game/ExpFly.h"

#include <algorithm>
#include <string>

#include "data/GameProfile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTree.h"
#include "engine/ui/UiTween.h"
#include "game/GameManager.h"
#include "game/SoundManager.h"

namespace idlefort {
namespace {

// Takes the node's own origin through its canvas transform; an object without a UI node falls back
// to the x and y of its transform's position.
engine::Vec2 CanvasPoint(const engine::GameObject& o) {
  if (auto node = engine::UiNodeOf(o)) return node->toCanvas.Apply({0, 0});
  return o.transform().position().xy();
}

}  // namespace

void ExpFly::Start() { TakeInitialPositions(); }

void ExpFly::TakeInitialPositions() {
  initialPosition.clear();
  // An empty orb slot still gets an entry, so initialPosition[k] keeps matching expFly[k].
  for (const auto& orb : expFly) initialPosition.push_back(orb ? CanvasPoint(*orb) : engine::Vec2{});
}

void ExpFly::AnimExp(int index) {
  if (initialPosition.size() != expFly.size()) TakeInitialPositions();  // called before the first frame
  // A routine still waiting from the last run would otherwise send this run's orbs off early.
  StopRoutine(flying_);
  if (owed_ > 0) AddExp(owed_);  // the last run's orbs are stopped below; their experience stays earned
  engine::TweenManager& tweens = runtime().tweens();
  for (size_t k = 0; k < expFly.size(); ++k) {
    engine::GameObject* orb = expFly[k].Get();
    if (!orb) continue;
    tweens.Kill(*orb);
    engine::ui::RectOf(*orb).SetCanvasPosition(initialPosition[k]);
    orb->transform().SetLocalScale(kSmall);
    orb->SetActive(false);
  }
  // With 10 orbs, 15 becomes 10 and a negative index becomes 0, so the loops below stay inside
  // expFly.
  const int count = std::clamp(index, 0, static_cast<int>(expFly.size()));
  _index = count;
  owed_ = 0;
  engine::Random& rng = runtime().random();
  for (int k = 0; k < count; ++k) {
    engine::GameObject* orb = expFly[static_cast<size_t>(k)].Get();
    if (!orb) continue;
    orb->SetActive(true);
    // With paysExperience false owed_ stays 0, and the owed_ > 0 tests before each AddExp call
    // then keep anything from being written.
    if (paysExperience) ++owed_;
    engine::tween::Scale(*orb, 1.0f, kPopSeconds).SetDelay(rng.Range(0.0, kPopDelayMax));
  }
  if (engine::Text* label = textExp.Get()) {
    engine::GameObject& o = label->gameObject();
    tweens.Kill(o);
    label->text = "+" + std::to_string(index);
    o.SetActive(true);
    engine::Tween seq = engine::tween::NewSequence();
    seq.SetTarget(o);
    seq.Append(engine::tween::Scale(o, 1.0f, kPopSeconds));
    // Insert counts from the start of the sequence, not from the end of the pop: the label grows
    // from 0 to 0.25 s, holds, then shrinks from 0.5 to 0.75 s.
    seq.Insert(kWaitBeforeFlying, engine::tween::Scale(o, kSmall, kPopSeconds));
  }
  flying_ = StartRoutine(FlyOrbs(count));
}

engine::Routine ExpFly::FlyOrbs(int count) {
  co_await engine::WaitSeconds(kWaitBeforeFlying);
  const engine::GameObject* end = pointEnd.Get();
  // Without an end point no orb arrives, so what is owed waits for OnHide or the next AnimExp.
  if (end) {
    const engine::Vec2 to = CanvasPoint(*end);
    engine::Random& rng = runtime().random();
    engine::Ref<ExpFly> self(this);
    for (int k = 0; k < count; ++k) {
      engine::GameObject* orb = expFly[static_cast<size_t>(k)].Get();
      if (!orb || !orb->activeSelf()) continue;
      engine::Ref<engine::GameObject> orbRef = orb->ref();
      engine::tween::CanvasMove(engine::ui::RectOf(*orb), to, kFlySeconds)
          .SetDelay(rng.Range(0.0, kFlyDelayMax))
          .OnComplete([self, orbRef] {
            ExpFly* fly = self.Get();
            engine::GameObject* o = orbRef.Get();
            if (fly && o) fly->Arrive(*o);
          });
    }
  }
  co_await engine::WaitSeconds(kSoundAfter);
  if (GameManager* gm = GameManager::Instance()) gm->Sound().PlayFXSound(ESound::GETCOIN);
}

void ExpFly::Arrive(engine::GameObject& orb) {
  engine::Ref<ExpFly> self(this);
  engine::Ref<engine::GameObject> orbRef = orb.ref();
  engine::tween::Scale(orb, kSmall, kShrinkSeconds).OnComplete([self, orbRef] {
    if (engine::GameObject* o = orbRef.Get()) o->SetActive(false);
    if (ExpFly* fly = self.Get(); fly && fly->owed_ > 0) fly->AddExp(1);
  });
}

void ExpFly::AddExp(int n) {
  // Lowered before the event, so a listener that causes another payment finds the count already
  // reduced.
  owed_ -= n;
  if (GameManager* gm = GameManager::Instance()) gm->Profile().SetExpPlayer(n);
  onExpAdded.Invoke();
}

void ExpFly::OnHide() {
  // If 5 orbs are owed and 2 have arrived, this pays 3 and leaves 0; the other arrivals then fail
  // the test in Arrive.
  if (owed_ > 0) AddExp(owed_);
}

void ExpFly::OnCloned(const engine::CloneMap& map) {
  // The copy constructor took the source's references, so without this step the copy would animate
  // the source's orbs.
  for (auto& orb : expFly) orb = map.Map(orb);
  textExp = map.Map(textExp);
  pointEnd = map.Map(pointEnd);
}

}  // namespace idlefort
