// The lobby's builder for the factory with the lab (tab 0) and the towers (tab 1), and their screens by name.
#include "lobby/LobbyBuild.h"

namespace idlefort {

void lobbybuild::BuildProgression(LobbyScene::Objects& o) { (void)o; }

void lobbybuild::RegisterProgressionScreens() {}

}  // namespace idlefort
