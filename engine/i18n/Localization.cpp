/*
 * Answers text lookups from per-language tables that are read from assets on demand. Lookups and
 * language switches reach a table through TableFor, which remembers failed attempts so that a
 * language without a usable file is not read again at each lookup. A switch stores the new
 * language first and calls the listeners afterwards, so the texts they ask for already come from
 * the new table.
 */
#include "engine/i18n/Localization.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

Localization& Localization::Get() { return Runtime::Get().Service<Localization>(); }

bool Localization::LoadLanguage(std::string_view language) {
  // Set before the read, so that a missing or broken file also counts as tried. A direct call to
  // LoadLanguage reads the asset again regardless.
  attempted_[std::string(language)] = true;
  const std::string name = "i18n/" + std::string(language);
  std::optional<std::string> text = Assets::ReadText(name, ".json");
  if (!text) return false;
  return LoadTable(language, *text, name + ".json");
}

bool Localization::LoadTable(std::string_view language, std::string_view json, std::string_view source) {
  // With exceptions off, a syntax error comes back as a discarded value, which the next test
  // catches.
  nlohmann::json doc = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded() || !doc.is_object()) {
    LogError("Localization: " + std::string(source) + ": " +
             (doc.is_discarded() ? "not valid JSON" : "not a JSON object of key -> text"));
    return false;
  }
  // Filled on the side and moved in at the end, so a load that fails above leaves any earlier
  // table of the language in place.
  Table table;
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    if (!it.value().is_string()) {
      LogWarning("Localization: " + std::string(source) + ": key \"" + it.key() + "\": text is not a string");
      continue;
    }
    table.emplace(it.key(), it.value().get<std::string>());
  }
  tables_[std::string(language)] = std::move(table);
  attempted_[std::string(language)] = true;
  return true;
}

// The pointer stays good while other languages are loaded, because std::map does not move its
// elements.
const Localization::Table* Localization::TableFor(std::string_view language) {
  if (auto it = tables_.find(language); it != tables_.end()) return &it->second;
  if (attempted_.find(language) == attempted_.end()) {
    if (LoadLanguage(language)) return &tables_.find(language)->second;
  }
  return nullptr;
}

bool Localization::SetLanguage(std::string_view language) {
  // No table is looked for here, so choosing the current language succeeds even if its asset was
  // never read.
  if (language == language_) return true;
  if (!TableFor(language)) {
    LogError("Localization: no translations for language \"" + std::string(language) + "\"; keeping \"" +
             language_ + "\"");
    return false;
  }
  language_ = std::string(language);

  // Run the listeners present now, each looked up again before its call: an earlier listener may have
  // removed a later one.
  std::vector<ListenerId> ids;
  ids.reserve(listeners_.size());
  for (const Listener& l : listeners_) ids.push_back(l.id);
  for (ListenerId id : ids) {
    auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](const Listener& l) { return l.id == id; });
    if (it == listeners_.end()) continue;
    // The flag separates a listener added without an owner, which still runs, from one whose owner
    // has been destroyed.
    if (it->owned && !it->owner.Get()) continue;
    std::function<void()> action = it->action;  // the list may change during the call
    action();
  }
  // Dead listeners leave the list here, not when their owner dies, so ListenerCount can include
  // them until the next change of language.
  std::erase_if(listeners_, [](const Listener& l) { return l.owned && !l.owner.Get(); });
  return true;
}

std::string Localization::Translate(std::string_view key) {
  if (const std::string* text = Find(language_, key)) return *text;
  return std::string(key);
}

const std::string* Localization::Find(std::string_view language, std::string_view key) {
  const Table* table = TableFor(language);
  if (!table) return nullptr;
  auto it = table->find(key);
  return it == table->end() || it->second.empty() ? nullptr : &it->second;
}

Localization::ListenerId Localization::AddLanguageChangedListener(std::function<void()> listener,
                                                                  const GameObject* owner) {
  // Ids count upwards and are not handed out twice, so removing with an old id cannot hit a newer
  // listener.
  const ListenerId id = nextId_++;
  listeners_.push_back({id, std::move(listener), owner != nullptr, Ref<const GameObject>(owner)});
  return id;
}

void Localization::RemoveLanguageChangedListener(ListenerId id) {
  std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

std::vector<Localization::MissingText> Localization::FindMissing(std::span<const std::string> keys,
                                                                 std::span<const std::string_view> languages) {
  std::vector<MissingText> missing;
  for (std::string_view language : languages) {
    for (const std::string& key : keys) {
      // Find may read the language's asset here. If no table can be had, every key is reported for
      // that language.
      if (!Find(language, key)) missing.push_back({std::string(language), key});
    }
  }
  return missing;
}

}  // namespace engine
