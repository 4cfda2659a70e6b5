#pragma once
// The application manager: the one object that lives for the whole run. It owns the shared stores
// (profile, designer data, progress records), holds the pool service, keeps the monthly ticket packs'
// state and the interstitial timer, and saves and restores the time scale around the app's pauses.
// Every other object reaches it as GameManager::Instance().
//
// A second manager created by reloading the lobby scene destroys itself at once, so the first one's
// state survives.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/Types.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class PrefStore;
}

namespace idlefort {

class GameProfile;
class DataSystem;
class DataEvent;
class PlayerController;
class PlayerGachaController;
class PoolerController;
class SoundManager;

class GameManager : public engine::Cloneable<GameManager> {
public:
  static GameManager* Instance();

  // Designer-set.
  bool isHack = false;
  engine::Ref<PoolerController> poolerController;

  bool isFirstLoading = true;
  bool isShowFirstPopup = false;
  int Zone = 0;  // zone index of the battle being started; 8 is the Christmas battle
  bool isShowInter = false;
  bool isTicket = false, isTicketVip = false;
  idlefort::EScene EScene = idlefort::EScene::LOADING;
  int ticketDay = 0;
  float curentTimeScale = 1;
  // Seconds before the interstitial timer runs out (the remote setting "time_post_inter").
  float timeShowInter = 300;

  // The shared stores, created on first use.
  GameProfile& Profile();
  DataSystem& Data();
  DataEvent& Event();
  PlayerController& Player();
  PlayerGachaController& PlayerGacha();
  PoolerController& Pooler();
  // The sound manager on the manager's object (added when the scene did not set one).
  SoundManager& Sound();

  // The preference store the records live in (the runtime's current one). Tests may hand one in.
  void SetStore(engine::PrefStore* store) { store_ = store; }
  // Replaces the designer tables (tests and tools read tables from their own folder).
  void SetData(std::unique_ptr<DataSystem> data);
  engine::PrefStore& Store();

  void SetupCampingTime();
  // Works out the monthly ticket packs at `now` (Unix seconds; the wall clock by default).
  void GetInitMothlyPack();
  void GetInitMothlyPack(int64_t now);

  // Preference keys of the two packs' offline flags.
  static constexpr const char* KEY_OFFLINE_TICKET = "OfflineTicketPackage";
  static constexpr const char* KEY_OFFLINE_TICKET_VIP = "OfflineTicketVipPackage";

  void OnCreate() override;
  void Update() override;
  void OnDestroyed() override;
  void OnApplicationPause(bool paused) override;
  void OnLowMemory() override;

  GameManager();
  GameManager(const GameManager& o);
  ~GameManager() override;

private:
  struct Stores;
  std::unique_ptr<Stores> stores_;
  engine::PrefStore* store_ = nullptr;
  float _campingTime = 0;
  bool isInstance_ = false;
};

}  // namespace idlefort
