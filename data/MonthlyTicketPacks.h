#pragma once
// The two monthly ticket packs (regular: 10 tickets a day, 4 extra offline hours; VIP: 30 a day, 8
// hours). Their end times, grant times and paid-day counts live in the preference store; this object
// holds what is worked out from them for the run. The application manager owns one.
#include <cstdint>
#include <functional>

namespace engine {
class PrefStore;
}

namespace idlefort {

class GameProfile;

class MonthlyTicketPacks {
public:
  MonthlyTicketPacks(engine::PrefStore& store, GameProfile& profile);

  bool isTicket = false, isTicketVip = false;  // a regular / VIP pack is running
  // Tickets owed by the packs and not yet paid out. Kept in the store under KEY_TICKETS_OWED, written
  // in the same transaction as the paid-day count, so quitting before the lobby pays them loses none.
  int ticketDay = 0;

  // Pays what is owed: clears `ticketDay` and its stored copy in one transaction with `pay` (which
  // credits the tickets to the balance). Returns the tickets paid.
  int PayOwed(const std::function<void(int tickets)>& pay);

  // A pack runs this many days from its grant; no more days than that are ever owed.
  static constexpr int kPackDays = 30;

  // Works out both packs at `now` (Unix seconds): a running pack adds the days owed since the last
  // payment to `ticketDay` (day e of the pack is owed from (now - grant time) / 86400 + 1, at most
  // kPackDays, and the days paid are counted in the store); a pack that ran out gives back its extra
  // offline hours, once. A running pack whose grant time is missing or damaged pays nothing, with a
  // warning, until it is granted again.
  void GetInitMothlyPack(int64_t now);

  // Grants the regular (or VIP) pack at `now`: it runs kPackDays from now, its offline flag is set and
  // the offline store's full time ("timeRewardOffline") moves later by the pack's extra hours, the grant
  // time is kept, one day counts as paid and its tickets go to "TICKET_ADS" at once; all in one store
  // transaction. Refused (false, nothing changes) while that pack runs: a second grant would move the
  // full time later again while expiry moves it back only once. The full time moves only when the
  // pack's offline flag was 0, for the same reason.
  bool Grant(bool vip, int64_t now);
  // The pack runs at `now` (its end time lies ahead).
  bool Running(bool vip, int64_t now) const;

  // Preference keys of the two packs' offline flags (1 while the extra offline hours are in force).
  static constexpr const char* KEY_OFFLINE_TICKET = "OfflineTicketPackage";
  static constexpr const char* KEY_OFFLINE_TICKET_VIP = "OfflineTicketVipPackage";
  // Tickets owed and not yet paid out.
  static constexpr const char* KEY_TICKETS_OWED = "TicketsOwed";

private:
  engine::PrefStore& store_;
  GameProfile& profile_;
};

}  // namespace idlefort
