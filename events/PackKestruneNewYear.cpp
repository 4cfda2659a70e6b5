/*
 * Runs the dialog of a three-step reward chain. A button press goes through Claim, which lets
 * PackRules grant the step and count it in the profile, then reports it through the lobby and
 * redraws from the new count. The profile holds the progress; index is a copy that Refresh reads
 * again on opening and after each successful claim.
 */
#include "events/PackKestruneNewYear.h"

#include "core/ESound.h"
#include "data/GameProfile.h"
#include "data/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "events/PackRules.h"
#include "game/GameManager.h"
#include "game/SoundManager.h"
#include "lobby/UILobby.h"

namespace idlefort {

namespace {
void Show(const engine::Ref<engine::GameObject>& o, bool shown) {
  if (engine::GameObject* g = o.Get()) g->SetActive(shown);
}
}  // namespace

void PackKestruneNewYear::OnCloned(const engine::CloneMap& map) {
  UIBase::OnCloned(map);
  for (auto& r : btnPack) r = map.Map(r);
  lock1 = map.Map(lock1);
  lock2 = map.Map(lock2);
  for (auto& r : uishi) r = map.Map(r);
}

void PackKestruneNewYear::ShowUi() {
  UIBase::ShowUi();
  Refresh();
}

// An open button is not yet a claimable one: with one step taken, buttons 2 and 3 are open, but
// TakeStep refuses step 3, since 1 is not 2, and Claim shows the notice.
void PackKestruneNewYear::Refresh() {
  GameManager* gm = GameManager::Instance();
  index = gm ? PackRules::StepsTaken(gm->Profile()) : 0;
  for (int i = 0; i < 3; ++i) {
    const size_t k = static_cast<size_t>(i);
    // Step i+1 is open while fewer than i+1 steps are taken (index 0 leaves all three open).
    const bool open = index >= 0 && index <= i;
    if (engine::Button* b = btnPack[k].Get()) b->interactable = open;
    Show(uishi[k], open);
  }
  Show(lock1, index == 0);
  Show(lock2, index <= 1 && index >= 0);
}

engine::Routine PackKestruneNewYear::ClaimSound() {
  co_await engine::WaitSeconds(0.75);
  // Looked up only after the wait, because the manager may be gone 0.75 seconds later.
  if (GameManager* gm = GameManager::Instance()) gm->Sound().PlayFXSound(ESound::GETCOIN);
}

void PackKestruneNewYear::Claim(int step) {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  UILobby* lobby = UILobby::Instance();
  // The grant comes first and does not need the lobby; without one, only the messages and
  // animations are skipped.
  if (!PackRules::TakeStep(step, gm->Profile())) {
    if (lobby && step > 1) lobby->GetText("NotiKestrunePack", 0);
    return;
  }
  if (lobby) {
    switch (step) {
      case 1:
        lobby->GetAnimFly(TypeItem::COIN, PackRules::kStep1Gold, gameObject());
        lobby->GetText("ticketNoti", PackRules::kStep1Tickets);
        break;
      case 2:
        // Only the message depends on the wave here; TakeStep has already set the tower flag. A
        // best wave of 49 gives NotiUnlockTower, 50 gives ClaimTower10.
        if (gm->Player().GetZoneReward(0).bestPlayer >= PackRules::kTower10Wave) lobby->GetText("ClaimTower10", 0);
        else lobby->GetText("NotiUnlockTower", 0);
        lobby->GetAnimFly(TypeItem::POISON, PackRules::kStep2Poison, gameObject());
        break;
      default:
        lobby->GetText("StoneGame", PackRules::kStep3Stones);
        lobby->GetAnimFly(TypeItem::CRYSTAL, PackRules::kStep3Crystals, gameObject());
        break;
    }
    lobby->SetTextAsset();
  }
  // Kept outside the lobby block so that the event is raised without a lobby too.
  if (step == 2 && gm->Player().GetZoneReward(0).bestPlayer >= PackRules::kTower10Wave) CLAIM_TOWER10.Invoke();
  Refresh();
  StartRoutine(ClaimSound());
}

void PackKestruneNewYear::Claimpack1() { Claim(1); }
void PackKestruneNewYear::Claimpack2() { Claim(2); }
void PackKestruneNewYear::Claimpack3() { Claim(3); }

}  // namespace idlefort
