#pragma once
// The lobby scene (build index 0, the scene the app opens with): the balances at the top, the play
// panel with the zone carousel, the tab bar, and the dialogs that open over them (settings, the reward
// pop-up, the offline store, the ticket pop-up, the quit dialog), all under the loading overlay until
// it has run (8 s on the run's first load, about 1.5 s on later ones).
//
// The builder makes the application manager if there is none, applies the stored language, and
// creates the lobby's controller before every panel, so that the panels' starts find the lobby's
// values ready (see UILobby).
#include <vector>

#include "game/SceneLoadingManager.h"

namespace engine {
class GameObject;
class Runtime;
}

namespace idlefort {

class BDLobby;
class GameManager;
class LoadingController;
class PopupReward;
class RateController;
class TustorialLobby;
class RewardOffline;
class RewardTicket;
class Setting;
class SetupNoti;
class UIBase;
class UILobby;
class UIPlay;
class ZoneController;

class LobbyScene {
public:
  static constexpr int kBuildIndex = SceneLoadingManager::IndexSceneLobby;

  struct Objects {
    GameManager* gm = nullptr;
    UILobby* lobby = nullptr;
    UIPlay* play = nullptr;
    SetupNoti* noti = nullptr;
    Setting* setting = nullptr;
    PopupReward* reward = nullptr;
    RewardOffline* offline = nullptr;
    UIBase* offlineDialog = nullptr;
    RewardTicket* ticket = nullptr;
    RateController* rate = nullptr;
    TustorialLobby* gate = nullptr;  // the feature gate and start-up pop-ups
    BDLobby* back = nullptr;
    LoadingController* loading = nullptr;
    std::vector<ZoneController*> cards;
    // Where later screens go: tab panels under `panels` (lobbybuild::AddTab), dialogs under `dialogs`,
    // the tab buttons on `tabBar`.
    engine::GameObject* panels = nullptr;
    engine::GameObject* dialogs = nullptr;
    engine::GameObject* tabBar = nullptr;
  };

  static Objects Build(engine::Runtime& rt);
  // The objects of the lobby that is loaded now (empty when the lobby is not the scene).
  static Objects Current();
};

}  // namespace idlefort
