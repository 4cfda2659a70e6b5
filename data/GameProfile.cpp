/*
 * Reads and writes the player's progress as named entries in a preference store. Whole numbers and
 * flags pass through GetInt and SetInt, time stamps are kept as decimal text, and the speed factor
 * is a float. The Add helpers count from the stored value, whereas the five setters that step an
 * unlock index count from a cached member, which their getters must fill first. The key strings
 * are the save format: renaming one, even an odd one like "XGlod", cuts off the value stored under
 * the old spelling.
 */
#include "data/GameProfile.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/KSHelper.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"

namespace idlefort {
namespace {

std::string Join(std::string_view a, std::string_view b) {
  std::string s(a);
  s += b;
  return s;
}

}  // namespace

int GameProfile::GetInt(std::string_view key, int def) const { return store_.GetInt(key, def); }
void GameProfile::SetInt(std::string_view key, int value) { store_.SetInt(key, value); }

// The sum stops at the int limits instead of wrapping, so a huge reward cannot turn a total
// negative. Returns the new total.
int GameProfile::AddInt(std::string_view key, int n) {
  const int v = KSHelper::SaturatingAdd(GetInt(key), n);
  SetInt(key, v);
  return v;
}

// A stored 30 with n = -50 becomes 0 and the missing 20 is not reported, so a caller that must
// refuse an unaffordable price has to check the balance first.
int GameProfile::AddFloored(std::string_view key, int n) {
  const int v = std::max(0, KSHelper::SaturatingAdd(GetInt(key), n));
  SetInt(key, v);
  return v;
}

// Only a stored 1 reads as true; 0, 2 and -1 are all false.
bool GameProfile::GetBool(std::string_view key, bool def) const { return GetInt(key, def ? 1 : 0) == 1; }
void GameProfile::SetBool(std::string_view key, bool b) { SetInt(key, b ? 1 : 0); }

int64_t GameProfile::GetTime(std::string_view key) const {
  const std::string text = store_.GetString(key, "0");
  int64_t t = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), t);
  // Both tests are needed: from_chars reads "12a" as 12 without an error and merely stops at the
  // letter, while a number too large for 64 bits is reported through `ec`.
  if (ec != std::errc() || ptr != text.data() + text.size()) {
    engine::LogWarning("GameProfile: time stamp under \"" + std::string(key) + "\" is not a number: \"" + text +
                       "\"; reading 0");
    return 0;
  }
  return t;
}

// Decimal text carries the full 64 bits, which an int entry could not.
void GameProfile::SetTime(std::string_view key, int64_t t) { store_.SetString(key, std::to_string(t)); }

// Currencies.
int GameProfile::GetGold() const { return GetInt("Gold"); }
// The balance receives n once; the extra share from the multiplier is booked separately under
// "ValueXGold". A negative n lowers the balance and books nothing.
void GameProfile::AddGold(int n) {
  AddFloored("Gold", n);
  SetValueXGold(n, false);
}
void GameProfile::SetGold(int v) { SetInt("Gold", v); }
int GameProfile::GetCrystal() const { return GetInt("Crystal"); }
void GameProfile::AddCrystal(int n) { AddFloored("Crystal", n); }
void GameProfile::SetCrystal(int v) { SetInt("Crystal", v); }
int GameProfile::GetPoison() const { return GetInt("Poison"); }
void GameProfile::AddPoison(int n) { AddFloored("Poison", n); }
void GameProfile::SetPoison(int v) { SetInt("Poison", v); }
int GameProfile::GetChest() const { return GetInt("ChestGacha"); }
void GameProfile::AddChest(int n) { AddInt("ChestGacha", n); }
void GameProfile::SetChest(int v) { SetInt("ChestGacha", v); }

// Gold multiplier.
int GameProfile::GetXGold() const { return GetInt("XGlod"); }
// Adds x to the stored multiplier and does not replace it: 2 on top of 1 reads 3.
void GameProfile::SetXGold(int x) { AddInt("XGlod", x); }
int GameProfile::GetXValueXGold() const { return GetInt("ValueXGold"); }
void GameProfile::SetValueXGold(int value, bool isReset) {
  // A reset clears the booked amount and ignores `value`.
  if (isReset) {
    SetInt("ValueXGold", 0);
    return;
  }
  const int x = GetXGold();
  if (value >= 1 && x >= 1) {
    // For 100 gold at a multiplier of 3 this books 200, because AddGold has already paid the first
    // 100; a multiplier of 1 books 0. The work is done in 64 bits and cut back to int only after
    // the sum.
    const int64_t owed = KSHelper::SaturatingMul(int64_t{value}, int64_t{x} - 1);
    SetInt("ValueXGold", KSHelper::SaturateCast<int>(KSHelper::SaturatingAdd(int64_t{GetXValueXGold()}, owed)));
  }
}

float GameProfile::GetTimeScale() const {
  const float stored = store_.GetFloat("timeScale", 1.0f);
  float step = kMinTimeScale;
  // NaN compares false with both limits and would slip through clamp, so non-finite values are
  // caught first and read as the slowest speed.
  if (std::isfinite(stored)) {
    const float clamped = std::clamp(stored, kMinTimeScale, kMaxTimeScale);
    // Snaps to the nearest step counted from the minimum. If the minimum were 1 and the step 0.5,
    // a stored 1.3 would read as 1.5.
    step = kMinTimeScale + std::round((clamped - kMinTimeScale) / kTimeScaleStep) * kTimeScaleStep;
  }
  // NaN differs from every step, so it is reported as well. The stored value is left as it is, and
  // each later read warns again.
  if (step != stored)
    engine::LogWarning("GameProfile: stored \"timeScale\" " + KSHelper::FloatToString(stored) +
                       " is not a speed step; reading " + KSHelper::FloatToString(step));
  return step;
}
void GameProfile::SetTimeScale(float x) { store_.SetFloat("timeScale", x); }

// Unlock counts.
int GameProfile::GetIndexAttack() { return indexAttack = GetInt("indexAttack"); }
// Steps the member, not the stored number, so GetIndexAttack has to run first for the count to go
// on from the save. The four pairs below follow the same rule.
void GameProfile::SetIndexAttack() { SetInt("indexAttack", ++indexAttack); }
int GameProfile::GetIndexHp() { return indexHp = GetInt("indexHp"); }
void GameProfile::SetIndexHp() { SetInt("indexHp", ++indexHp); }
int GameProfile::GetIndexGold() { return indexGold = GetInt("indexGold"); }
void GameProfile::SetIndexGold() { SetInt("indexGold", ++indexGold); }
int GameProfile::GetIndexSp() { return indexSp = GetInt("indexSp"); }
void GameProfile::SetIndexSp() { SetInt("indexSp", ++indexSp); }
int GameProfile::GetIndexSlotLab() { return indexSlotLab = GetInt("indexSlotLab"); }
void GameProfile::SetIndexSlotLab() { SetInt("indexSlotLab", ++indexSlotLab); }
// Removes only the stored entry. The cached indexSlotLab stays, so GetIndexSlotLab has to run
// before the next SetIndexSlotLab or the old count goes on.
void GameProfile::DeleteSlotLab() { store_.DeleteKey("indexSlotLab"); }

int GameProfile::GetExpPlayer() const { return GetInt("ExpLevelPlayer"); }
void GameProfile::SetExpPlayer(int n) { AddInt("ExpLevelPlayer", n); }

// Chest upgrade.
int64_t GameProfile::GetTimeUpgradeChest() const { return GetTime("timeUpgradeChest"); }
void GameProfile::SetTimeUpgradeChest(int64_t t) { SetTime("timeUpgradeChest", t); }
bool GameProfile::GetIsUpgradeChest() const { return GetBool("isUpgradeChest", false); }
void GameProfile::SetIsUpgradeChest(bool b) { SetBool("isUpgradeChest", b); }
int GameProfile::GetIndexLevelChest() const { return GetInt("indexLevelChest"); }
void GameProfile::SetIndexLevelChest(int v) { SetInt("indexLevelChest", v); }
int GameProfile::GetPercentProcessChest() const { return GetInt("percentProcessChest"); }
void GameProfile::SetPercentProcessChest(int v) { SetInt("percentProcessChest", v); }
int GameProfile::GetSlItemSpeedTimer() const { return GetInt("SlItemSpeedTimer"); }
void GameProfile::AddSlItemSpeedTimer(int n) { AddInt("SlItemSpeedTimer", n); }

int64_t GameProfile::GetTimeRewardOffline() const { return GetTime("timeRewardOffline"); }
void GameProfile::SetTimeRewardOffline(int64_t t) { SetTime("timeRewardOffline", t); }

// Daily login.
// Screens index the 15 login rows with it: a damaged value is kept within the cycle.
int GameProfile::GetCountDaily() const { return std::clamp(GetInt("countDaily"), 0, 14); }
void GameProfile::SetCountDaily() {
  // Starts from the clamped count: a damaged 20 reads as 14 and wraps to 0, and -3 reads as 0 and
  // steps to 1.
  const int count = GetCountDaily();
  SetInt("countDaily", count == 14 ? 0 : count + 1);
}
int GameProfile::GetDayDaily() const { return GetInt("dayDaily"); }
void GameProfile::SetDayDaily(int d) { SetInt("dayDaily", d); }

// Settings.
bool GameProfile::GetSoundTrack() const { return GetBool("SoundTrack", true); }
void GameProfile::SetSoundTrack(bool b) { SetBool("SoundTrack", b); }
bool GameProfile::GetSound() const { return GetBool("Sound", true); }
void GameProfile::SetSound(bool b) { SetBool("Sound", b); }
bool GameProfile::GetVibrate() const { return GetBool("Vibrate", true); }
void GameProfile::SetVibrate(bool b) { SetBool("Vibrate", b); }
bool GameProfile::GetEffect() const { return GetBool("Effect", true); }
void GameProfile::SetEffect(bool b) { SetBool("Effect", b); }

// Tutorials.
bool GameProfile::GetTutPlay() const { return GetBool("TutPlay", false); }
void GameProfile::SetTutPlay() { SetBool("TutPlay", true); }
bool GameProfile::GetTutFactory() const { return GetBool("TutFactory", false); }
// Takes an int but is read back as a flag, so only v = 1 marks the tutorial as done. The same
// holds for the int setters of the tutorials below.
void GameProfile::SetTutFactory(int v) { SetInt("TutFactory", v); }
bool GameProfile::GetTutGacha() const { return GetBool("TutGacha", false); }
void GameProfile::SetTutGacha(int v) { SetInt("TutGacha", v); }
bool GameProfile::GetTutLab() const { return GetBool("TutLab", false); }
void GameProfile::SetTutLab(int v) { SetInt("TutLab", v); }
bool GameProfile::GetTutInGame() const { return GetBool("TutInGame", false); }
void GameProfile::SetTutInGame(int v) { SetInt("TutInGame", v); }
bool GameProfile::GetTutGacha1() const { return GetBool("Tut1Gach", false); }
void GameProfile::SetTut1Gacha(int v) { SetInt("Tut1Gach", v); }

int GameProfile::GetSelectTower() const { return GetInt("SelectTower"); }
void GameProfile::SetSelectTower(int v) { SetInt("SelectTower", v); }

int64_t GameProfile::GetTimeFreeCrystal() const { return GetTime("TimeFreeCrystal"); }
void GameProfile::SetTimeFreeCrystal(int64_t t) { SetTime("TimeFreeCrystal", t); }
int64_t GameProfile::GetTimeDemoStarterPack() const { return GetTime("TimeDemoStarterPack"); }
void GameProfile::SetTimeDemoStarterPack(int64_t t) { SetTime("TimeDemoStarterPack", t); }
int64_t GameProfile::GetTimeTicketPackage() const { return GetTime("TimeTicketPackage"); }
void GameProfile::SetTimeTicketPackage(int64_t t) { SetTime("TimeTicketPackage", t); }
int64_t GameProfile::GetTimeTicketVipPackage() const { return GetTime("TimeTicketVipPackage"); }
void GameProfile::SetTimeTicketVipPackage(int64_t t) { SetTime("TimeTicketVipPackage", t); }

void GameProfile::SetDataUser(std::string_view text) { store_.SetString("dataUser", text); }

// Keyed families.
bool GameProfile::GetShop(std::string_view id) const { return GetBool(Join("BuyShop", id), false); }
// The prefix keeps the families apart: id "3" is stored under "BuyShop3" here and under
// "ItemTower3" below.
void GameProfile::SetShop(std::string_view id) { SetBool(Join("BuyShop", id), true); }
bool GameProfile::GetItemTower(std::string_view id) const { return GetBool(Join("ItemTower", id), false); }
void GameProfile::SetItemTower(std::string_view id) { SetBool(Join("ItemTower", id), true); }
bool GameProfile::GetItem(std::string_view name) const { return GetBool(name, false); }
// The name is the whole key, so item, quest and ToName calls given the same text share one entry,
// and a name such as "Gold" would reach the currency.
void GameProfile::SetItem(std::string_view name) { SetBool(name, true); }
int GameProfile::GetQuest(std::string_view title) const { return GetInt(title); }
// Counts one more on each call; the title alone is the key.
void GameProfile::SetQuest(std::string_view title) { AddInt(title, 1); }
int GameProfile::GetNumberOfQuests(std::string_view key) const { return GetInt(key); }
void GameProfile::SetNumberOfQuests(std::string_view key) { AddInt(key, 1); }
void GameProfile::ResetNumberQuests(std::string_view key) { SetInt(key, 0); }
// Overwrites the count, where SetNumberOfQuests adds 1 to it.
void GameProfile::SetNumberOfQuestsTest(std::string_view key, int v) { SetInt(key, v); }
bool GameProfile::GetBoolToName(std::string_view name) const { return GetBool(name, false); }
void GameProfile::SetBoolToName(std::string_view name, bool b) { SetBool(name, b); }
int GameProfile::GetIntToName(std::string_view name) const { return GetInt(name); }
void GameProfile::SetIntToName(std::string_view name, int v) { SetInt(name, v); }
int GameProfile::AddIntToName(std::string_view name, int n) { return AddInt(name, n); }
int64_t GameProfile::GetTimeToName(std::string_view name) const { return GetTime(name); }
void GameProfile::SetTimeToName(std::string_view name, int64_t t) { SetTime(name, t); }
std::string GameProfile::GetStringToName(std::string_view name) const { return store_.GetString(name); }
void GameProfile::SetStringToName(std::string_view name, std::string_view text) { store_.SetString(name, text); }

}  // namespace idlefort
