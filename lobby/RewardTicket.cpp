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
    GameProfile& profile = gm->Profile();
    const int64_t sum = static_cast<int64_t>(profile.GetIntToName(Const::TICKET_ADS)) + _value;
    profile.SetIntToName(Const::TICKET_ADS, static_cast<int>(std::min<int64_t>(sum, std::numeric_limits<int>::max())));
    gm->TicketPacks().ticketDay = 0;
  }
  _value = 0;
  HideUi();
  UILobby* lobby = uILobby.Get();
  if (!lobby) lobby = UILobby::Instance();
  if (lobby) lobby->SetTextAsset();
}

}  // namespace idlefort
