#pragma once
// The typed face of the preference store for every single value of the player's profile. It keeps no
// state beyond the cached unlock counts: each getter reads the store and each setter writes it at
// once, so a value written is seen by the next read anywhere.
//
// Conventions: a key never written reads as the default listed; a bool is stored as the integer 1 or 0
// and reads true only when the stored integer is exactly 1; a time stamp is Unix seconds (UTC) stored
// as decimal text, absent (or unreadable) text reading as 0.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class PrefStore;
}

namespace idlefort {

class GameProfile {
public:
  explicit GameProfile(engine::PrefStore& store) : store_(store) {}

  // Currencies. Add* on gold, crystals and poison never store a negative balance; chests have no floor.
  // Every addition here and below saturates at the 32-bit range instead of wrapping round.
  int GetGold() const;
  void AddGold(int n);  // stores max(stored + n, 0), then accrues the multiplier: SetValueXGold(n, false)
  void SetGold(int v);
  int GetCrystal() const;
  void AddCrystal(int n);
  void SetCrystal(int v);
  int GetPoison() const;
  void AddPoison(int n);
  void SetPoison(int v);
  int GetChest() const;  // "ChestGacha"
  void AddChest(int n);
  void SetChest(int v);

  // The gold multiplier level ("XGlod", 0 = none) and the extra gold it has accrued ("ValueXGold").
  int GetXGold() const;
  void SetXGold(int x);  // adds x to the stored level
  int GetXValueXGold() const;
  // With isReset: stores 0. Otherwise, when value >= 1 and the level x >= 1, adds value * (x - 1).
  void SetValueXGold(int value, bool isReset);

  // The battle speed step chosen by the player, default 1. Steps go from 1 up in halves; the battle
  // lowers the step to what the lab allows. A stored value that is not finite reads as 1, and any
  // other is clamped to 1 .. kMaxTimeScale and rounded to the nearest step (logged): a damaged speed
  // must not freeze or race every later battle.
  static constexpr float kMinTimeScale = 1, kMaxTimeScale = 10, kTimeScaleStep = 0.5f;
  float GetTimeScale() const;
  void SetTimeScale(float x);

  // Panel unlock counts and the lab slot count. Each getter refreshes its cached field from the store;
  // each setter stores the cached field + 1 (callers read the getter first).
  int GetIndexAttack();
  void SetIndexAttack();
  int GetIndexHp();
  void SetIndexHp();
  int GetIndexGold();
  void SetIndexGold();
  int GetIndexSp();
  void SetIndexSp();
  int GetIndexSlotLab();
  void SetIndexSlotLab();
  void DeleteSlotLab();  // removes the key

  int GetExpPlayer() const;
  void SetExpPlayer(int n);  // adds n

  // Chest upgrade.
  int64_t GetTimeUpgradeChest() const;
  void SetTimeUpgradeChest(int64_t t);
  bool GetIsUpgradeChest() const;
  void SetIsUpgradeChest(bool b);
  int GetIndexLevelChest() const;  // the row of DataGacha
  void SetIndexLevelChest(int v);
  int GetPercentProcessChest() const;
  void SetPercentProcessChest(int v);
  int GetSlItemSpeedTimer() const;
  void AddSlItemSpeedTimer(int n);

  int64_t GetTimeRewardOffline() const;
  void SetTimeRewardOffline(int64_t t);

  // Daily login: the day of the cycle (0-14; a stored value outside it reads as the nearer end) and the
  // day of the month of the last claim.
  int GetCountDaily() const;
  void SetCountDaily();  // advances the day; 14 wraps to 0
  int GetDayDaily() const;
  void SetDayDaily(int d);

  // Settings, all on by default.
  bool GetSoundTrack() const;  // music
  void SetSoundTrack(bool b);
  bool GetSound() const;
  void SetSound(bool b);
  bool GetVibrate() const;
  void SetVibrate(bool b);
  bool GetEffect() const;  // sound effects
  void SetEffect(bool b);

  // Tutorial flags, all not done by default. The setters taking an int store it as given (1 = done).
  bool GetTutPlay() const;
  void SetTutPlay();  // stores done
  bool GetTutFactory() const;
  void SetTutFactory(int v);
  bool GetTutGacha() const;
  void SetTutGacha(int v);
  bool GetTutLab() const;
  void SetTutLab(int v);
  bool GetTutInGame() const;
  void SetTutInGame(int v);
  bool GetTutGacha1() const;  // "Tut1Gach"
  void SetTut1Gacha(int v);

  int GetSelectTower() const;  // the equipped tower's index in ETower order
  void SetSelectTower(int v);

  int64_t GetTimeFreeCrystal() const;
  void SetTimeFreeCrystal(int64_t t);
  int64_t GetTimeDemoStarterPack() const;
  void SetTimeDemoStarterPack(int64_t t);
  int64_t GetTimeTicketPackage() const;
  void SetTimeTicketPackage(int64_t t);
  int64_t GetTimeTicketVipPackage() const;
  void SetTimeTicketVipPackage(int64_t t);

  void SetDataUser(std::string_view text);

  // Keyed families; the caller supplies the name.
  bool GetShop(std::string_view id) const;  // "BuyShop" + id: a shop pack is owned
  void SetShop(std::string_view id);
  bool GetItemTower(std::string_view id) const;  // "ItemTower" + id
  void SetItemTower(std::string_view id);
  bool GetItem(std::string_view name) const;
  void SetItem(std::string_view name);  // stores true
  int GetQuest(std::string_view title) const;  // achievement tier counters
  void SetQuest(std::string_view title);       // adds 1
  int GetNumberOfQuests(std::string_view key) const;  // event counters such as "DM", "PW", "DB"
  void SetNumberOfQuests(std::string_view key);       // adds 1
  void ResetNumberQuests(std::string_view key);       // stores 0
  void SetNumberOfQuestsTest(std::string_view key, int v);
  bool GetBoolToName(std::string_view name) const;
  void SetBoolToName(std::string_view name, bool b);
  int GetIntToName(std::string_view name) const;
  void SetIntToName(std::string_view name, int v);
  int AddIntToName(std::string_view name, int n);  // stores and returns stored + n, saturating
  int64_t GetTimeToName(std::string_view name) const;
  void SetTimeToName(std::string_view name, int64_t t);
  std::string GetStringToName(std::string_view name) const;
  void SetStringToName(std::string_view name, std::string_view text);

private:
  int GetInt(std::string_view key, int def = 0) const;
  void SetInt(std::string_view key, int value);
  int AddInt(std::string_view key, int n);      // stores and returns stored + n, saturating
  int AddFloored(std::string_view key, int n);  // stores and returns max(stored + n, 0), saturating
  bool GetBool(std::string_view key, bool def) const;
  void SetBool(std::string_view key, bool b);
  int64_t GetTime(std::string_view key) const;
  void SetTime(std::string_view key, int64_t t);

  engine::PrefStore& store_;
  int indexAttack = 0, indexHp = 0, indexGold = 0, indexSp = 0, indexSlotLab = 0;
};

}  // namespace idlefort
