/*
 * Keeps the application manager's single instance and answers requests for its stores, ads and
 * timers. OnCreate registers the first manager and prepares the startup data; the accessors make
 * their store or component on first use, with records drawn from Store(). Video requests pass from
 * ShowVideo, which may pay at once from a ticket pack, to GetVideo, and on to ShowInter when no
 * video is ready. Update and SetupCampingTime share the timer behind isShowInter.
 */
#include "game/GameManager.h"

#include "core/Const.h"
#include "core/KSHelper.h"
#include "core/PoolerController.h"
#include "game/SoundManager.h"
#include "data/DataEvent.h"
#include "data/DataSystem.h"
#include "data/GameProfile.h"
#include "data/MonthlyTicketPacks.h"
#include "data/PlayerController.h"
#include "data/PlayerGachaController.h"
#include "game/DailyMissionData.h"
#include "game/MessagePopup.h"
#include "services/AdsManager.h"
#include "services/FireBaseRemoteConfig.h"
#include "services/SDKKSManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PrefStore.h"

namespace idlefort {

GameManager::GameManager() = default;
// A copy carries the designer-set values; its stores are its own and made on first use.
GameManager::GameManager(const GameManager& o)
    : Cloneable(o), isHack(o.isHack), poolerController(o.poolerController), store_(o.store_) {}
GameManager::~GameManager() = default;

// Null when no runtime is current or no manager has registered yet, so callers test the result.
GameManager* GameManager::Instance() {
  engine::Runtime* rt = engine::Runtime::Current();
  return rt ? rt->GetInstance<GameManager>() : nullptr;
}

GameManager& GameManager::Create(engine::Runtime& rt) {
  if (GameManager* gm = rt.GetInstance<GameManager>()) return *gm;
  auto& object = rt.CreateObject("GameManager");
  // Pooler() looks for this component on the manager's own object and uses it instead of adding
  // another.
  object.AddComponent<PoolerController>();
  return object.AddComponent<GameManager>();
}

engine::PrefStore& GameManager::Store() {
  // A store handed in through SetStore wins; otherwise the current one is taken once and kept for
  // later calls.
  if (!store_) store_ = engine::PrefStore::Current();
  // The function returns a reference, so there is no way to report a missing store to the caller.
  if (!store_) {
    engine::LogError("GameManager: no preference store is open");
    std::abort();
  }
  return *store_;
}

GameProfile& GameManager::Profile() { return Slot<GameProfile>(); }
DataSystem& GameManager::Data() { return Slot<DataSystem>(); }
void GameManager::SetData(std::unique_ptr<DataSystem> data) { slots_.Put(std::move(data)); }
DataEvent& GameManager::Event() { return Slot<DataEvent>(); }
PlayerController& GameManager::Player() { return Slot<PlayerController>(); }
PlayerGachaController& GameManager::PlayerGacha() { return Slot<PlayerGachaController>(); }
// Has its own maker because the packs need the profile as well as the store, which Slot<T>()
// cannot pass. Asking for the packs therefore also makes the profile when it does not exist yet.
MonthlyTicketPacks& GameManager::TicketPacks() {
  return slots_.GetOrMake<MonthlyTicketPacks>([this] { return std::make_unique<MonthlyTicketPacks>(Store(), Profile()); });
}

PoolerController& GameManager::Pooler() {
  // A designer-set pool comes first, then one already on this object, and only then a new one; the
  // last two are remembered in poolerController for the next call.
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

void GameManager::OnCreate() {
  // The early return leaves isInstance_ false, so when the duplicate is destroyed OnDestroyed does
  // not unregister the first manager.
  if (Instance() && Instance() != this) {
    runtime().Destroy(gameObject());  // the lobby was loaded again: the first manager stays
    return;
  }
  // Registered before the stores below are made, so code that looks the manager up, as
  // PlayProgress::Current() does, finds this one.
  runtime().SetInstance(this);
  isInstance_ = true;
  curentTimeScale = 1;
  isShowInter = false;
  _campingTime = 0;
  GetInitMothlyPack();
  // The data, in the order the screens rely on (the bingo joins here as it is built): the daily
  // missions start counting, the event data, then the pools.
  Slot<DailyMissionData>().Listen(gameObject());
  Event().GetDataEvent(KSHelper::UnixNow());
  Pooler().Init();
  gameObject().SetSurvivesSceneLoad(true);
}

void GameManager::OnDestroyed() {
  // Both tests matter: only a manager that registered itself, and is still the registered one, may
  // clear the entry.
  if (isInstance_ && runtime().GetInstance<GameManager>() == this) runtime().SetInstance<GameManager>(nullptr);
}

void GameManager::SetupCampingTime() {
  isShowInter = false;
  _campingTime = 0;
}

void GameManager::ShowVideo(AdAction actionClaim, const std::string& placement, int priority, bool isUseNoAdsVip,
                            bool isUseTicket) {
  const MonthlyTicketPacks& packs = TicketPacks();
  // Priority 0 always goes to the video. A VIP pack pays for any other priority; a regular pack
  // pays for priority 1 but sends 2 on to the video.
  if (isUseTicket && priority != 0 && (packs.isTicketVip || (packs.isTicket && priority != 2))) {
    actionClaim.Run(placement);
    return;
  }
  GetVideo(std::move(actionClaim), placement, isUseNoAdsVip);
}

void GameManager::GetVideo(AdAction actionClaim, const std::string& placement, bool isUseNoAdsVip) {
  SDKKSManager* root = SDKKSManager::Instance();
  AdsManager* ads = root ? root->AdsManager() : nullptr;
  // The claim is dropped without running here: the player gets the message and no reward.
  if (!ads) {
    engine::LogWarning("GameManager: no ad service for " + placement);
    MessagePopup::Show(MessagePopup::kNoVideo);
    return;
  }
  // Must be attached before the claim is moved into the ad service on the next line.
  actionClaim.OnShowFailed([](AdStatus) { MessagePopup::Show(MessagePopup::kNoVideo); });
  switch (ads->ShowRewardedAdsStatus(std::move(actionClaim), placement, isUseNoAdsVip, true)) {
    case AdStatus::NoVideo:
      // The backup passes no claim of its own, so watching it earns nothing.
      ShowInter(Placement::Inter_Backup, true);
      break;
    case AdStatus::NoInternet:
      MessagePopup::Show(MessagePopup::kNoInternet);
      break;
    default:
      break;  // the ad service pays when the video has earned it
  }
}

void GameManager::ShowInter(const std::string& placement, bool interBackup) {
  SDKKSManager* root = SDKKSManager::Instance();
  AdsManager* ads = root ? root->AdsManager() : nullptr;
  if (interBackup) {
    // A no-ads owner's interstitials are skipped with a success answer, which would leave a player who
    // asked for a video with nothing at all: tell them no video is ready instead.
    if (!ads || root->IsNoAds() || root->IsTestNoAds() ||
        ads->ShowInterAdsStatus(nullptr, placement, true) == AdStatus::NoVideo) {
      MessagePopup::Show(MessagePopup::kNoVideo);
    }
    return;
  }
  const MonthlyTicketPacks& packs = TicketPacks();
  if (ads && !packs.isTicket && !packs.isTicketVip) ads->ShowInterAdsStatus(nullptr, placement, true);
}

void GameManager::Update() {
  // Read again each frame, so a changed remote value applies to a count already under way.
  timeShowInter = ConfigRemote::Get().Time_Show_Inter;
  if (_campingTime < timeShowInter) {
    // Unscaled time keeps the count going while the game's time scale is 0. At the limit the flag
    // goes up and counting stops until SetupCampingTime starts over or the limit rises.
    _campingTime += static_cast<float>(engine::Time::unscaledDeltaTime());
    if (_campingTime >= timeShowInter) isShowInter = true;
  }
}

void GameManager::OnApplicationPause(bool paused) {
  if (paused) {
    // Remembers the scale in force, so a game paused at 0 or sped up to 2 comes back at that same
    // scale rather than at 1.
    curentTimeScale = static_cast<float>(runtime().timeScale());
    // A mobile system may end a paused app without another call, so the store is checkpointed now.
    Store().Checkpoint();
  } else {
    runtime().SetTimeScale(curentTimeScale);
  }
}

void GameManager::OnLowMemory() { engine::LogInfo("low memory: nothing cached to release"); }

void GameManager::GetInitMothlyPack() { GetInitMothlyPack(KSHelper::UnixNow()); }
void GameManager::GetInitMothlyPack(int64_t now) { TicketPacks().GetInitMothlyPack(now); }

}  // namespace idlefort
