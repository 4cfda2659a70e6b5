#pragma once
// The player's saved progress records of PlayerController. Each is stored whole as compact JSON with its
// members in declaration order; maps keyed by an enumeration hold every member, under its name, in
// member order. A default-constructed record is the "new record". See JsonRecord (core/KSHelper.h) for
// ToJson / FromJson: text that is not a JSON object is unreadable, and a member that the game cannot
// use (noted on each record) is reported and keeps its new-record value.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Types.h"

namespace idlefort {

// Ceilings of stored values that no player reaches, so that a damaged save cannot overflow a formula or
// ask a screen for absurd work. A stat level L costs about 0.6 L^2 gold, so level 60,000 already costs
// every coin a balance can hold.
inline constexpr int kMaxStoredLevel = 100'000;
inline constexpr int64_t kMaxStoredTime = 253'402'300'799;  // 9999-12-31 23:59:59 UTC, Unix seconds
inline constexpr float kMaxResearchSeconds = 1e9f;          // about 31 years

// The permanent stat levels. Key "player":
//   {"player":{"Attack":<int>,"Attack_Range":<int>, ... ,"Time_Frozen_Bomb":<int>}}
// Not usable: an unknown stat name, or a level outside 0 .. kMaxStoredLevel.
struct InfoPlayer {
  EnumMap<GameStats, int> player;

  std::string ToJson() const;
  bool FromJson(std::string_view text, std::string& error);
  bool operator==(const InfoPlayer&) const = default;
};

// The lab levels. Key "playerLab": {"player":{"Game_Speed":<int>, ... ,"Health_Regen":<int>}}.
// Not usable: an unknown lab stat name, or a level outside 0 .. kMaxStoredLevel.
struct LabPlayer {
  EnumMap<StatsLab, int> player;

  std::string ToJson() const;
  bool FromJson(std::string_view text, std::string& error);
  bool operator==(const LabPlayer&) const = default;
};

// One lab research slot. Key "slotLab" + the slot index (0-2):
//   {"status":0,"nameStats":"","time":0,"sumTime":0.0,"indexState":-1,"nowState":0.0,"nextState":0.0,
//    "percent":0}
// Not usable: a status outside 0-2, an indexState outside -1 .. the last lab row, a time outside
// 0 .. kMaxStoredTime, a duration outside 0 .. kMaxResearchSeconds.
struct SlotLabElement {
  int status = 0;         // 0 locked, 1 open and idle, 2 researching
  std::string nameStats;  // translation key of the lab stat being researched
  int64_t time = 0;       // when the research completes, Unix seconds
  float sumTime = 0;      // research duration in seconds
  int indexState = -1;    // the lab row being researched (a StatsLab number), -1 for none
  float nowState = 0, nextState = 0;  // the lab value before and after, for display
  int percent = 0;                    // unit flag of the value

  std::string ToJson() const;
  bool FromJson(std::string_view text, std::string& error);
  bool operator==(const SlotLabElement&) const = default;
};

// One zone's record. Key "zoneReward" + the zone index: {"timesPlayer":<int>,"bestPlayer":<int>}.
// Not usable: a negative count.
struct ZoneReward {
  int timesPlayer = 0;  // battles started in the zone
  int bestPlayer = 0;   // best number of waves reached

  std::string ToJson() const;
  bool FromJson(std::string_view text, std::string& error);
  bool operator==(const ZoneReward&) const = default;
};

}  // namespace idlefort
