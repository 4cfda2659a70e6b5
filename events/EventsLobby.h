#pragma once
// The seasonal screens over the lobby, built after it (the events layer sits above the lobby): the
// shortcuts on the play panel and the dialogs they open. Screens by name: "bingo", "christmas", "blackfriday",
// "newyear-pack".
#include "lobby/LobbyScene.h"

namespace idlefort {
class BackFridayController;
class ChristmassSpecial;
class PackKestruneNewYear;
class ThanksGivingController;
}

namespace idlefort::events {

struct LobbyObjects {
  ThanksGivingController* bingo = nullptr;
  ChristmassSpecial* christmas = nullptr;
  BackFridayController* blackFriday = nullptr;
  PackKestruneNewYear* newYear = nullptr;
};

LobbyObjects BuildLobby(LobbyScene::Objects& o);
// The seasonal screens of the lobby that is loaded now (empty outside the lobby).
LobbyObjects CurrentLobby();
void RegisterScreens();

}  // namespace idlefort::events
