#pragma once
// The parts of the lobby's builder (LobbyScene.cpp, LobbyHome.cpp, LobbyDialogs.cpp).
#include "lobby/LobbyScene.h"

namespace engine {
class GameObject;
}

namespace idlefort::lobbybuild {

// The dialogs, built hidden under `layer`: settings, reward, offline store, tickets.
void BuildDialogs(engine::GameObject& layer, LobbyScene::Objects& o);
// The play panel under `panel` (tab 2), wired to the dialogs already built.
void BuildHome(engine::GameObject& panel, LobbyScene::Objects& o);

// Adds tab `index` (0-4, see LobbyConst) to the tab bar: its button with `icon` and the translated
// `labelKey`, and its panel, registered with the lobby (UILobby::RegisterTab). The panel is `panel`
// when given, else a new full-size element under o.panels named `panelName`, behind the other panels,
// on an opaque backdrop. Every panel stays shown; the selected tab's is in front. Returns the panel.
engine::GameObject& AddTab(LobbyScene::Objects& o, int index, const char* panelName, const char* icon,
                           const char* labelKey, engine::GameObject* panel = nullptr);

// The lobby's screens beyond the shell, each built by its own file after the play panel, in this
// order: the factory with the lab (tab 0) and the towers (tab 1); the gacha (tab 3) and the chest
// upgrade; the shop (tab 4), the daily shop, the battle pass and the ticket packs; the daily login,
// the daily missions and the achievements.
void BuildProgression(LobbyScene::Objects& o);
void BuildGacha(LobbyScene::Objects& o);
void BuildShop(LobbyScene::Objects& o);
void BuildDailyLoops(LobbyScene::Objects& o);

// The tutorials' canvas (the spotlight, its button, the character), the first-battle tutorial and the
// start-up gate (TustorialLobby); built after every panel.
void BuildTutorials(LobbyScene::Objects& o);

// Their screens by name (called by RegisterLobbyScreens).
void RegisterProgressionScreens();
void RegisterGachaScreens();
void RegisterShopScreens();
void RegisterDailyLoopScreens();

}  // namespace idlefort::lobbybuild
