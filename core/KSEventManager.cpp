#include "core/KSEventManager.h"

#include <algorithm>
#include <atomic>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace idlefort {

namespace {
// Ids are unique in the process, so a token kept past its runtime never removes a later run's listener.
std::atomic<uint64_t> nextListenerId{1};
}  // namespace

ListenerToken& ListenerToken::operator=(ListenerToken&& o) noexcept {
  if (this != &o) {
    Reset();
    id_ = o.id_;
    o.id_ = 0;
  }
  return *this;
}

void ListenerToken::Reset() {
  if (id_ != 0 && engine::Runtime::Current()) KSEventManager::Remove(id_);
  id_ = 0;
}

KSEventManager::State& KSEventManager::S() { return engine::Runtime::Get().Service<State>(); }

uint64_t KSEventManager::Add(const std::string& eventName, Action listener, const engine::GameObject* owner,
                             const std::string& callBackID) {
  State& s = S();
  auto [it, created] = s.eventDictionary.try_emplace(eventName);
  if (created) s.paused[eventName] = false;
  Listener l;
  l.id = nextListenerId++;
  l.action = listener;
  if (owner) {
    l.owned = true;
    l.owner = engine::Ref<engine::GameObject>(const_cast<engine::GameObject*>(owner));
  }
  if (!callBackID.empty()) {
    const std::string key = eventName + "_" + callBackID;
    if (s.callBacks.emplace(key, std::move(listener)).second) l.callBackKey = key;
    else engine::LogWarning("KSEventManager: callback key '" + key + "' is already registered");
  }
  const uint64_t id = l.id;
  it->second.push_back(std::move(l));
  return id;
}

void KSEventManager::StartListening(const std::string& eventName, const engine::GameObject& owner, Action listener,
                                    const std::string& callBackID) {
  Add(eventName, std::move(listener), &owner, callBackID);
}

ListenerToken KSEventManager::Listen(const std::string& eventName, Action listener) {
  return ListenerToken(Add(eventName, std::move(listener), nullptr, ""));
}

void KSEventManager::Remove(uint64_t id) {
  State& s = S();
  for (auto& [name, list] : s.eventDictionary) {
    auto it = std::find_if(list.begin(), list.end(), [id](const Listener& l) { return l.id == id; });
    if (it == list.end()) continue;
    if (!it->callBackKey.empty()) s.callBacks.erase(it->callBackKey);
    it->id = 0;  // an emit running now skips it; the next one erases it
    it->action = nullptr;
    return;
  }
}

void KSEventManager::EmitEvent(const std::string& eventName) {
  State& s = S();
  auto p = s.paused.find(eventName);
  if (p != s.paused.end() && p->second) return;
  auto it = s.eventDictionary.find(eventName);
  if (it == s.eventDictionary.end()) return;
  // Listeners whose owner is gone are dropped first, with their callback registrations.
  std::vector<Listener>& list = it->second;
  std::erase_if(list, [&s](const Listener& l) {
    const bool gone = l.id == 0 || !l.Alive();
    if (gone && !l.callBackKey.empty()) s.callBacks.erase(l.callBackKey);
    return gone;
  });
  // A listener may add or remove listeners; added ones run from the next emit on, removed ones not again.
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    Listener& l = s.eventDictionary[eventName][i];
    if (l.id == 0 || !l.Alive()) continue;
    Action action = l.action;  // a copy: the listener list may grow while it runs
    if (action) action();
  }
}

void KSEventManager::SetPaused(const std::string& eventName, bool paused) { S().paused[eventName] = paused; }

size_t KSEventManager::ListenerCount(const std::string& eventName) {
  auto& d = S().eventDictionary;
  auto it = d.find(eventName);
  if (it == d.end()) return 0;
  return static_cast<size_t>(std::count_if(it->second.begin(), it->second.end(),
                                           [](const Listener& l) { return l.id != 0 && l.Alive(); }));
}

bool KSEventManager::HasCallBack(const std::string& key) {
  State& s = S();
  for (const auto& [name, list] : s.eventDictionary)
    for (const Listener& l : list)
      if (l.callBackKey == key) return l.id != 0 && l.Alive();
  return false;
}

}  // namespace idlefort
