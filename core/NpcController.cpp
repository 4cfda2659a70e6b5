/*
 * Init clears the text, shows the object and starts Type, a routine that splits the translation
 * into words and appends them with pauses between.
 */
#include "core/NpcController.h"

#include <string>
#include <vector>

#include "core/KSHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"

namespace idlefort {

void NpcController::Init(std::string_view key) {
  ishide = false;
  if (engine::Text* t = text.Get()) t->text.clear();
  gameObject().SetActive(true);
  // The object is already active here, since hiding it stops its routines. Stopping the old
  // routine keeps two from appending to the same text.
  StopRoutine(typing_);
  typing_ = StartRoutine(Type(KSHelper::GetTranslation(key)));
}

// `words` is taken by value because the routine outlives the call that starts it. "Hi  you" splits
// into "Hi", "" and "you".
engine::Routine NpcController::Type(std::string words) {
  std::vector<std::string> list;
  size_t from = 0;
  for (;;) {
    const size_t at = words.find(' ', from);
    list.push_back(words.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + 1;
  }
  co_await engine::WaitSeconds(kFirstWordSeconds * runtime().timeScale());
  for (const std::string& word : list) {
    // Looked up again for each word, since the text object may be destroyed during a pause.
    if (engine::Text* t = text.Get()) t->text += word + " ";
    co_await engine::WaitSeconds(kWordSeconds * runtime().timeScale());
  }
  ishide = true;
}

void NpcController::OnCloned(const engine::CloneMap& map) { text = map.Map(text); }

}  // namespace idlefort
