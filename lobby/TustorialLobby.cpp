/*
 * Decides what the lobby opens and shows at its start, and carries that out. Setup runs the chain:
 * ReadInputs gathers the stored flags and links, Decide turns them into a Decision without
 * touching anything else, and Apply changes the screen and writes the shown flags. The decision is
 * kept in last, because a later event announcement is judged against it. Two marks prevent
 * repeats: isShowdone on this component and isShowFirstPopup on the game manager.
 */
#include "lobby/TustorialLobby.h"

#include "core/Const.h"
#include "core/UIBase.h"
#include "data/GameProfile.h"
#include "data/MonthlyTicketPacks.h"
#include "data/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/EventSchedule.h"
#include "game/GameManager.h"
#include "lobby/RewardTicket.h"
#include "lobby/TutorialBase.h"
#include "lobby/ZoneController.h"

namespace idlefort {

namespace {
constexpr const char* kShownFortressPack = "ShowPopupFortresspack";
constexpr const char* kShownPack1 = "ShowPopuppack1";
constexpr const char* kShownRate = "ShowPopupRate";
}  // namespace

// Depends on its inputs alone, so a case can be checked without a lobby. For w = 40 with the play
// and factory tutorials done but gacha and lab not, it opens tabs 0, 2, 3 and 4, hides the lab
// lock and picks Gacha.
TustorialLobby::Decision TustorialLobby::Decide(const Inputs& in) {
  Decision d;
  const int w = in.bestWave;
  d.tabOpen[2] = true;
  if (!in.tutPlay) d.tutorial = Tutorial::Play;
  if (w <= 0) return d;
  d.offerEntries = true;
  // The first match wins, so the order of the calls below is the priority. Tabs and locks are set
  // outside it and open even when another tutorial was picked.
  auto pick = [&](bool eligible, Tutorial t) {
    if (eligible && d.tutorial == Tutorial::None) d.tutorial = t;
  };
  d.tabOpen[0] = d.tabOpen[4] = true;
  pick(!in.tutFactory && in.factoryMilestoneClaimable, Tutorial::Factory);
  if (w > kGachaWave) {
    d.tabOpen[3] = true;
    pick(!in.tutGacha, Tutorial::Gacha);
  }
  if (w > kLabWave) {
    d.labLockHidden = true;
    pick(!in.tutLab, Tutorial::Lab);
  }
  if (w >= kTowerWave) {
    d.tabOpen[1] = true;
    pick(!in.tutTower, Tutorial::Tower);
  }
  // Leaves popup at None and tickets at false, so a tutorial is not covered by another screen.
  if (d.tutorial != Tutorial::None) return d;

  // At w = 30 with neither pack shown, the fortress pack comes first, and pack 1 waits for a later
  // decision, when the first flag is stored.
  if (w > kPackWave && !in.shownFortressPack && in.hasFortressPack) d.popup = Popup::FortressPack;
  else if (w > kGachaWave && !in.shownPack1 && in.hasPack1) d.popup = Popup::Pack1;
  if (d.popup == Popup::None && !in.firstPopupShown && in.eventRunning && in.hasEventPanel) d.popup = Popup::Event;
  if (d.popup == Popup::None && w > kPackWave && !in.shownRate && in.hasRate) d.popup = Popup::Rate;
  d.tickets = in.ticketDay > 0;
  return d;
}

// Judges the tutorial by the decision made at the start, so one finished since then still blocks
// the panel until Setup runs again.
bool TustorialLobby::EventPopupDue(const Inputs& in, const Decision& atStart, bool shownThisVisit) {
  return atStart.tutorial == Tutorial::None && !shownThisVisit && in.bestWave > 0 && !in.firstPopupShown &&
         in.eventRunning && in.hasEventPanel;
}

void TustorialLobby::OnCloned(const engine::CloneMap& map) {
  for (auto& r : btnListBottom) r = map.Map(r);
  for (auto& r : unlockBottom) r = map.Map(r);
  for (auto& r : iconFuntion) r = map.Map(r);
  PopupRate = map.Map(PopupRate);
  popupFotressPack = map.Map(popupFotressPack);
  popupPack1 = map.Map(popupPack1);
  popupEvent = map.Map(popupEvent);
  tutPlay = map.Map(tutPlay);
  tutFactory = map.Map(tutFactory);
  tutGacha = map.Map(tutGacha);
  tutLab = map.Map(tutLab);
  tutTower = map.Map(tutTower);
  btnLockLab = map.Map(btnLockLab);
  rewardTicket = map.Map(rewardTicket);
}

void TustorialLobby::Start() {
  engine::Ref<TustorialLobby> self(this);
  EventSchedule::Current().CHECK_EVENT.AddListener(gameObject(), [self] {
    if (TustorialLobby* t = self.Get()) t->CheckEventPopup();
  });
  Setup();
}

void TustorialLobby::CheckEventPopup() {
  // The inputs are read afresh, since the event state may differ from what Setup saw.
  if (!EventPopupDue(ReadInputs(), last, isShowdone)) return;
  UIBase* panel = popupEvent.Get();
  GameManager* gm = GameManager::Instance();
  if (!panel || !gm) return;
  panel->ShowUi();
  gm->isShowFirstPopup = true;
  isShowdone = true;
}

TustorialLobby::Inputs TustorialLobby::ReadInputs() const {
  Inputs in;
  GameManager* gm = GameManager::Instance();
  // The defaults mean wave 0 and no tutorial done, for which Decide opens tab 2 alone and picks
  // the Play tutorial.
  if (!gm) return in;
  GameProfile& p = gm->Profile();
  in.bestWave = gm->Player().GetZoneReward(0).bestPlayer;
  in.tutPlay = p.GetTutPlay();
  in.tutFactory = p.GetTutFactory();
  in.tutGacha = p.GetTutGacha();
  in.tutLab = p.GetTutLab();
  in.tutTower = p.GetIntToName(Const::TUT_TOWER) == 1;
  in.factoryMilestoneClaimable = ZoneController::FirstMilestoneClaimable(0);
  in.shownFortressPack = p.GetIntToName(kShownFortressPack) == 1;
  in.shownPack1 = p.GetIntToName(kShownPack1) == 1;
  in.shownRate = p.GetIntToName(kShownRate) == 1;
  in.firstPopupShown = gm->isShowFirstPopup;
  in.eventRunning = EventSchedule::Current().isRunEvent();
  in.ticketDay = gm->TicketPacks().ticketDay;
  // Passing on which screens are linked lets Decide fall through to the next pop-up instead of
  // spending the visit on one that cannot show.
  in.hasFortressPack = bool(popupFotressPack);
  in.hasPack1 = bool(popupPack1);
  in.hasEventPanel = bool(popupEvent);
  in.hasRate = bool(PopupRate);
  return in;
}

void TustorialLobby::Setup() {
  const Inputs in = ReadInputs();
  indexUnlock = in.bestWave;
  last = Decide(in);
  Apply(last);
}

void TustorialLobby::Apply(const Decision& d) {
  // Stops at the shorter of the two lists, so fewer buttons than five tabs, or none, is fine.
  for (size_t i = 0; i < btnListBottom.size() && i < d.tabOpen.size(); ++i) {
    engine::GameObject* b = btnListBottom[i].Get();
    if (engine::Button* button = b ? b->GetComponent<engine::Button>() : nullptr) button->interactable = d.tabOpen[i];
  }
  for (size_t i = 0; i < unlockBottom.size() && i < d.tabOpen.size(); ++i) {
    if (engine::GameObject* mark = unlockBottom[i].Get()) mark->SetActive(!d.tabOpen[i]);
  }
  for (auto& icon : iconFuntion) {
    if (engine::GameObject* o = icon.Get()) o->SetActive(d.offerEntries);
  }
  if (engine::GameObject* lock = btnLockLab.Get()) lock->SetActive(!d.labLockHidden);

  const engine::Ref<TutorialBase>* tut = nullptr;
  switch (d.tutorial) {
    case Tutorial::Play: tut = &tutPlay; break;
    case Tutorial::Factory: tut = &tutFactory; break;
    case Tutorial::Gacha: tut = &tutGacha; break;
    case Tutorial::Lab: tut = &tutLab; break;
    case Tutorial::Tower: tut = &tutTower; break;
    case Tutorial::None: break;
  }
  if (tut) {
    if (TutorialBase* t = tut->Get()) t->gameObject().SetActive(true);
    // Nothing is lost by returning here, as Decide sets neither a pop-up nor tickets together with
    // a tutorial.
    return;
  }

  GameManager* gm = GameManager::Instance();
  // Writes the stored flag only after the screen was found and shown, so a missing one can still
  // appear later. The event panel passes no key, because its mark lives on the game manager.
  auto show = [&](const engine::Ref<UIBase>& popup, const char* key) {
    UIBase* ui = popup.Get();
    if (!ui) return;
    ui->ShowUi();
    if (key && gm) gm->Profile().SetIntToName(key, 1);
    isShowdone = true;
  };
  switch (d.popup) {
    case Popup::FortressPack: show(popupFotressPack, kShownFortressPack); break;
    case Popup::Pack1: show(popupPack1, kShownPack1); break;
    case Popup::Event:
      show(popupEvent, nullptr);
      if (gm) gm->isShowFirstPopup = true;
      break;
    case Popup::Rate: show(PopupRate, kShownRate); break;
    case Popup::None: break;
  }
  // Comes on top of any pop-up above and leaves isShowdone alone, so tickets by themselves do not
  // hold back a later event panel.
  if (d.tickets && gm) {
    if (RewardTicket* ticket = rewardTicket.Get()) {
      ticket->Init(gm->TicketPacks().ticketDay);
      ticket->ShowUi();
    }
  }
}

}  // namespace idlefort
