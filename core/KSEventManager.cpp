#include "core/KSEventManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace idlefort {

KSEventManager::State& KSEventManager::S() { return engine::Runtime::Get().Service<State>(); }

void KSEventManager::StartListening(const std::string& eventName, Action listener, const std::string& callBackID,
                                    const engine::GameObject* owner) {
  State& s = S();
  auto [it, created] = s.eventDictionary.try_emplace(eventName);
  if (created) s.paused[eventName] = false;
  Listener l;
  l.action = listener;
  if (owner) {
    l.owned = true;
    l.owner = engine::Ref<engine::GameObject>(const_cast<engine::GameObject*>(owner));
  }
  it->second.push_back(std::move(l));
  if (!callBackID.empty()) {
    const std::string key = eventName + "_" + callBackID;
    if (!s.callBacks.emplace(key, std::move(listener)).second) {
      engine::LogWarning("KSEventManager: callback key '" + key + "' is already registered");
    }
  }
}

void KSEventManager::EmitEvent(const std::string& eventName) {
  State& s = S();
  auto p = s.paused.find(eventName);
  if (p != s.paused.end() && p->second) return;
  auto it = s.eventDictionary.find(eventName);
  if (it == s.eventDictionary.end()) return;
  // A listener may add listeners; those run from the next emit on.
  const size_t n = it->second.size();
  for (size_t i = 0; i < n; ++i) {
    Listener l = s.eventDictionary[eventName][i];
    if (l.owned && !l.owner) continue;  // its screen is gone
    if (l.action) l.action();
  }
}

void KSEventManager::SetPaused(const std::string& eventName, bool paused) { S().paused[eventName] = paused; }

size_t KSEventManager::ListenerCount(const std::string& eventName) {
  auto& d = S().eventDictionary;
  auto it = d.find(eventName);
  return it == d.end() ? 0 : it->second.size();
}

bool KSEventManager::HasCallBack(const std::string& key) { return S().callBacks.count(key) != 0; }

}  // namespace idlefort
