#pragma once
// The named-event bus. Listeners of an event run synchronously inside EmitEvent, in the order they were
// added; a paused event is not delivered. The bus's state lives for the run (it belongs to the runtime,
// so a test's fresh runtime starts with an empty bus).
//
// Listeners are never removed, as the screens expect; but a listener registered with an owner object is
// skipped once that object is gone, so a destroyed screen is never called.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace idlefort {

class KSEventManager {
public:
  using Action = std::function<void()>;

  // Adds the listener to the event, creating the event (not paused) if needed. A non-empty callBackID
  // also registers it under eventName + "_" + callBackID, which must not be taken yet (a taken key is
  // logged and the listener is still added to the event).
  static void StartListening(const std::string& eventName, Action listener, const std::string& callBackID = "",
                             const engine::GameObject* owner = nullptr);
  static void EmitEvent(const std::string& eventName);
  static void SetPaused(const std::string& eventName, bool paused);
  static size_t ListenerCount(const std::string& eventName);
  static bool HasCallBack(const std::string& key);

  // Per-run state.
  struct Listener {
    Action action;
    bool owned = false;
    engine::Ref<engine::GameObject> owner;
  };
  struct State {
    std::map<std::string, std::vector<Listener>> eventDictionary;
    std::map<std::string, bool> paused;
    std::map<std::string, Action> callBacks;
  };

private:
  static State& S();
};

}  // namespace idlefort
