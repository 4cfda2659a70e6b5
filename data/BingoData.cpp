/*
 * Runs a bingo card bought with eggs, together with its line rewards, egg exchange, grand prize
 * and daily quests. Load brings both records into memory, and must come before the other calls,
 * which work on those copies and save after changing them. A roll lights a free cell, pays its
 * reward and queues the lines it completes; their rewards wait in listPendingReward until
 * PayPending or OnShow pays them. The two shuffled index lists decide which table row belongs to
 * which cell or line, so they must stay valid permutations.
 */
#include "data/BingoData.h"

#include <algorithm>
#include <numeric>

#include "core/Const.h"
#include "core/JsonFields.h"
#include "core/KSConst.h"
#include "core/KSHelper.h"
#include "data/GameProfile.h"
#include "engine/core/Random.h"
#include "engine/prefs/PrefStore.h"

namespace idlefort {

using jsonio::FieldReader;
using jsonio::Json;

namespace {

constexpr std::string_view kKeyBingo = "BingoData";
constexpr std::string_view kKeyQuest = "QuestDataEvent";

// With the size fixed at n, distinct values below n must cover each index once. For n = 3, the
// list 0, 2, 2 fails on the repeated 2.
bool IsPermutation(const std::vector<int>& list, int n) {
  if (static_cast<int>(list.size()) != n) return false;
  std::vector<bool> seen(static_cast<size_t>(n), false);
  for (int v : list) {
    if (v < 0 || v >= n || seen[static_cast<size_t>(v)]) return false;
    seen[static_cast<size_t>(v)] = true;
  }
  return true;
}

// Unlike IsPermutation it accepts a partial list, so an empty one passes: a card with nothing lit
// is valid.
bool DistinctBelow(const std::vector<int>& list, int n) {
  std::vector<bool> seen(static_cast<size_t>(n), false);
  for (int v : list) {
    if (v < 0 || v >= n || seen[static_cast<size_t>(v)]) return false;
    seen[static_cast<size_t>(v)] = true;
  }
  return true;
}

// Why a card cannot be played, or "".
std::string CardProblem(const BingoDataModel& m) {
  if (!IsPermutation(m.listIndexReward, BingoDataModel::kCells)) return "listIndexReward: expected 25 distinct indexes 0-24";
  if (!IsPermutation(m.listIndexRewardBig, BingoDataModel::kLines))
    return "listIndexRewardBig: expected 12 distinct indexes 0-11";
  // The size has to be confirmed before the loop at the end indexes this list by line, and the
  // range check on listPendingReward has to precede that loop for the same reason.
  if (m.listIsSelectItemBig.size() != static_cast<size_t>(BingoDataModel::kLines))
    return "listIsSelectItemBig: expected 12 booleans";
  if (!DistinctBelow(m.listIndexSelect, BingoDataModel::kCells)) return "listIndexSelect: expected distinct cells 0-24";
  if (!DistinctBelow(m.listPendingReward, BingoDataModel::kLines)) return "listPendingReward: expected distinct lines 0-11";
  for (int line : m.listPendingReward)
    if (!m.listIsSelectItemBig[static_cast<size_t>(line)]) return "listPendingReward: a line that is not paid";
  return {};
}

Json IntList(const std::vector<int>& v) {
  Json a = Json::array();
  for (int x : v) a.push_back(x);
  return a;
}

// Values are gathered aside and moved to out only when the whole list is good. An absent member
// leaves out as it was and reports nothing; one wrong entry rejects the list.
void BoolList(FieldReader& r, std::string_view name, std::vector<bool>& out) {
  const Json* list = r.Member(name);
  if (!list) return;
  if (!list->is_array()) return r.Report(name, "expected a list of booleans");
  std::vector<bool> values;
  for (const Json& b : *list) {
    if (!b.is_boolean()) return r.Report(name, "expected a list of booleans");
    values.push_back(b.get<bool>());
  }
  out = std::move(values);
}

int Today(int64_t now) { return KSHelper::UtcDayOfMonth(now); }

}  // namespace

// --- BingoDataModel

void BingoDataModel::InitInfo(engine::Random& random) {
  // Lays out a new card only: eggs, numberRoll and the exchange allowances are not touched, so a
  // player keeps them when a finished card is replaced. Both lists start from the constant index
  // sets, and shuffling only reorders them.
  listIndexReward.assign(KSConst::LIST_INDEX_ITEM_REWARD.begin(), KSConst::LIST_INDEX_ITEM_REWARD.end());
  listIndexRewardBig.assign(KSConst::LIST_INDEX_ITEM_REWARD_BIG.begin(), KSConst::LIST_INDEX_ITEM_REWARD_BIG.end());
  KSHelper::Shuffle(listIndexReward, random);
  KSHelper::Shuffle(listIndexRewardBig, random);
  listIsSelectItemBig.assign(kLines, false);
  listIndexSelect.clear();
  listPendingReward.clear();
}

bool BingoDataModel::IsLit(int cell) const {
  return std::find(listIndexSelect.begin(), listIndexSelect.end(), cell) != listIndexSelect.end();
}

int BingoDataModel::PaidLines() const {
  // Counts completed lines, including those whose reward is still pending, since CheckBingo sets
  // the flag before PayPending pays.
  return static_cast<int>(std::count(listIsSelectItemBig.begin(), listIsSelectItemBig.end(), true));
}

std::string BingoDataModel::ToJson() const {
  Json j = Json::object();
  j["listIndexReward"] = IntList(listIndexReward);
  j["listIndexRewardBig"] = IntList(listIndexRewardBig);
  j["listIsSelectItemBig"] = Json::array();
  for (bool b : listIsSelectItemBig) j["listIsSelectItemBig"].push_back(b);
  j["listIndexSelect"] = IntList(listIndexSelect);
  j["listPendingReward"] = IntList(listPendingReward);
  j["numberRoll"] = numberRoll;
  j["eggs"] = eggs;
  j["ChageCrystal"] = ChageCrystal;
  j["ChageGold"] = ChageGold;
  j["ChangPoison"] = ChangPoison;
  return j.dump();
}

bool BingoDataModel::FromJson(std::string_view text, std::string& error) {
  const bool read = jsonio::ReadRecord(text, "BingoDataModel", *this, error, [](FieldReader& r, BingoDataModel& m) {
    r.IntList("listIndexReward", m.listIndexReward);
    r.IntList("listIndexRewardBig", m.listIndexRewardBig);
    BoolList(r, "listIsSelectItemBig", m.listIsSelectItemBig);
    r.IntList("listIndexSelect", m.listIndexSelect);
    r.IntList("listPendingReward", m.listPendingReward);
    r.Int("numberRoll", m.numberRoll, 0);
    r.Int("eggs", m.eggs, 0);
    r.Int("ChageCrystal", m.ChageCrystal, 0);
    r.Int("ChageGold", m.ChageGold, 0);
    r.Int("ChangPoison", m.ChangPoison, 0);
  });
  if (!read) return false;
  // Lists that the card indexes must fit it, or the record is unreadable.
  if (const std::string problem = CardProblem(*this); !problem.empty()) {
    // The card check runs on the object after it is filled, so after a false return its lists may
    // be the rejected ones and must not be played.
    error = "BingoDataModel: " + problem;
    return false;
  }
  return true;
}

// --- QuestBingoData

std::string QuestBingoData::ToJson() const {
  Json j = Json::object();
  j["day"] = day;
  j["passWave"] = passWave;
  j["upgradeFactory"] = upgradeFactory;
  j["upgradeEquipment"] = upgradeEquipment;
  j["upgradeLab"] = upgradeLab;
  j["isClaimReward"] = Json::array();
  for (bool b : isClaimReward) j["isClaimReward"].push_back(b);
  return j.dump();
}

bool QuestBingoData::FromJson(std::string_view text, std::string& error) {
  return jsonio::ReadRecord(text, "QuestBingoData", *this, error, [](FieldReader& r, QuestBingoData& m) {
    r.Int("day", m.day, 0, 31);
    r.Int("passWave", m.passWave, 0);
    r.Int("upgradeFactory", m.upgradeFactory, 0);
    r.Int("upgradeEquipment", m.upgradeEquipment, 0);
    r.Int("upgradeLab", m.upgradeLab, 0);
    std::vector<bool> claims;
    BoolList(r, "isClaimReward", claims);
    // The claims are a fixed array, so they are copied only when the count matches. Asking for the
    // member again tells an absent list, which keeps the current flags, from one of the wrong
    // length, which is reported.
    if (claims.size() == m.isClaimReward.size()) std::copy(claims.begin(), claims.end(), m.isClaimReward.begin());
    else if (r.Member("isClaimReward")) r.Report("isClaimReward", "expected a list of 5 booleans");
  });
}

// --- BingoData

void BingoData::GetDataBigo(engine::Random& random) {
  const std::string text = store_.GetString(kKeyBingo);
  bingoData = KSHelper::GetT<BingoDataModel>(store_, kKeyBingo);
  // The raw text shows whether a record exists at all, and the card is checked again before it is
  // accepted.
  if (!text.empty() && CardProblem(bingoData).empty()) return;
  // Starts from a whole new model, because InitInfo alone would keep the eggs and counters of the
  // rejected record. The new card is saved at once, so the next load finds the same shuffle.
  bingoData = BingoDataModel{};
  bingoData.InitInfo(random);
  SaveDataBingo();
}

void BingoData::SaveDataBingo() { KSHelper::SaveT(store_, kKeyBingo, bingoData); }

void BingoData::GetDataQuest(int64_t now) {
  const std::string text = store_.GetString(kKeyQuest);
  questData = KSHelper::GetT<QuestBingoData>(store_, kKeyQuest);
  // A record is kept only while its day matches the current UTC day of the month; otherwise a
  // default record replaces it, stamped with today and saved.
  if (!text.empty() && questData.day == Today(now)) return;
  questData = QuestBingoData{};
  questData.day = Today(now);
  SaveDataQuest();
}

void BingoData::SaveDataQuest() { KSHelper::SaveT(store_, kKeyQuest, questData); }

void BingoData::Load(engine::Random& random, int64_t now) {
  // Only the first call reads the store; later ones leave the records in memory as they are.
  if (loaded_) return;
  GetDataBigo(random);
  GetDataQuest(now);
  loaded_ = true;
}

// Besides the price in eggs, at least one unlit cell is required; Roll relies on that when it
// draws from its list of free cells.
bool BingoData::CanRoll() const {
  return bingoData.eggs >= BingoRules::kEggsPerRoll &&
         static_cast<int>(bingoData.listIndexSelect.size()) < BingoDataModel::kCells;
}

void BingoData::Pay(const RewardElement& reward, int times, GameProfile& profile) {
  // times scales the whole reward: a value of 50 with times 2 pays 100. Stones and tickets go to
  // named counters in the profile, and BRAIN pays nothing.
  const int n = reward.value * times;
  switch (reward.type) {
    case TypeItem::COIN: profile.AddGold(n); break;
    case TypeItem::POISON: profile.AddPoison(n); break;
    case TypeItem::CRYSTAL: profile.AddCrystal(n); break;
    case TypeItem::CHEST: profile.AddChest(n); break;
    case TypeItem::STONE: profile.AddIntToName(Const::STONE, n); break;
    case TypeItem::TICKET: profile.AddIntToName(Const::TICKET_ADS, n); break;
    case TypeItem::BRAIN: break;
  }
}

BingoRoll BingoData::Roll(engine::Random& random, const DataBingo& table, GameProfile& profile) {
  BingoRoll roll;
  if (!CanRoll()) return roll;
  std::vector<int> free;
  for (int cell = 0; cell < BingoDataModel::kCells; ++cell)
    if (!bingoData.IsLit(cell)) free.push_back(cell);
  // Drawing from the unlit cells alone gives a new cell on the first draw, however full the card
  // is.
  roll.cell = free[static_cast<size_t>(random.Range(0, static_cast<int>(free.size())))];
  bingoData.eggs -= BingoRules::kEggsPerRoll;
  bingoData.listIndexSelect.push_back(roll.cell);
  // Stops at the largest int instead of overflowing; the count matters only as a threshold for the
  // grand prize.
  if (bingoData.numberRoll < INT32_MAX) ++bingoData.numberRoll;
  // The cell number is not the table row: if listIndexReward holds 7 at this cell, row 7 is paid.
  // An index past the table pays nothing, but the cell stays lit.
  const size_t item = static_cast<size_t>(bingoData.listIndexReward[static_cast<size_t>(roll.cell)]);
  if (item < table.DataRewardItem.size()) Pay(table.DataRewardItem[item], 1, profile);
  // Must follow the push_back above, because CheckBingo looks for lit cells in listIndexSelect and
  // would miss a line completed by this roll. One save then covers the cell, the eggs and the
  // lines.
  roll.lines = CheckBingo();
  SaveDataBingo();
  return roll;
}

// Returns only the lines completed since the last check, possibly several for one cell. The flag
// set here keeps a line from being queued twice. Nothing is paid or saved in this method.
std::vector<int> BingoData::CheckBingo() {
  std::vector<int> lines;
  for (int line = 0; line < BingoDataModel::kLines; ++line) {
    const auto& cells = KSConst::CONST_VALUE_BINGO[static_cast<size_t>(line)];
    if (bingoData.listIsSelectItemBig[static_cast<size_t>(line)]) continue;
    if (!std::all_of(cells.begin(), cells.end(), [&](int c) { return bingoData.IsLit(c); })) continue;
    bingoData.listIsSelectItemBig[static_cast<size_t>(line)] = true;
    bingoData.listPendingReward.push_back(line);
    lines.push_back(line);
  }
  return lines;
}

std::vector<RewardElement> BingoData::PendingRewards(const DataBingo& table) const {
  std::vector<RewardElement> out;
  for (int line : bingoData.listPendingReward) {
    const size_t big = static_cast<size_t>(bingoData.listIndexRewardBig[static_cast<size_t>(line)]);
    if (big < table.DataReward.size()) out.push_back(table.DataReward[big]);
  }
  return out;
}

bool BingoData::PayPending(int times, const DataBingo& table, GameProfile& profile, engine::Random& random) {
  // Paying has to come first: clearing the list loses the lines, and InitInfo reshuffles
  // listIndexRewardBig, which would match them with other rewards.
  for (const RewardElement& r : PendingRewards(table)) Pay(r, times, profile);
  bingoData.listPendingReward.clear();
  // The comparison is strict, so a card with exactly kResetAfterLines completed lines stays in
  // play.
  const bool reset = bingoData.PaidLines() > BingoRules::kResetAfterLines;
  if (reset) bingoData.InitInfo(random);
  SaveDataBingo();
  return reset;
}

bool BingoData::OnShow(const DataBingo& table, GameProfile& profile, engine::Random& random) {
  // Settles what an earlier visit left unpaid, at the single rate. It also goes on with nothing
  // pending when the card is past the line limit, so that PayPending can replace it.
  if (bingoData.listPendingReward.empty() && bingoData.PaidLines() <= BingoRules::kResetAfterLines) return false;
  return PayPending(1, table, profile, random);
}

bool BingoData::CanClaimGrandPrize(const GameProfile& profile) const {
  // The claimed flag is kept in the profile, not in the card, so a new card does not offer the
  // prize again even though numberRoll carries on.
  return bingoData.numberRoll >= BingoRules::kRollsToGrandPrize && !profile.GetBoolToName(ToName(ETower::ClaimBingo));
}

bool BingoData::ClaimGrandPrize(GameProfile& profile) {
  if (!CanClaimGrandPrize(profile)) return false;
  profile.AddCrystal(BingoRules::kPrizeCrystal);
  profile.AddChest(BingoRules::kPrizeChest);
  profile.AddPoison(BingoRules::kPrizePoison);
  profile.SetBoolToName(ToName(ETower::ClaimBingo), true);
  return true;
}

// The allowance left is counted in eggs, not in the currency received. An unknown type has none.
int BingoData::ExchangeLimit(int type) const {
  switch (type) {
    case 0: return bingoData.ChageCrystal;
    case 1: return bingoData.ChageGold;
    case 2: return bingoData.ChangPoison;
    default: return 0;
  }
}

int BingoData::ExchangeMax(int type) const { return std::max(0, std::min(ExchangeLimit(type), bingoData.eggs)); }

int BingoData::Exchange(int type, int eggs, GameProfile& profile) {
  const int max = ExchangeMax(type);
  // Also stops an unknown type, whose maximum is 0, before it can index kEggRate, and ensures that
  // the clamp below has a valid range.
  if (max <= 0) return 0;
  // With an allowance of 10 and 4 eggs owned, a request for 7 exchanges 4; a request of 0 or less
  // still exchanges 1.
  const int m = std::clamp(eggs, 1, max);
  const int amount = m * BingoRules::kEggRate[static_cast<size_t>(type)];
  switch (type) {
    case 0: profile.AddCrystal(amount); bingoData.ChageCrystal -= m; break;
    case 1: profile.AddGold(amount); bingoData.ChageGold -= m; break;
    default: profile.AddPoison(amount); bingoData.ChangPoison -= m; break;
  }
  // The same m leaves both the allowance and the eggs, so neither drops below 0.
  bingoData.eggs -= m;
  SaveDataBingo();
  return amount;
}

void BingoData::BuyEggs(int pack) {
  if (pack < 0 || pack >= static_cast<int>(BingoRules::kEggPacks.size())) return;
  const int n = BingoRules::kEggPacks[static_cast<size_t>(pack)];
  // Compares against the room left rather than the sum, since the sum itself could overflow; a
  // purchase beyond the limit fills up to it.
  bingoData.eggs = bingoData.eggs > INT32_MAX - n ? INT32_MAX : bingoData.eggs + n;
  SaveDataBingo();
}

// Quest 0 has no counter and reads as 0, so its entry in LIST_RANGE_QUESTEVENT alone decides
// whether it is done.
int BingoData::QuestValue(int index) const {
  switch (index) {
    case 1: return questData.passWave;
    case 2: return questData.upgradeFactory;
    case 3: return questData.upgradeEquipment;
    case 4: return questData.upgradeLab;
    default: return 0;
  }
}

bool BingoData::QuestDone(int index) const {
  if (index < 0 || index >= QuestBingoData::kQuests) return false;
  return QuestValue(index) >= KSConst::LIST_RANGE_QUESTEVENT[static_cast<size_t>(index)];
}

bool BingoData::ClaimQuest(int index, GameProfile& profile) {
  // QuestDone goes first because it rejects an index out of range before the claim array is read.
  if (!QuestDone(index) || questData.isClaimReward[static_cast<size_t>(index)]) return false;
  // The flag is set and saved ahead of the payment, so a repeated claim already stops at the test
  // above.
  questData.isClaimReward[static_cast<size_t>(index)] = true;
  SaveDataQuest();
  Pay({BingoRules::kQuestType[static_cast<size_t>(index)], BingoRules::kQuestValue[static_cast<size_t>(index)]}, 1,
      profile);
  return true;
}

}  // namespace idlefort
