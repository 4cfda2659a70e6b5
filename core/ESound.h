#pragma once
// The game's sound names. Each stands for a list of clips (assets/sounds/<NAME>_<n>.wav) of which one is
// picked at random.
#include <array>
#include <string_view>

#include "core/EnumNames.h"

namespace idlefort {

enum class ESound {
  LOBBY = 0, GAMEPLAY, BUTTON, GETCOIN, BULLET, ENEMYDIE, UNLOCK, UPGRADE,
  OPENCHEST, SELECTITEM, NEWITEM, BINGO, HOHOSANTA, POWERUP, POWERUPUPGRADE, MEGERMODE,
  TICTAC, AMAZIN, EXEL, FANTA, GOODJOB, GRATE, WONDER, CLEARITEM,
  MUSICFAIL, COMBO1, COMBO2, COMBO3, COMBO4, COMBO5, COMBO6, COLORITEM,
};

template <>
struct EnumInfo<ESound> {
  static constexpr std::array<std::string_view, 32> names = {
      "LOBBY", "GAMEPLAY", "BUTTON", "GETCOIN", "BULLET", "ENEMYDIE", "UNLOCK", "UPGRADE",
      "OPENCHEST", "SELECTITEM", "NEWITEM", "BINGO", "HOHOSANTA", "POWERUP", "POWERUPUPGRADE", "MEGERMODE",
      "TICTAC", "AMAZIN", "EXEL", "FANTA", "GOODJOB", "GRATE", "WONDER", "CLEARITEM",
      "MUSICFAIL", "COMBO1", "COMBO2", "COMBO3", "COMBO4", "COMBO5", "COMBO6", "COLORITEM",
  };
};

}  // namespace idlefort
