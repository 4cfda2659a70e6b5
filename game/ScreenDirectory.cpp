/*
 * A name-to-opener map is kept as a runtime service. Registration writes to the current runtime,
 * while opening and listing read the runtime passed in, so a name is found only when both are the
 * same.
 */
#include "game/ScreenDirectory.h"

#include "engine/core/Runtime.h"

namespace idlefort {

void ScreenDirectory::Register(std::string name, Opener opener) {
  engine::Runtime::Get().Service<State>().openers[std::move(name)] = std::move(opener);
}

bool ScreenDirectory::Open(engine::Runtime& rt, std::string_view name, std::string& error) {
  State& s = rt.Service<State>();
  // The map's transparent comparator accepts the view without building a string.
  auto it = s.openers.find(name);
  if (it == s.openers.end()) {
    error = "no screen is called '" + std::string(name) + "'; known screens:";
    for (const auto& [known, opener] : s.openers) error += " " + known;
    if (s.openers.empty()) error += " none";
    return false;
  }
  return it->second(rt, error);
}

std::vector<std::string> ScreenDirectory::Names(engine::Runtime& rt) {
  std::vector<std::string> names;
  for (const auto& [name, opener] : rt.Service<State>().openers) names.push_back(name);
  return names;
}

}  // namespace idlefort
