#pragma once
// Designer numbers of the battle HUD (the purse, the speed control, pauses, rewards, floating texts and
// the stat rows) and of the battle's back key, in one block. Chances are whole-number draws from 0 to
// 99 below the value; seconds are game seconds unless named real.
#include <array>
#include <cstddef>

#include "engine/core/Math.h"

namespace idlefort {

struct HudConst {
  // The purse.
  static constexpr int kStartBrains = 70;          // every battle, plus the lab's Start_Coin_Added
  static constexpr int kGoldChance = 70;           // a kill pays its gold
  static constexpr int kStoneChance = 3;           // a kill pays one stone
  static constexpr int kBrainBonusEvery = 100;     // brains from kills: the lab's bonus on each multiple
  static constexpr int kWavesPerExtraBrain = 10;   // every kill pays one brain more per this many waves
  static constexpr int kWavePoisonMin = 1, kWavePoisonMax = 2;  // poison per cleared wave, drawn
  static constexpr double kRewardIconDelay = 0.3;  // gold and stone icons follow the brains icon
  static constexpr double kDeathMarkSeconds = 2.75;

  // Game speed: steps of kSpeedStep from kMinSpeed to the lab's Game_Speed. Up to kFullSpeedUpTo a step
  // is the time scale itself; above it each step adds only kSpeedGainAbove of its size.
  static constexpr float kMinSpeed = 1;
  static constexpr float kSpeedStep = 0.5f;
  static constexpr double kFullSpeedUpTo = 2;
  static constexpr double kSpeedGainAbove = 0.4;
  static constexpr float kSpeedBonusSteps = 1;  // the video's bonus raises the highest step by this

  // Pauses: the time scale a pop-up holds the battle at, and the tutorial's near-stop.
  static constexpr double kPopupScale = 0;
  static constexpr double kTutorialScale = 0.0000001;

  // Boss reward: the countdown, and the paced steps of its video reward (real seconds of the fly-in).
  static constexpr float kBossRewardSeconds = 10;
  static constexpr double kBossRewardFlySeconds = 1, kBossRewardCoinSeconds = 1;
  static constexpr double kFallRearmSeconds = 5;   // a second fall is handled only after this long

  // The reward carrier: sent after a drawn number of cleared waves; its kind alternates 1, 2.
  static constexpr int kCarrierWavesMin = 5, kCarrierWavesMax = 6;
  // The free-crystal video button: shown after a drawn number of cleared waves; pays kFreeCrystals.
  static constexpr int kFreeVideoWavesMin = 3, kFreeVideoWavesMax = 7;
  static constexpr int kFreeCrystals = 7;
  // A tapped carrier's reward: chests, crystals, or brains per cleared wave; the video doubles it.
  static constexpr int kCarrierChests = 1, kCarrierCrystals = 3, kCarrierBrainsPerWave = 10;
  // The carrier's walk, in real seconds whatever the battle's speed or pause: each leg takes
  // kCarrierLegSeconds after a stop of kCarrierStopSeconds (none before the first leg); at each point
  // it idles kCarrierIdleSeconds, then plays its second idle for kCarrierIdle2Seconds. A tapped carrier
  // hides kCarrierHideAfterTap after its tap effect's play time.
  static constexpr double kCarrierLegSeconds = 3, kCarrierStopSeconds = 4;
  static constexpr double kCarrierIdleSeconds = 1, kCarrierIdle2Seconds = 0.7;
  static constexpr double kCarrierHideAfterTap = 0.2;

  // The egg creature (shown while the Thanksgiving event runs): real seconds idle, then holding an
  // egg, each a whole-number draw from the range; a claim pays kEggsPerClaim eggs, doubled by the
  // video.
  static constexpr int kEggIdleMin = 300, kEggIdleMax = 399;
  static constexpr int kEggHoldMin = 45, kEggHoldMax = 59;
  static constexpr int kEggsPerClaim = 1;

  // Upgrade rows: a row's video button shows only after this many cleared waves.
  static constexpr int kVideoRowAfterWaves = 4;
  // Hold-to-buy, real seconds: the wait before the first repeat, then between repeats.
  static constexpr double kHoldFirstSeconds = 0.5, kHoldRepeatSeconds = 0.1;
  static constexpr float kHoldScale = 1.15f;
  static constexpr int kHoldVibrateMs = 10;

  // Leaving: the zone index set on the way home; the paced waits of LoadHome (game seconds at scale 1).
  static constexpr int kZoneOnLeaving = 1;
  static constexpr double kHomeCoinSeconds = 0.75, kHomeAfterGoldSeconds = 1.25, kHomeSeconds = 0.5;

  // Floating texts (world units): damage numbers rise kTextRise above the enemy and live
  // kDamageTextSeconds; notices wait kNoticeDelaySeconds, then shrink away in kNoticeShrinkSeconds
  // (those over the field in real seconds, those over a target in game seconds).
  static constexpr float kTextRise = 0.25f;
  static constexpr float kTextScale = 0.75f;
  static constexpr double kDamageTextSeconds = 1;
  static constexpr float kTargetTextRise = 0.4f;
  static constexpr double kNoticeDelaySeconds = 2;
  static constexpr double kNoticeShrinkSeconds = 0.25;
  // Notices sit on kNoticeAnchors anchors; a free one is looked for in at most kNoticeDraws draws.
  static constexpr int kNoticeAnchors = 10;
  static constexpr int kNoticeDraws = 21;
  static constexpr float kNoticeScale = 1.65f;

  // The back key's panels, by their place in BDGame::listPopup: the two game-end panels, then the
  // settings panel.
  static constexpr std::array<size_t, 2> kGameEndPanels{0, 1};
  static constexpr size_t kSettingsPanel = 2;
};

}  // namespace idlefort
