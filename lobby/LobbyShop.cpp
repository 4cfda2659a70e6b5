// The lobby's builder for the shop (tab 4), the daily shop, the battle pass and the ticket packs, and their screens by name.
#include "lobby/LobbyBuild.h"

namespace idlefort {

void lobbybuild::BuildShop(LobbyScene::Objects& o) { (void)o; }

void lobbybuild::RegisterShopScreens() {}

}  // namespace idlefort
