#pragma once
// Scenes by build index. Each scene is a builder function in code that creates its objects and sets
// their designer values. Loading replaces the current scene from the next frame on: every object that
// does not survive scene loads is destroyed (hide and destroy hooks run) before the new scene's objects
// are created, and the new objects start in that frame.
#include <functional>
#include <map>
#include <string>

namespace engine {

class Runtime;

class SceneManager {
public:
  using Builder = std::function<void(Runtime&)>;

  explicit SceneManager(Runtime& rt) : rt_(rt) {}

  void Register(int buildIndex, std::string name, Builder builder);
  bool Has(int buildIndex) const { return scenes_.count(buildIndex) != 0; }
  const std::string& NameOf(int buildIndex) const;

  // Replaces the current scene at the start of the next frame. A second request in the same frame wins.
  // An unknown index is logged and ignored.
  void LoadLevelAsync(int buildIndex);
  // Replaces the current scene now (start-up and tests; not from inside a frame's hooks).
  void LoadNow(int buildIndex);
  // The scene shown now (-1 before the first load).
  int activeIndex() const { return active_; }
  bool loadPending() const { return pending_ >= 0; }

  // Called by the runtime at the start of a frame; true when a scene was loaded.
  bool ApplyPending();

private:
  struct Entry {
    std::string name;
    Builder builder;
  };
  Runtime& rt_;
  std::map<int, Entry> scenes_;
  int active_ = -1;
  int pending_ = -1;
};

}  // namespace engine
