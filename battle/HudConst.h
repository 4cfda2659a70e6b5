#pragma once
// Designer numbers of the battle HUD (the purse, the speed control, pauses and floating texts) and of
// the battle's back key, in one block. Chances are whole-number draws from 0 to 99 below the value;
// seconds are game seconds unless named real.
#include <array>
#include <cstddef>

namespace idlefort {

struct HudConst {
  // The purse.
  static constexpr int kStartBrains = 70;          // every battle, plus the lab's Start_Coin_Added
  static constexpr int kGoldChance = 70;           // a kill pays its gold
  static constexpr int kStoneChance = 3;           // a kill pays one stone
  static constexpr int kBrainBonusEvery = 100;     // brains from kills: the lab's bonus on each multiple
  static constexpr int kWavesPerExtraBrain = 10;   // every kill pays one brain more per this many waves
  static constexpr int kWavePoisonMin = 1, kWavePoisonMax = 2;  // poison per cleared wave, drawn

  // Game speed: steps of kSpeedStep from kMinSpeed to the lab's Game_Speed. Up to kFullSpeedUpTo a step
  // is the time scale itself; above it each step adds only kSpeedGainAbove of its size.
  static constexpr float kMinSpeed = 1;
  static constexpr float kSpeedStep = 0.5f;
  static constexpr double kFullSpeedUpTo = 2;
  static constexpr double kSpeedGainAbove = 0.4;

  // Pauses.
  static constexpr float kBossRewardSeconds = 10;  // the boss reward's countdown
  static constexpr double kFallRearmSeconds = 5;   // a second fall is handled only after this long

  // Leaving: the zone index set on the way home.
  static constexpr int kZoneOnLeaving = 1;

  // Floating texts (world units): damage numbers rise kTextRise above the enemy and live
  // kDamageTextSeconds; notices wait kNoticeDelaySeconds, then shrink away in kNoticeShrinkSeconds
  // (those over the field in real seconds, those over a target in game seconds).
  static constexpr float kTextRise = 0.25f;
  static constexpr float kTextScale = 0.75f;
  static constexpr double kDamageTextSeconds = 1;
  static constexpr float kTargetTextRise = 0.4f;
  static constexpr double kNoticeDelaySeconds = 2;
  static constexpr double kNoticeShrinkSeconds = 0.25;
  // Notices stack on kNoticeAnchors anchors in the upper part of the field: x from kNoticeLeft in steps
  // of kNoticeStepX, y from kNoticeBottom in kNoticeRows rows of kNoticeStepY.
  static constexpr int kNoticeAnchors = 10;
  static constexpr float kNoticeScale = 1.65f;
  static constexpr float kNoticeLeft = -2.0f, kNoticeStepX = 0.45f;
  static constexpr float kNoticeBottom = 3.2f, kNoticeStepY = 0.25f;
  static constexpr int kNoticeRows = 3;

  // The back key's panels, by their place in BDGame::listPopup: the two game-end panels, then the
  // settings panel.
  static constexpr std::array<size_t, 2> kGameEndPanels{0, 1};
  static constexpr size_t kSettingsPanel = 2;
};

}  // namespace idlefort
