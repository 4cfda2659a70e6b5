#pragma once
// A prepared profile for play-testing: a JSON object of preference keys written into the save in one
// transaction before the game starts. Whole numbers are stored as ints, other numbers as floats,
// texts as texts, and objects or lists (the stored records) as their JSON text.
#include <string>

namespace engine {
class PrefStore;
}

namespace idlefort::app {

// False, with `error` naming the file and the key, when the file cannot be read, is not a JSON object,
// or holds a value of another kind (true/false, null); nothing is written then.
bool ApplyPrefsFile(engine::PrefStore& store, const std::string& file, std::string& error);

}  // namespace idlefort::app
