#pragma once
// The one path every offer of the shop, the pass and the ticket packs is granted through. There is no
// store to ask: an offer is granted when its button is pressed, so Purchase is where a store adapter
// would go (ask the store for `id`, and grant on its answer).
//
// Offer identifiers: the shop cards' ids (data/ShopTables.h), "NewPack0" to "NewPack3" (the fixed
// packs), "GoldPass", "PremiumPass", "TicketPack" and "TicketVipPack". Granting writes what the offer
// gives in one store transaction, then shows it (fly-ins from `origin` when given, notices, balances).
#include <string>
#include <string_view>

#include "core/StaticEvent.h"

namespace engine {
class GameObject;
}

namespace idlefort {

class ShopPurchase {
public:
  // The price shown on an offer ("$4.99"); "" for the free bundle and unknown ids.
  static std::string PriceText(std::string_view id);
  // Grants `id`. False, and nothing changes, for an unknown id and for an offer that cannot be granted
  // now (a one-time card or pass already held, a ticket pack that runs, the free bundle before its
  // time).
  static bool Purchase(std::string_view id, engine::GameObject* origin = nullptr);
  // Raised after every grant (the lobby's screens redraw what they show of it).
  static StaticEvent& EV_Purchased();
};

}  // namespace idlefort
