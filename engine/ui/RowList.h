#pragma once
// Lists of rows copied from a template (shop items, missions, leaderboard lines).
#include <cstddef>
#include <vector>

namespace engine {

class GameObject;

// Shows `count` rows under `content`: rows already there (its children, in order, the template itself
// excepted) are reused, missing ones are copied from `rowTemplate`, rows beyond `count` are hidden.
// Returns the shown rows in order, for the caller to fill. A LayoutGroup on `content` is rebuilt at once.
std::vector<GameObject*> FillRows(const GameObject& rowTemplate, GameObject& content, size_t count);

}  // namespace engine
