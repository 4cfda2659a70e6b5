#pragma once
// Each time the lobby is built, the feature gate and the start-up decision: from the first zone's best
// wave w and the stored flags, which bottom tabs are open (and which lock marks hide), at most one
// tutorial to run, and, when none runs, at most one start-up pop-up.
//
// Gate (w = best wave of zone record 0): tab 2 is always open; "TutPlay" unset starts the first-battle
// tutorial. w = 0 stops there (no other tutorial, no offer entry, no pop-up). Otherwise tabs 0 and 4
// open (factory tutorial while "TutFactory" is unset and the first milestone of zone 0 can be claimed,
// which is what it points at); w > 24 opens tab 3 (gacha tutorial while "TutGacha" is unset); w > 34 the
// lab (its tutorial while "TutLab" is unset; the lab's lock hides either way); w >= 50 tab 1 (tower
// tutorial while "TUT_TOWER" is unset). The first eligible tutorial in that order starts.
//
// Pop-ups, only when no tutorial started, at most one per visit: the fortress pack (w > 9, once,
// "ShowPopupFortresspack"), else pack 1 (w > 24, once, "ShowPopuppack1"); then the running event's
// panel (once per run, counted as shown only when there is one to show); then the rating prompt
// (w > 9, once, "ShowPopupRate"). The daily tickets owed are then shown whatever else was. A pop-up
// whose screen the lobby does not have is skipped and its flag left unset. When the event schedule
// announces that its first event started or ended (CHECK_EVENT), the event panel's rule is asked again
// (no tutorial running, nothing shown in this visit, not shown in this run, w > 0, an event running).
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace idlefort {

class RewardTicket;
class TutorialBase;
class UIBase;

class TustorialLobby : public engine::Cloneable<TustorialLobby> {
public:
  enum class Tutorial { None, Play, Factory, Gacha, Lab, Tower };
  enum class Popup { None, FortressPack, Pack1, Event, Rate };

  // What the decision reads.
  struct Inputs {
    int bestWave = 0;
    bool tutPlay = false, tutFactory = false, tutGacha = false, tutLab = false, tutTower = false;
    bool factoryMilestoneClaimable = false;
    bool shownFortressPack = false, shownPack1 = false, shownRate = false;
    bool firstPopupShown = false;  // the run's event panel has been shown
    bool eventRunning = false;
    int ticketDay = 0;
    // Which pop-ups the lobby can show.
    bool hasFortressPack = false, hasPack1 = false, hasEventPanel = false, hasRate = false;
  };
  struct Decision {
    std::array<bool, 5> tabOpen{};  // by tab index
    bool labLockHidden = false;
    bool offerEntries = false;      // feature icons and offer entries shown (w > 0)
    Tutorial tutorial = Tutorial::None;
    Popup popup = Popup::None;
    bool tickets = false;           // the daily-ticket pop-up shows too
  };
  static Decision Decide(const Inputs& in);
  // The event panel's rule alone, for a schedule change after the start: whether to show it now.
  static bool EventPopupDue(const Inputs& in, const Decision& atStart, bool shownThisVisit);

  static constexpr int kGachaWave = 24, kLabWave = 34, kTowerWave = 50, kPackWave = 9;

  // Designer links.
  std::vector<engine::Ref<engine::GameObject>> btnListBottom;  // the tab buttons, by tab index (may be empty)
  std::vector<engine::Ref<engine::GameObject>> unlockBottom;   // lock marks, by tab index (may be empty)
  std::vector<engine::Ref<engine::GameObject>> iconFuntion;    // shown once the player has played
  engine::Ref<UIBase> PopupRate, popupFotressPack, popupPack1, popupEvent;
  engine::Ref<TutorialBase> tutPlay, tutFactory, tutGacha, tutLab, tutTower;
  engine::Ref<engine::GameObject> btnLockLab;
  engine::Ref<RewardTicket> rewardTicket;

  int indexUnlock = 0;
  bool isShowdone = false;
  Decision last;  // what the last start decided

  // Reads the inputs from the stores and applies the decision (the lobby's start; again on demand).
  void Setup();
  // The schedule changed: shows the event panel if its rule now holds.
  void CheckEventPopup();
  Inputs ReadInputs() const;

  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;

private:
  void Apply(const Decision& d);
};

}  // namespace idlefort
