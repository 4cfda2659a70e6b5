#pragma once
// The ticket pop-up: pays the ad tickets that the running monthly ticket packs owe (the application
// manager's ticketDay). Init(v) shows v; Claim adds v to "TICKET_ADS", sets the owed count to 0, closes
// the dialog and redraws the lobby's balances. A second claim pays nothing.
#include "core/UIBase.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

namespace idlefort {

class UILobby;

class RewardTicket : public engine::Cloneable<RewardTicket, UIBase> {
public:
  engine::Ref<engine::Text> textValue;
  engine::Ref<UILobby> uILobby;
  int _value = 0;

  void Init(int value);
  void Claim();

  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace idlefort
