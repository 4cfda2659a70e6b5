// The lobby's builder for the gacha (tab 3) and the chest upgrade, and their screens by name.
#include "lobby/LobbyBuild.h"

namespace idlefort {

void lobbybuild::BuildGacha(LobbyScene::Objects& o) { (void)o; }

void lobbybuild::RegisterGachaScreens() {}

}  // namespace idlefort
