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

}  // namespace idlefort::lobbybuild
