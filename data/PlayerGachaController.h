#pragma once
// Reads and writes the eleven equipped items (PlayerGacha) under "PlayerGacha" + the slot. Absent
// records read as empty slots; unreadable ones are logged ("Parse Player Error" followed directly by the
// message), read as empty and are kept under the key + ".bad"; a member the game cannot use reads as
// new while the others keep their stored values (see KSHelper::GetT). Records belong to the caller.
#include <string>

#include "data/PlayerGacha.h"

namespace engine {
class PrefStore;
}

namespace idlefort {

class PlayerGachaController {
public:
  static constexpr std::string_view kParseError = "Parse Player Error";

  explicit PlayerGachaController(engine::PrefStore& store) : store_(store) {}

  // `index` is the slot, 0-10.
  PlayerGacha GetPlayerGacha(int index) const;
  void SavePlayerGacha(int index, const PlayerGacha& data);
  void DeleteGacha();  // deletes the keys of slots 0 to 10

  static std::string Key(int index) { return "PlayerGacha" + std::to_string(index); }

private:
  engine::PrefStore& store_;
};

}  // namespace idlefort
