#pragma once
// The Thanksgiving bingo's saved state: the card ("BingoData") and the daily quests
// ("QuestDataEvent"), with the rules that change them. Every change that pays or spends is saved in
// the same step as what it pays for, so quitting at any moment loses nothing:
//   - a roll spends its 2 eggs, lights its cell, pays the cell's small reward and records the lines it
//     completes in one save, before the card animates the choice;
//   - a completed line is marked paid and its big reward kept in `listPendingReward` until the reward
//     pop-up pays it (x1, or x2 after a video); rewards still pending when the card is shown again (the
//     game was left with the pop-up open) are paid x1 then;
//   - a card with more than 2 paid lines and nothing pending starts over (new rewards) when its pop-up
//     pays or when the card is shown.
// A stored record that is not JSON, or whose lists are short, too long, repeat a cell or point past
// their tables, is unreadable: logged, kept aside and replaced by a new record.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/RewardTables.h"

namespace engine {
class PrefStore;
class Random;
}  // namespace engine

namespace idlefort {

class GameProfile;

struct BingoDataModel {
  static constexpr int kCells = 25, kLines = 12;
  std::vector<int> listIndexReward;       // cell -> index in DataRewardItem (a permutation of 0-24)
  std::vector<int> listIndexRewardBig;    // line -> index in DataReward (a permutation of 0-11)
  std::vector<bool> listIsSelectItemBig;  // line paid (12)
  std::vector<int> listIndexSelect;       // the cells lit, in order (distinct, 0-24)
  std::vector<int> listPendingReward;     // paid lines whose big reward is still owed, in line order
  int numberRoll = 0;                     // rolls made in total; a new card keeps it
  int eggs = 0;
  int ChageCrystal = 50, ChageGold = 1000, ChangPoison = 100;  // eggs that may still be exchanged

  // A fresh card: shuffled rewards, nothing lit or paid. Rolls, eggs and limits stay.
  void InitInfo(engine::Random& random);
  bool IsLit(int cell) const;
  int PaidLines() const;

  std::string ToJson() const;
  bool FromJson(std::string_view text, std::string& error);
  bool operator==(const BingoDataModel&) const = default;
};

struct QuestBingoData {
  static constexpr int kQuests = 5;
  int day = 0;  // UTC day of the month the record was made
  int passWave = 0, upgradeFactory = 0, upgradeEquipment = 0, upgradeLab = 0;
  std::array<bool, kQuests> isClaimReward{};

  std::string ToJson() const;
  bool FromJson(std::string_view text, std::string& error);
  bool operator==(const QuestBingoData&) const = default;
};

// The bingo's designer numbers that are not reward lists.
struct BingoRules {
  static constexpr int kEggsPerRoll = 2;
  static constexpr int kRollsToGrandPrize = 150;
  static constexpr int kResetAfterLines = 2;  // a card with more paid lines than this starts over
  static constexpr std::array<int, 3> kEggRate{3, 750, 10};  // per egg: crystals, gold, poison
  static constexpr std::array<int, 3> kEggPacks{20, 50, 100};
  // The grand prize (with the tower "ClaimBingo").
  static constexpr int kPrizeCrystal = 500, kPrizeChest = 10, kPrizePoison = 300;
  // Daily quests: the reward of each (its kind and amount); the targets are KSConst::LIST_RANGE_QUESTEVENT.
  static constexpr std::array<TypeItem, 5> kQuestType{TypeItem::COIN, TypeItem::TICKET, TypeItem::COIN,
                                                      TypeItem::POISON, TypeItem::CRYSTAL};
  static constexpr std::array<int, 5> kQuestValue{1000, 10, 2000, 25, 12};
};

// What one roll did.
struct BingoRoll {
  int cell = -1;           // the cell lit (-1: no roll)
  std::vector<int> lines;  // the lines it completed, in line order
};

class BingoData {
public:
  explicit BingoData(engine::PrefStore& store) : store_(store) {}

  BingoDataModel bingoData;
  QuestBingoData questData;

  // Reads the card; a new one (nothing stored, or unreadable) is a fresh card, saved at once.
  void GetDataBigo(engine::Random& random);
  void SaveDataBingo();
  // Reads the quests; a new record (or one of another UTC day than `now`'s) starts the day over.
  void GetDataQuest(int64_t now);
  void SaveDataQuest();
  // Reads both once (later calls do nothing).
  void Load(engine::Random& random, int64_t now);
  bool loaded() const { return loaded_; }

  // --- the card
  bool CanRoll() const;
  // Spends the eggs, lights a uniformly chosen free cell, pays its small reward into `profile`, marks
  // the lines it completes as paid with their big rewards pending, and saves. Nothing without 2 eggs or
  // a free cell.
  BingoRoll Roll(engine::Random& random, const DataBingo& table, GameProfile& profile);
  // Marks every complete line that is not yet paid as paid, its big reward pending; the new lines, in
  // line order (not saved: Roll saves).
  std::vector<int> CheckBingo();
  // The big rewards still owed, in line order.
  std::vector<RewardElement> PendingRewards(const DataBingo& table) const;
  // Pays every pending reward `times` times, clears them, starts a fresh card past the reset rule, and
  // saves. True when the card started over.
  bool PayPending(int times, const DataBingo& table, GameProfile& profile, engine::Random& random);
  // What showing the card does first: rewards left pending are paid x1; then the reset rule.
  bool OnShow(const DataBingo& table, GameProfile& profile, engine::Random& random);
  bool CanClaimGrandPrize(const GameProfile& profile) const;
  bool ClaimGrandPrize(GameProfile& profile);

  // --- the egg exchange (0 crystals, 1 gold, 2 poison) and shop
  int ExchangeLimit(int type) const;
  bool CanExchange(int type) const { return bingoData.eggs > 0 && ExchangeLimit(type) > 0; }
  // Eggs the exchange may take now: min(limit, eggs).
  int ExchangeMax(int type) const;
  // Exchanges `eggs` (clamped to 1..ExchangeMax) and saves; the amount granted (0: nothing).
  int Exchange(int type, int eggs, GameProfile& profile);
  void BuyEggs(int pack);  // pack 0-2

  // --- the daily quests
  int QuestValue(int index) const;
  bool QuestDone(int index) const;
  // Pays and saves a done, unclaimed quest; false otherwise.
  bool ClaimQuest(int index, GameProfile& profile);

  static void Pay(const RewardElement& reward, int times, GameProfile& profile);

private:
  engine::PrefStore& store_;
  bool loaded_ = false;
};

}  // namespace idlefort
