/*
 * Runs a two-state timer that alternates between idling and holding an egg, and turns a tap in the
 * holding state into a popup with a claim. Update counts real time, and Switch flips the state,
 * its look and its next duration together. Tap pauses the battle and opens the popup; Claim leads
 * to Pay, directly or after a video, and Pay closes the popup and resumes the battle. The popup's
 * active state decides whether a claim may still pay.
 */
#include "battle/EggMoster.h"

#include "battle/HudConst.h"
#include "battle/TextDamage.h"
#include "battle/UIGamePlay.h"
#include "core/Const.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PrefStore.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/EventSchedule.h"
#include "game/GameManager.h"
#include "game/PlayProgress.h"

namespace idlefort {

bool EggMoster::EventOn() {
  if (EventSchedule::Current().IsRunning(SeasonEvent::Thanksgiving)) return true;
  GameManager* gm = GameManager::Instance();
  return gm && gm->Store().GetInt(kForceKey, 0) != 0;
}

void EggMoster::OnCloned(const engine::CloneMap& map) {
  skelGraphic = map.Map(skelGraphic);
  popup = map.Map(popup);
  textDamage = map.Map(textDamage);
}

void EggMoster::Start() {
  isOpenEgg = false;
  ResetCooldown();
  if (engine::SkeletonAnimation* s = skelGraphic.Get()) {
    s->SetSkin(kIdleSkin);
    s->SetAnimation(0, "Idle", true);
  }
}

// Reads isOpenEgg, so the state must be set before this call. The + 1 makes the upper bound count:
// bounds of 5 and 8 would draw 5, 6, 7 or 8.
void EggMoster::ResetCooldown() {
  timeRun = 0;
  timeCooldown = isOpenEgg ? runtime().random().Range(HudConst::kEggHoldMin, HudConst::kEggHoldMax + 1)
                           : runtime().random().Range(HudConst::kEggIdleMin, HudConst::kEggIdleMax + 1);
}

void EggMoster::Update() {
  timeRun += static_cast<float>(runtime().clock().unscaledDeltaTime());
  if (timeRun >= static_cast<float>(timeCooldown)) Switch();
}

void EggMoster::Switch() {
  isOpenEgg = !isOpenEgg;
  if (engine::SkeletonAnimation* s = skelGraphic.Get()) {
    s->SetSkin(isOpenEgg ? kHoldSkin : kIdleSkin);
    s->SetAnimation(0, isOpenEgg ? "Egg_Hold" : "Idle", true);
  }
  ResetCooldown();
}

void EggMoster::OnPointerClick(const engine::PointerEvent&) { Tap(); }

void EggMoster::Tap() {
  if (!isOpenEgg) return;
  // Back to idle first, so a second tap stops at the check above.
  Switch();
  if (UIGamePlay* hud = UIGamePlay::Instance()) hud->Pause(PauseHolder::Egg, HudConst::kPopupScale);
  if (engine::GameObject* p = popup.Get()) p->SetActive(true);
}

void EggMoster::Claim(bool isVideo) {
  if (!popup || !popup->activeSelf()) return;
  if (!isVideo) {
    Pay(HudConst::kEggsPerClaim);
    return;
  }
  // The creature and its popup are looked up again when the video ends, since either may be gone
  // or the eggs already claimed by then.
  GameManager::Instance()->ShowVideo(AdAction(gameObject(), [self = engine::Ref<EggMoster>(this)] {
                                       if (EggMoster* egg = self.Get(); egg && egg->popup && egg->popup->activeSelf())
                                         egg->Pay(2 * HudConst::kEggsPerClaim);
                                     }),
                                     Placement::video_x2Reward, 2, true, true);
}

void EggMoster::Pay(int eggs) {
  // Hidden before the payment, which closes the check in Claim to further presses.
  if (engine::GameObject* p = popup.Get()) p->SetActive(false);
  PlayProgress::Tell(Progress::EggsClaimed, eggs);
  if (UIGamePlay* hud = UIGamePlay::Instance()) {
    hud->Resume(PauseHolder::Egg);
    hud->GetTextAnim("NotiEgg", eggs, textDamage.Get(), nullptr);
  }
}

}  // namespace idlefort
