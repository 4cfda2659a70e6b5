#pragma once
// The event packs' rules. Black Friday: the combo pack (gold and the tower "TOWER4", once), crystals,
// poison and a gold pack whose gold grows with the best waves of the first five zones. The
// lunar-new-year chain: three steps taken in order ("INDEX_PACK_KESTRUNERUSH" counts the steps taken).
#include <array>

namespace idlefort {

class GameProfile;
class PlayerController;

struct PackRules {
  static constexpr int kZones = 5, kWaveCap = 50;
  static constexpr int kComboPerWave = 100, kComboMin = 1000;
  static constexpr int kGoldPerWave = 150, kGoldMin = 2000;
  static constexpr int kCrystalPack = 2000, kPoisonPack = 700;

  // s = the sum over zones 0-4 of min(best wave, 50).
  static int WaveSum(const PlayerController& player);
  static int ComboGold(int waveSum) { return waveSum * kComboPerWave > kComboMin ? waveSum * kComboPerWave : kComboMin; }
  static int PackGold(int waveSum) { return waveSum * kGoldPerWave > kGoldMin ? waveSum * kGoldPerWave : kGoldMin; }

  // The new-year chain.
  static constexpr int kStep1Gold = 5000, kStep1Tickets = 200, kStep2Poison = 50, kStep3Stones = 100, kStep3Crystals = 15;
  static constexpr int kTower10Wave = 50;  // the first zone's best wave that tells the tower screen
  static int StepsTaken(const GameProfile& profile);
  // Takes step `step` (1-3) when the steps before it are taken: grants it and counts it. False when it
  // is too early (nothing changes); a step already taken is not offered again.
  static bool TakeStep(int step, GameProfile& profile);
};

}  // namespace idlefort
