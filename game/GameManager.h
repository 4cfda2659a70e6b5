#pragma once
// The application manager: the one object that lives for the whole run. It owns the per-run stores in
// typed slots (profile, designer data, progress records, the monthly ticket packs; later subsystems add
// theirs with Slot<T>()), holds the pool service and the sound manager, keeps the interstitial timer,
// and saves and restores the time scale around the app's pauses. Every other object reaches it as
// GameManager::Instance(). It owns the stores; their logic lives with their subsystems.
//
// A second manager created by reloading the lobby scene destroys itself at once, so the first one's
// state survives.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "core/TypedSlots.h"
#include "core/Types.h"
#include "services/AdTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class PrefStore;
class Runtime;
}

namespace idlefort {

class GameProfile;
class MonthlyTicketPacks;
class DataSystem;
class DataEvent;
class PlayerController;
class PlayerGachaController;
class PoolerController;
class SoundManager;

class GameManager : public engine::Cloneable<GameManager> {
public:
  static GameManager* Instance();
  // Creates the manager's object with its pool service in the current scene (it then survives scene
  // loads). Every way into the game makes it this way: the start scene, a battle started on its own,
  // the simulator and the test fixtures. Returns the existing manager when there is one.
  static GameManager& Create(engine::Runtime& rt);

  // Designer-set.
  bool isHack = false;
  engine::Ref<PoolerController> poolerController;

  bool isFirstLoading = true;
  bool isShowFirstPopup = false;
  int Zone = 0;  // zone index of the battle being started; 8 is the Christmas battle
  bool isShowInter = false;
  idlefort::EScene EScene = idlefort::EScene::LOADING;
  float curentTimeScale = 1;
  // Seconds before the interstitial timer runs out (the remote setting "time_post_inter").
  float timeShowInter = 300;

  // The per-run store of type T, made on first use: from the preference store when T takes one, else
  // default-constructed. Destroyed with the manager, the most recently made first.
  template <class T>
  T& Slot() {
    return slots_.GetOrMake<T>([&] {
      if constexpr (std::is_constructible_v<T, engine::PrefStore&>) return std::make_unique<T>(Store());
      else return std::make_unique<T>();
    });
  }

  // The shared stores, created on first use.
  GameProfile& Profile();
  DataSystem& Data();
  DataEvent& Event();
  PlayerController& Player();
  PlayerGachaController& PlayerGacha();
  MonthlyTicketPacks& TicketPacks();
  PoolerController& Pooler();
  // The sound manager on the manager's object (added when the scene did not set one).
  SoundManager& Sound();

  // The preference store the records live in (the runtime's current one). Tests may hand one in.
  void SetStore(engine::PrefStore* store) { store_ = store; }
  // Replaces the designer tables (tests and tools read tables from their own folder).
  void SetData(std::unique_ptr<DataSystem> data);
  engine::PrefStore& Store();

  void SetupCampingTime();

  // The rewarded-video entry of every screen. With isUseTicket, a priority other than 0 and a running
  // ticket pack that covers it (VIP: priorities 1 and 2; regular: priority 1), `actionClaim` runs at once
  // and no video shows; otherwise GetVideo. Tie `actionClaim` to the asking screen's object (AdAction's
  // owner) so a late reward never reaches a closed screen.
  void ShowVideo(AdAction actionClaim, const std::string& placement, int priority, bool isUseNoAdsVip, bool isUseTicket);
  // A rewarded video with no ticket shortcut. No internet: the noInternet pop-up. No video ready: a backup
  // interstitial ("Inter_Backup") without the reward, or the noVideo pop-up when none can show. A video
  // that fails after it was answered: the noVideo pop-up.
  void GetVideo(AdAction actionClaim, const std::string& placement, bool isUseNoAdsVip);
  // An interstitial. interBackup: in place of a missing video (noVideo pop-up when it cannot show);
  // otherwise shown only while no ticket pack runs, its answer ignored.
  void ShowInter(const std::string& placement, bool interBackup);
  // Works out the monthly ticket packs (TicketPacks()) at `now` (Unix seconds; the wall clock by default).
  void GetInitMothlyPack();
  void GetInitMothlyPack(int64_t now);

  void OnCreate() override;
  void Update() override;
  void OnDestroyed() override;
  void OnApplicationPause(bool paused) override;
  void OnLowMemory() override;

  GameManager();
  GameManager(const GameManager& o);
  ~GameManager() override;

private:
  TypedSlots slots_;
  engine::PrefStore* store_ = nullptr;
  float _campingTime = 0;
  bool isInstance_ = false;
};

}  // namespace idlefort
