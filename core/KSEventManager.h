#pragma once
// The named-event bus. Listeners of an event run synchronously inside EmitEvent, in the order they were
// added; a paused event is not delivered. The bus's state lives for the run (it belongs to the runtime,
// so a test's fresh runtime starts with an empty bus).
//
// Every listener has an owner, so none can outlive what added it: either a scene object (the listener
// is dropped once that object is destroyed; screens use this) or a token that the caller keeps (the
// listener is removed when the token is destroyed or reset; plain objects use this).
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace idlefort {

// Removes its listener from the bus when destroyed or reset. Move-only; an empty token owns nothing.
class ListenerToken {
public:
  ListenerToken() = default;
  explicit ListenerToken(uint64_t id) : id_(id) {}
  ListenerToken(ListenerToken&& o) noexcept : id_(o.id_) { o.id_ = 0; }
  ListenerToken& operator=(ListenerToken&& o) noexcept;
  ListenerToken(const ListenerToken&) = delete;
  ListenerToken& operator=(const ListenerToken&) = delete;
  ~ListenerToken() { Reset(); }
  void Reset();
  explicit operator bool() const { return id_ != 0; }

private:
  uint64_t id_ = 0;
};

class KSEventManager {
public:
  using Action = std::function<void()>;

  // Adds the listener to the event, creating the event (not paused) if needed; it is dropped once
  // `owner` is destroyed. A non-empty callBackID also registers it under eventName + "_" + callBackID,
  // which must not be taken yet (a taken key is logged and the listener is still added to the event);
  // that registration goes with the listener.
  static void StartListening(const std::string& eventName, const engine::GameObject& owner, Action listener,
                             const std::string& callBackID = "");
  // The same for a listener owned by the returned token.
  [[nodiscard]] static ListenerToken Listen(const std::string& eventName, Action listener);
  static void EmitEvent(const std::string& eventName);
  static void SetPaused(const std::string& eventName, bool paused);
  static size_t ListenerCount(const std::string& eventName);
  static bool HasCallBack(const std::string& key);

  // Per-run state.
  struct Listener {
    Action action;
    uint64_t id = 0;
    bool owned = false;                     // by an object; otherwise by a token
    engine::Ref<engine::GameObject> owner;
    std::string callBackKey;                // its callBacks entry, if any
    bool Alive() const { return !owned || static_cast<bool>(owner); }
  };
  struct State {
    std::map<std::string, std::vector<Listener>> eventDictionary;
    std::map<std::string, bool> paused;
    std::map<std::string, Action> callBacks;
  };

private:
  friend class ListenerToken;
  static uint64_t Add(const std::string& eventName, Action listener, const engine::GameObject* owner,
                      const std::string& callBackID);
  static void Remove(uint64_t id);
  static State& S();
};

}  // namespace idlefort
