#include "data/MonthlyTicketPacks.h"

#include <charconv>
#include <string>
#include <string_view>

#include "core/Const.h"
#include "data/GameProfile.h"
#include "engine/prefs/PrefStore.h"

namespace idlefort {

namespace {
int64_t ReadSeconds(engine::PrefStore& store, std::string_view key) {
  const std::string text = store.GetString(key, "0");
  int64_t v = 0;
  std::from_chars(text.data(), text.data() + text.size(), v);
  return v;
}
}  // namespace

void MonthlyTicketPacks::GetInitMothlyPack(int64_t now) {
  struct Pack {
    int64_t endTime;
    std::string_view grantKey, countKey;
    const char* offlineKey;
    int ticketsPerDay;
    int64_t offlineSeconds;
    bool* running;
  };
  const Pack packs[] = {
      {profile_.GetTimeTicketPackage(), Const::TIME_BUY_TICKET, Const::COUNT_TICKET, KEY_OFFLINE_TICKET, 10, 14400,
       &isTicket},
      {profile_.GetTimeTicketVipPackage(), Const::TIME_BUY_TICKET_VIP, Const::COUNT_TICKET_VIP,
       KEY_OFFLINE_TICKET_VIP, 30, 28800, &isTicketVip},
  };
  for (const Pack& p : packs) {
    if (now < p.endTime) {
      const int paid = store_.GetInt(p.countKey, 0);
      const int64_t due = (now - ReadSeconds(store_, p.grantKey)) / 86400 + 1;
      ticketDay += static_cast<int>(due - paid) * p.ticketsPerDay;
      *p.running = true;
      if (paid < due) store_.SetInt(p.countKey, static_cast<int>(due));
    } else {
      *p.running = false;
      if (store_.GetInt(p.offlineKey, 0) == 1) {
        store_.SetInt(p.offlineKey, 0);
        profile_.SetTimeRewardOffline(profile_.GetTimeRewardOffline() - p.offlineSeconds);
      }
    }
  }
}

}  // namespace idlefort
