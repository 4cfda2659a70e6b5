/*
 * Guides the player by moving a spotlight and an invisible button over one lobby control at a
 * time, in turn with speech. A subclass points with AnimHand or PointAfter, and the button stays
 * hidden until the closing tween completes. AnimHand, Speak and Finish all drive the same mask
 * object, so each stops the mask's running tween before changing it. Progress that must outlive a
 * restart goes through SaveStep and SavedStep, which need a stepKey.
 */
#include "lobby/TutorialBase.h"

#include <algorithm>

#include "core/NpcController.h"
#include "data/GameProfile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/GameManager.h"

namespace idlefort {

namespace {
constexpr engine::Vec2 kCanvasCentre{360, 640};
}

void TutorialBase::OnCloned(const engine::CloneMap& map) {
  // The references copied from the source must be turned into the clone's own; otherwise the clone
  // would move the source's spotlight and button.
  circleTus = map.Map(circleTus);
  btnTus = map.Map(btnTus);
  for (auto& b : btnBottom) b = map.Map(b);
  _npcController = map.Map(_npcController);
  npcRoot = map.Map(npcRoot);
}

void TutorialBase::OnShow() {
  // The flag is set before the call, so a show caused from inside OnFirstShow does not run it
  // again.
  if (created_) return;
  created_ = true;
  OnFirstShow();
}

void TutorialBase::AnimHand(engine::GameObject& target) {
  engine::GameObject* mask = circleTus.Get();
  if (!mask) return;
  HideBtn();
  const engine::Rect r = engine::ui::RectOf(target).CanvasRect();
  const engine::Vec2 to{r.x + r.width / 2, r.y + r.height / 2};
  const engine::Vec2 size{r.width, r.height};
  engine::RectTransform& rect = engine::ui::RectOf(*mask);
  // Two tweens on the mask would both write its scale and position.
  runtime().tweens().Kill(*mask);
  mask->SetActive(true);
  mask->transform().SetLocalScale(kOpenScale);
  rect.SetCanvasPosition(kCanvasCentre);
  // The tween outlives this call, so the lambdas hold references and test them instead of keeping
  // raw pointers.
  engine::Ref<engine::GameObject> maskRef = mask->ref();
  engine::Ref<TutorialBase> self(this);
  // k runs from 0 to 1. At k = 0.5 the scale is 30 + (3 - 30) * 0.5 = 16.5, and a target at x =
  // 100 puts the circle at 360 + (100 - 360) * 0.5 = 230.
  engine::Tween t = engine::tween::To([] { return 0.0f; },
                                      [maskRef, to](float k) {
                                        engine::GameObject* m = maskRef.Get();
                                        if (!m) return;
                                        m->transform().SetLocalScale(kOpenScale + (kClosedScale - kOpenScale) * k);
                                        const engine::Vec2 p{kCanvasCentre.x + (to.x - kCanvasCentre.x) * k,
                                                             kCanvasCentre.y + (to.y - kCanvasCentre.y) * k};
                                        engine::ui::RectOf(*m).SetCanvasPosition(p);
                                      },
                                      1.0f, animSeconds);
  t.SetTarget(*mask).SetRealTime(true).OnComplete([self, to, size] {
    TutorialBase* tut = self.Get();
    engine::Button* b = tut ? tut->btnTus.Get() : nullptr;
    if (!b) return;
    engine::RectTransform& br = engine::ui::RectOf(b->gameObject());
    br.sizeDelta = size;
    b->gameObject().SetActive(true);
    br.SetCanvasPosition(to);
  });
}

void TutorialBase::PointAfter(double seconds, engine::Ref<engine::GameObject> target) {
  StartRoutine(PointLater(seconds, std::move(target)));
}

engine::Routine TutorialBase::PointLater(double seconds, engine::Ref<engine::GameObject> target) {
  co_await engine::WaitSeconds(seconds);
  if (engine::GameObject* t = target.Get()) AnimHand(*t);
}

int TutorialBase::SavedStep() const {
  GameManager* gm = GameManager::Instance();
  return gm && !stepKey.empty() ? gm->Profile().GetIntToName(stepKey) : 0;
}

void TutorialBase::SaveStep(int step) {
  GameManager* gm = GameManager::Instance();
  // The saved step can only rise: with 3 saved, SaveStep(1) changes nothing.
  if (gm && !stepKey.empty() && step > SavedStep()) gm->Profile().SetIntToName(stepKey, step);
}

void TutorialBase::HideBtn() {
  if (engine::Button* b = btnTus.Get()) b->gameObject().SetActive(false);
}

bool TutorialBase::pointing() const { return btnTus.Get() && btnTus->gameObject().activeSelf(); }

void TutorialBase::Speak(std::string_view key) {
  HideBtn();
  engine::GameObject* n = npcRoot.Get();
  if (n) n->SetActive(true);
  // While the character speaks, the spotlight rests on the character (not on the last control).
  engine::GameObject* mask = circleTus.Get();
  engine::GameObject* character = n ? n->FindChild("Character") : nullptr;
  if (mask && character) {
    // A closing still under way would drag the circle off the character and, on completing, show
    // the button during the speech.
    runtime().tweens().Kill(*mask);
    mask->SetActive(true);
    mask->transform().SetLocalScale(kClosedScale);
    const engine::Rect r = engine::ui::RectOf(*character).CanvasRect();
    engine::ui::RectOf(*mask).SetCanvasPosition({r.x + r.width / 2, r.y + r.height / 2});
  }
  if (NpcController* npc = _npcController.Get()) npc->Init(key);
}

void TutorialBase::HideSpeech() {
  if (engine::GameObject* n = npcRoot.Get()) n->SetActive(false);
}

// created_ stays true, so showing the object again later does not replay OnFirstShow.
void TutorialBase::Finish() {
  HideBtn();
  HideSpeech();
  if (engine::GameObject* m = circleTus.Get()) {
    runtime().tweens().Kill(*m);
    m->SetActive(false);
  }
  gameObject().SetActive(false);
}

}  // namespace idlefort
