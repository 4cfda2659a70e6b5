#pragma once
// The events layer's part of the application manager, set up once per manager (the start of every
// scene calls it): the run's schedule (EventController), and the counters of the seasonal records,
// which listen to PlayProgress with the manager's object as owner:
//   - the Thanksgiving bingo (BingoData): eggs from the egg creature; waves passed in any battle,
//     permanent levels, chest pulls and finished research for its daily quests;
//   - the Christmas special (ChristmassData): kills, bosses and passed waves in the Christmas battle
//     (zone index 8), tower levels bought with stones.
// A counter that finds its record from an earlier UTC day starts the day over before counting.
#include <cstdint>

namespace engine {
class Random;
}

namespace idlefort {

class BingoData;
class ChristmassData;
class GameManager;

namespace events {

inline constexpr int kChristmasZone = 8;

void Setup(GameManager& gm);

// The run's seasonal records, read on first use (a new card is shuffled from the wall clock's time,
// never from the game's random source, so a battle's draws do not depend on it).
BingoData& Bingo(GameManager& gm);
ChristmassData& Christmas(GameManager& gm);
// Starts the Christmas quest day over when the record is from another UTC day than `now`.
void ChristmasDay(ChristmassData& data, int64_t now);

}  // namespace events
}  // namespace idlefort
