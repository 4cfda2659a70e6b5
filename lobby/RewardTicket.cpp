/*
 * Shows a number of tickets and, on a claim, moves the owed ones into the profile's ad ticket
 * balance. Init has to run before Claim, because a value of 0 closes the dialog without paying.
 */
#include "lobby/RewardTicket.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "core/Const.h"
#include "data/GameProfile.h"
#include "data/MonthlyTicketPacks.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "lobby/UILobby.h"

namespace idlefort {

void RewardTicket::OnCloned(const engine::CloneMap& map) {
  UIBase::OnCloned(map);
  textValue = map.Map(textValue);
  uILobby = map.Map(uILobby);
}

void RewardTicket::Init(int value) {
  _value = value;
  if (engine::Text* t = textValue.Get()) t->text = "x" + std::to_string(value);
}

void RewardTicket::Claim() {
  GameManager* gm = GameManager::Instance();
  if (gm && _value > 0) {
    // The owed count and the balance change in one store transaction: a crash pays all or nothing.
    GameProfile& profile = gm->Profile();
    // The amount added is the one PayOwed hands over; _value is only shown and decides whether to
    // pay at all.
    gm->TicketPacks().PayOwed([&profile](int tickets) { profile.AddIntToName(Const::TICKET_ADS, tickets); });
  }
  _value = 0;
  HideUi();
  UILobby* lobby = uILobby.Get();
  if (!lobby) lobby = UILobby::Instance();
  if (lobby) lobby->SetTextAsset();
}

}  // namespace idlefort
