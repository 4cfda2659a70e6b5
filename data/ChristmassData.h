#pragma once
// The Christmas special's saved state: one record under "CHRISTMASS_DATA". A new record (no stored text,
// or text that does not parse) starts a quest day and is saved at once.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class PrefStore;
}

namespace idlefort {

struct ChristmassModel {
  int key = 0;            // Christmas keys held
  int bestWave = 0;       // the Christmas best wave; the reward tower opens at 100
  int waveIncrease = -1;  // first-three zones with best wave >= 50 when the panel first started; -1 until then
  int day = 0;            // UTC day of the month the quest counters last started over
  int killBoss = 0, killMoster = 0, passWave = 0, upgradedStone = 0;  // quest counters 1-4
  std::array<bool, 5> isClaimReward{};                                  // quest reward taken, by quest
  int ChageCrystal = 50, ChageGold = 1000, ChangPoison = 100;          // exchanges still allowed

  // Starts a quest day: `day` = today, the four counters 0, no reward taken. Touches nothing else.
  void InitInfo(int utcDayOfMonth);

  std::string ToJson() const;
  bool FromJson(std::string_view text, std::string& error);
  bool operator==(const ChristmassModel&) const = default;
};

class ChristmassData {
public:
  explicit ChristmassData(engine::PrefStore& store) : store_(store) {}

  ChristmassModel model;

  // Reads the record; a new one gets InitInfo(today) (`now` in Unix seconds) and is saved at once.
  void GetModel(int64_t now);
  void SaveModel();

private:
  engine::PrefStore& store_;
};

}  // namespace idlefort
