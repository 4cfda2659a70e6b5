/*
 * Runs a pooled notice through one sequence of fade in, hold and fade out, then returns it to its
 * pool. Init may be called on a copy in any state, as it first stops running tweens and clears
 * both opacities. The text and the background are each optional.
 */
#include "core/AnimationText.h"

#include "core/KSHelper.h"
#include "core/PoolerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Tween.h"
#include "engine/i18n/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"

namespace idlefort {

void AnimationText::Init(std::string_view key, int value) {
  engine::Text* label = text.Get();
  engine::Image* bg = Bg.Get();
  engine::GameObject& self = gameObject();
  runtime().tweens().Kill(self);
  if (label) {
    label->text = engine::Format(KSHelper::GetTranslation(key), value);
    runtime().tweens().Kill(label->gameObject());
  }
  if (bg) runtime().tweens().Kill(bg->gameObject());

  // A reused copy ends faded out, a new one stands as its template does: both start from clear.
  if (label) label->color.a = 0;
  if (bg) bg->color.a = 0;
  // The scale is read once here: at scale 2 each phase is 1 game second, and a later change of
  // scale alters its real length.
  const double d = kFadeSeconds * runtime().timeScale();
  engine::Tween seq = engine::tween::NewSequence();
  seq.SetTarget(self);
  if (label) seq.Join(engine::tween::Fade(*label, 1, d));
  if (bg) seq.Join(engine::tween::Fade(*bg, 1, d));
  seq.AppendInterval(d);
  if (label) seq.Append(engine::tween::Fade(*label, 0, d));
  // Joined, not appended, so the background fades out together with the text.
  if (bg) seq.Join(engine::tween::Fade(*bg, 0, d));
  engine::Ref<AnimationText> ref(this);
  seq.OnComplete([ref] {
    AnimationText* t = ref.Get();
    if (!t) return;
    if (engine::Text* l = t->text.Get()) l->color = kDefaultColor;
    if (PoolerController* p = t->pool.Get()) {
      p->Despawn(*t);  // hides it
    } else {
      t->gameObject().SetActive(false);
    }
  });
}

// Init changes only the alpha, so a tint set before it is kept; the end of the sequence restores
// kDefaultColor.
void AnimationText::SetColor(engine::Color color) {
  if (engine::Text* l = text.Get()) l->color = color;
}

void AnimationText::OnCloned(const engine::CloneMap& map) {
  Bg = map.Map(Bg);
  text = map.Map(text);
}

}  // namespace idlefort
