/*
 * Registers the lobby's dialogs under names, so that they can be opened without a tap. Each
 * handler here takes a new snapshot of the lobby when it runs, not when it is registered, checks
 * that the lobby is there and then shows its dialog or claims a reward. It returns true once that
 * is done; with no lobby it returns false and leaves a message in `error`.
 */
#include "lobby/LobbyScreens.h"

#include <string>

#include "data/MonthlyTicketPacks.h"
#include "engine/core/GameObject.h"
#include "game/GameManager.h"
#include "game/ScreenDirectory.h"
#include "lobby/LevelReward.h"
#include "lobby/LobbyBuild.h"
#include "lobby/LobbyScene.h"
#include "lobby/PopupReward.h"
#include "lobby/RateController.h"
#include "lobby/RewardTicket.h"
#include "lobby/Setting.h"
#include "lobby/SwipeZone.h"
#include "lobby/UIPlay.h"
#include "lobby/ZoneController.h"

namespace idlefort {

namespace {

bool NeedLobby(const LobbyScene::Objects& o, const char* what, std::string& error) {
  if (o.lobby) return true;
  error = std::string("the ") + what + " opens over the lobby (scene 0), which is not loaded";
  return false;
}

// The card the carousel shows (the first one while it sits between cards).
ZoneController* ShownCard(const LobbyScene::Objects& o) {
  int zone = 0;
  // A negative zone index becomes 0. The index is used on o.cards directly, so this relies on the
  // cards being found in zone order; past the end, or with no cards, the result is null.
  if (o.play && o.play->swipeZone) zone = std::max(o.play->swipeZone->GetCurrentZoneIndex(), 0);
  return zone < static_cast<int>(o.cards.size()) ? o.cards[static_cast<size_t>(zone)] : nullptr;
}

}  // namespace

void RegisterLobbyScreens() {
  lobbybuild::RegisterProgressionScreens();
  lobbybuild::RegisterGachaScreens();
  lobbybuild::RegisterShopScreens();
  lobbybuild::RegisterDailyLoopScreens();
  ScreenDirectory::Register("settings", [](engine::Runtime&, std::string& error) {
    const LobbyScene::Objects o = LobbyScene::Current();
    if (!NeedLobby(o, "settings dialog", error) || !o.setting) return false;
    o.setting->ShowUi();
    return true;
  });
  ScreenDirectory::Register("offline", [](engine::Runtime&, std::string& error) {
    const LobbyScene::Objects o = LobbyScene::Current();
    if (!NeedLobby(o, "offline store", error) || !o.offlineDialog) return false;
    o.offlineDialog->ShowUi();
    return true;
  });
  ScreenDirectory::Register("rate", [](engine::Runtime&, std::string& error) {
    const LobbyScene::Objects o = LobbyScene::Current();
    if (!NeedLobby(o, "rating dialog", error) || !o.rate) return false;
    o.rate->ShowUi();
    return true;
  });
  ScreenDirectory::Register("tickets", [](engine::Runtime&, std::string& error) {
    const LobbyScene::Objects o = LobbyScene::Current();
    if (!NeedLobby(o, "ticket pop-up", error) || !o.ticket) return false;
    GameManager* gm = GameManager::Instance();
    // Init comes first so that the dialog has its ticket count when it is shown; without a manager
    // the count is 0.
    o.ticket->Init(gm ? gm->TicketPacks().ticketDay : 0);
    o.ticket->ShowUi();
    return true;
  });
  ScreenDirectory::Register("reward", [](engine::Runtime&, std::string& error) {
    const LobbyScene::Objects o = LobbyScene::Current();
    if (!NeedLobby(o, "reward pop-up", error)) return false;
    ZoneController* card = ShownCard(o);
    if (!card) return error = "the lobby has no zone card", false;
    for (const auto& ref : card->levels) {
      LevelReward* marker = ref.Get();
      // Takes the first marker in list order that is claimable and has its reward object switched
      // on. One call claims at most one reward.
      if (marker && marker->_isClaim && marker->reward && marker->reward->activeSelf()) {
        marker->Claim();
        return true;
      }
    }
    // _index counts from 0, so index 0 is reported as zone 1.
    error = "zone " + std::to_string(card->_index + 1) + " has no milestone reward to claim now (best wave " +
            std::to_string(card->_data.bestPlayer) + ")";
    return false;
  });
}

}  // namespace idlefort
