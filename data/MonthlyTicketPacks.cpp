/*
 * Grants the two ticket packs, works out what a running pack owes for the days begun, and pays it
 * out. Grant stores the end time, the grant time and a paid-day count of 1; GetInitMothlyPack
 * later compares that count with the days due and adds the difference to ticketDay; PayOwed hands
 * the sum over and clears it. A paid-day count and its tickets are written in one Together call,
 * so neither moves without the other.
 */
#include "data/MonthlyTicketPacks.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "core/Const.h"
#include "core/KSHelper.h"
#include "data/GameProfile.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"

namespace idlefort {

namespace {

constexpr int64_t kDaySeconds = 86400;

// A grant time: Unix seconds after 1970 written as decimal text. Absent, damaged or not positive text
// is no grant time at all.
std::optional<int64_t> ReadGrantTime(const engine::PrefStore& store, std::string_view key) {
  const std::string text = store.GetString(key);
  int64_t v = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The number must fill the whole text, so "123abc" is refused as well as text that does not
  // parse.
  if (text.empty() || ec != std::errc() || ptr != text.data() + text.size() || v <= 0) return std::nullopt;
  return v;
}

}  // namespace

// Picks up tickets left unpaid by an earlier run; a negative stored count reads as 0.
MonthlyTicketPacks::MonthlyTicketPacks(engine::PrefStore& store, GameProfile& profile)
    : ticketDay(std::max(0, store.GetInt(KEY_TICKETS_OWED, 0))), store_(store), profile_(profile) {}

int MonthlyTicketPacks::PayOwed(const std::function<void(int tickets)>& pay) {
  const int owed = ticketDay;
  if (owed <= 0) return 0;
  store_.Together([&] {
    if (pay) pay(owed);
    store_.SetInt(KEY_TICKETS_OWED, 0);
  });
  // Cleared only after the transaction, so the callback still sees the old sum in ticketDay.
  ticketDay = 0;
  return owed;
}

bool MonthlyTicketPacks::Running(bool vip, int64_t now) const {
  return now < (vip ? profile_.GetTimeTicketVipPackage() : profile_.GetTimeTicketPackage());
}

bool MonthlyTicketPacks::Grant(bool vip, int64_t now) {
  if (Running(vip, now)) return false;
  const char* offlineKey = vip ? KEY_OFFLINE_TICKET_VIP : KEY_OFFLINE_TICKET;
  const int64_t offlineSeconds = vip ? 28800 : 14400;
  const int tickets = vip ? 30 : 10;
  store_.Together([&] {
    const int64_t end = KSHelper::SaturatingAdd(now, int64_t{kPackDays} * kDaySeconds);
    if (vip) profile_.SetTimeTicketVipPackage(end);
    else profile_.SetTimeTicketPackage(end);
    // The flag may still be 1 when a pack has run out but GetInitMothlyPack has not yet taken its
    // hours back; adding them again would shift the time twice.
    if (store_.GetInt(offlineKey, 0) != 1) {
      store_.SetInt(offlineKey, 1);
      profile_.SetTimeRewardOffline(KSHelper::SaturatingAdd(profile_.GetTimeRewardOffline(), offlineSeconds));
    }
    store_.SetString(vip ? Const::TIME_BUY_TICKET_VIP : Const::TIME_BUY_TICKET, std::to_string(now));
    // The first day is paid right here, so a check within that day finds 1 due and 1 paid and adds
    // nothing.
    store_.SetInt(vip ? Const::COUNT_TICKET_VIP : Const::COUNT_TICKET, 1);
    profile_.AddIntToName(Const::TICKET_ADS, tickets);
  });
  (vip ? isTicketVip : isTicket) = true;
  return true;
}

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
      *p.running = true;
      const std::optional<int64_t> granted = ReadGrantTime(store_, p.grantKey);
      if (!granted) {
        engine::LogWarning("MonthlyTicketPacks: a pack runs but \"" + std::string(p.grantKey) +
                           "\" holds no grant time; it pays no tickets until it is granted again");
        continue;
      }
      // Both day counts are clamped to the pack's length before they are multiplied, so extreme stored
      // times or counts cannot overflow, and days already paid are never taken back.
      const int64_t elapsed = KSHelper::SaturatingSub(now, *granted);
      // The day in progress counts: 190800 seconds after the grant is 2 full days, so 3 are due.
      // With 1 paid, the regular pack adds 2 * 10 = 20 tickets.
      const int due = static_cast<int>(std::clamp<int64_t>(elapsed / kDaySeconds + 1, 0, kPackDays));
      const int paid = std::clamp(store_.GetInt(p.countKey, 0), 0, kPackDays);
      if (paid < due) {
        ticketDay = KSHelper::SaturatingAdd(ticketDay, (due - paid) * p.ticketsPerDay);
        store_.Together([&] {
          store_.SetInt(KEY_TICKETS_OWED, ticketDay);
          store_.SetInt(p.countKey, due);
        });
      }
    } else {
      *p.running = false;
      if (store_.GetInt(p.offlineKey, 0) == 1) {
        // Clearing the flag makes later calls skip this branch, so the hours come off once.
        store_.SetInt(p.offlineKey, 0);
        profile_.SetTimeRewardOffline(KSHelper::SaturatingSub(profile_.GetTimeRewardOffline(), p.offlineSeconds));
      }
    }
  }
}

}  // namespace idlefort
