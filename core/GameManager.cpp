/*
 * Keeps one manager alive across scene loads and gives the game its player stores, pool and sound
 * services, each found or built on first request. OnCreate claims the instance slot before
 * settling the ticket packs and starting the pool. Update, SetupCampingTime and OnApplicationPause
 * then look after the interstitial timer and the time scale.
 */
#include "core/GameManager.h"

#include <charconv>

#include "core/Const.h"
#include "core/KSHelper.h"
#include "core/PoolerController.h"
#include "core/SoundManager.h"
#include "data/DataEvent.h"
#include "data/DataSystem.h"
#include "data/GameProfile.h"
#include "data/PlayerController.h"
#include "data/PlayerGachaController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PrefStore.h"

namespace idlefort {

// Members are destroyed in reverse order, so the gacha store goes first and the profile last.
struct GameManager::Stores {
  std::unique_ptr<GameProfile> profile;
  std::unique_ptr<DataSystem> data;
  std::unique_ptr<DataEvent> event;
  std::unique_ptr<PlayerController> player;
  std::unique_ptr<PlayerGachaController> gacha;
};

GameManager::GameManager() : stores_(std::make_unique<Stores>()) {}
// A copy carries the designer-set values; its stores are its own and made on first use.
GameManager::GameManager(const GameManager& o)
    : Cloneable(o), isHack(o.isHack), poolerController(o.poolerController), stores_(std::make_unique<Stores>()),
      store_(o.store_) {}
// Defaulted here because deleting Stores needs its full definition.
GameManager::~GameManager() = default;

GameManager* GameManager::Instance() {
  engine::Runtime* rt = engine::Runtime::Current();
  return rt ? rt->GetInstance<GameManager>() : nullptr;
}

// Looked up on first use and then cached. Callers get a reference, so with no open store there is
// nothing to return and the program aborts.
engine::PrefStore& GameManager::Store() {
  if (!store_) store_ = engine::PrefStore::Current();
  if (!store_) {
    engine::LogError("GameManager: no preference store is open");
    std::abort();
  }
  return *store_;
}

GameProfile& GameManager::Profile() {
  if (!stores_->profile) stores_->profile = std::make_unique<GameProfile>(Store());
  return *stores_->profile;
}
DataSystem& GameManager::Data() {
  if (!stores_->data) stores_->data = std::make_unique<DataSystem>();
  return *stores_->data;
}
// Destroys the previous data, so references obtained from Data() earlier become invalid. Passing
// null makes the next Data() call build a fresh one.
void GameManager::SetData(std::unique_ptr<DataSystem> data) { stores_->data = std::move(data); }

DataEvent& GameManager::Event() {
  if (!stores_->event) stores_->event = std::make_unique<DataEvent>(Store());
  return *stores_->event;
}
PlayerController& GameManager::Player() {
  if (!stores_->player) stores_->player = std::make_unique<PlayerController>(Store());
  return *stores_->player;
}
PlayerGachaController& GameManager::PlayerGacha() {
  if (!stores_->gacha) stores_->gacha = std::make_unique<PlayerGachaController>(Store());
  return *stores_->gacha;
}

PoolerController& GameManager::Pooler() {
  if (PoolerController* p = poolerController.Get()) return *p;
  // No designer-set pool service: keep one on the manager's own object.
  PoolerController* p = gameObject().GetComponent<PoolerController>();
  if (!p) p = &gameObject().AddComponent<PoolerController>();
  poolerController = engine::Ref<PoolerController>(p);
  return *p;
}

SoundManager& GameManager::Sound() {
  SoundManager* s = gameObject().GetComponent<SoundManager>();
  if (!s) s = &gameObject().AddComponent<SoundManager>();
  return *s;
}

// A duplicate returns before it sets isInstance_ or touches the packs, so a lobby reload neither
// grants tickets again nor lets the duplicate's destruction clear the slot.
void GameManager::OnCreate() {
  if (Instance() && Instance() != this) {
    runtime().Destroy(gameObject());  // the lobby was loaded again: the first manager stays
    return;
  }
  runtime().SetInstance(this);
  isInstance_ = true;
  curentTimeScale = 1;
  isShowInter = false;
  _campingTime = 0;
  GetInitMothlyPack();
  Pooler().Init();
  gameObject().SetSurvivesSceneLoad(true);
}

void GameManager::OnDestroyed() {
  if (isInstance_ && runtime().GetInstance<GameManager>() == this) runtime().SetInstance<GameManager>(nullptr);
}

void GameManager::SetupCampingTime() {
  isShowInter = false;
  _campingTime = 0;
}

// Counts unscaled time, so the battle speed does not affect it. Once the limit is reached counting
// stops, and isShowInter is not cleared here; SetupCampingTime starts a new wait.
void GameManager::Update() {
  if (_campingTime < timeShowInter) {
    _campingTime += static_cast<float>(engine::Time::unscaledDeltaTime());
    if (_campingTime >= timeShowInter) isShowInter = true;
  }
}

void GameManager::OnApplicationPause(bool paused) {
  if (paused) {
    curentTimeScale = static_cast<float>(runtime().timeScale());
    // Done on pause because the process may be ended in the background without another chance to
    // save.
    Store().Checkpoint();
  } else {
    runtime().SetTimeScale(curentTimeScale);
  }
}

void GameManager::OnLowMemory() { engine::LogInfo("low memory: nothing cached to release"); }

void GameManager::GetInitMothlyPack() { GetInitMothlyPack(KSHelper::UnixNow()); }

namespace {
// Gives 0 when the key is absent or its text does not start with a number, since from_chars leaves
// v untouched on failure.
int64_t ReadSeconds(engine::PrefStore& store, std::string_view key) {
  const std::string text = store.GetString(key, "0");
  int64_t v = 0;
  std::from_chars(text.data(), text.data() + text.size(), v);
  return v;
}
}  // namespace

void GameManager::GetInitMothlyPack(int64_t now) {
  engine::PrefStore& store = Store();
  GameProfile& profile = Profile();
  struct Pack {
    int64_t endTime;
    std::string_view grantKey, countKey;
    const char* offlineKey;
    int ticketsPerDay;
    int64_t offlineSeconds;
    bool* running;
  };
  const Pack packs[] = {
      {profile.GetTimeTicketPackage(), Const::TIME_BUY_TICKET, Const::COUNT_TICKET, KEY_OFFLINE_TICKET, 10, 14400,
       &isTicket},
      {profile.GetTimeTicketVipPackage(), Const::TIME_BUY_TICKET_VIP, Const::COUNT_TICKET_VIP, KEY_OFFLINE_TICKET_VIP,
       30, 28800, &isTicketVip},
  };
  // Both packs can run at once, and their grants add up in ticketDay.
  for (const Pack& p : packs) {
    if (now < p.endTime) {
      const int paid = store.GetInt(p.countKey, 0);
      // Days count from 1 at the moment of the grant: 180000 s after it, 180000 / 86400 is 2, so 3
      // days are due. With 1 already paid, the 10-a-day pack adds 20 tickets. A second call within
      // the same day adds nothing, as the paid count has caught up.
      const int64_t due = (now - ReadSeconds(store, p.grantKey)) / 86400 + 1;
      ticketDay += static_cast<int>(due - paid) * p.ticketsPerDay;
      *p.running = true;
      if (paid < due) store.SetInt(p.countKey, static_cast<int>(due));
    } else {
      *p.running = false;
      // Clearing the flag makes this a one-time step: the ended pack's offline seconds (14400, or
      // 28800 for VIP) are taken off once, not at every later start.
      if (store.GetInt(p.offlineKey, 0) == 1) {
        store.SetInt(p.offlineKey, 0);
        profile.SetTimeRewardOffline(profile.GetTimeRewardOffline() - p.offlineSeconds);
      }
    }
  }
}

}  // namespace idlefort
