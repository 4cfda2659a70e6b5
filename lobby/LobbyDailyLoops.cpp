// The lobby's builder for the daily login, the daily missions and the achievements, and their screens by name.
#include "lobby/LobbyBuild.h"

namespace idlefort {

void lobbybuild::BuildDailyLoops(LobbyScene::Objects& o) { (void)o; }

void lobbybuild::RegisterDailyLoopScreens() {}

}  // namespace idlefort
