#pragma once
// Translation tables and the current language.
//
// Each language's table is the asset i18n/<language>.json: one flat JSON object, key -> text. A table
// is read when its language is first needed. Lookups answer in the current language and give the key
// itself when the text is absent or empty, so a missing translation shows up on screen instead of
// blanking a label. Texts may hold "{0}" placeholders for Format (engine/i18n/Format.h).
//
// Screens that show texts listen for language changes. A listener given an owner object is skipped,
// and dropped, once that object is destroyed, so a screen that forgot to unsubscribe is never called
// after it is gone.
//
// The running game's instance is Localization::Get(), owned by the runtime (a test's fresh runtime
// starts in English with no listeners). Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class GameObject;

class Localization {
public:
  static constexpr std::string_view kDefaultLanguage = "en";
  // The languages the game ships.
  static constexpr std::string_view kLanguages[] = {"en", "vi"};

  static Localization& Get();  // the current runtime's instance

  // --- tables
  // (Re)reads i18n/<language>.json. False (logged with the file and the reason) when the asset is missing
  // or is not a JSON object; members whose value is not a string are logged and skipped.
  bool LoadLanguage(std::string_view language);
  // Installs a table from JSON text, replacing any earlier one of that language; `source` names it in logs.
  bool LoadTable(std::string_view language, std::string_view json, std::string_view source = "inline");
  bool HasTable(std::string_view language) const { return tables_.count(std::string(language)) != 0; }

  // --- current language
  const std::string& language() const { return language_; }
  // Switches language, reading its table if needed, and notifies the listeners when it changed. A
  // language without a table is logged and changes nothing (returns false).
  bool SetLanguage(std::string_view language);

  // --- lookup
  // The text of `key` in the current language, or `key` itself when it has none.
  std::string Translate(std::string_view key);
  // The text in the given language, or nullptr when absent or empty (no fallback to the key). The
  // pointer is valid until that language's table is loaded again.
  const std::string* Find(std::string_view language, std::string_view key);

  // --- language-changed notification
  using ListenerId = uint64_t;
  // Listeners run in the order they were added, after the language has changed. A listener added while
  // listeners run is first called at the next change.
  ListenerId AddLanguageChangedListener(std::function<void()> listener, const GameObject* owner = nullptr);
  void RemoveLanguageChangedListener(ListenerId id);
  size_t ListenerCount() const { return listeners_.size(); }

  // --- content check
  struct MissingText {
    std::string language, key;
    bool operator==(const MissingText&) const = default;
  };
  // Every (language, key) pair among the given keys that has no text, languages in the order given
  // (default: every shipped language), keys in the order given.
  std::vector<MissingText> FindMissing(std::span<const std::string> keys,
                                       std::span<const std::string_view> languages = kLanguages);

private:
  using Table = std::map<std::string, std::string, std::less<>>;
  const Table* TableFor(std::string_view language);  // reads the asset on first need

  struct Listener {
    ListenerId id;
    std::function<void()> action;
    bool owned;
    Ref<const GameObject> owner;
  };
  std::map<std::string, Table, std::less<>> tables_;
  std::map<std::string, bool, std::less<>> attempted_;  // languages whose asset was read (or failed)
  std::string language_{kDefaultLanguage};
  std::vector<Listener> listeners_;
  ListenerId nextId_ = 1;
};

}  // namespace engine
