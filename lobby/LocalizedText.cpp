/*
 * Keeps a text in step with the chosen language: creation, showing and the language event all lead
 * to Refresh, which writes nothing while the key is empty.
 */
#include "lobby/LocalizedText.h"

#include "core/KSHelper.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "lobby/Setting.h"

namespace idlefort {

void LocalizedText::OnCreate() {
  if (!text) text = engine::Ref<engine::Text>(gameObject().GetComponent<engine::Text>());
  engine::Ref<LocalizedText> self(this);
  // The lambda holds a Ref and checks it, so an event arriving after the component is gone does
  // nothing.
  Setting::EV_Change_Language().AddListener(gameObject(), [self] {
    if (LocalizedText* t = self.Get()) t->Refresh();
  });
  Refresh();
}

void LocalizedText::Refresh() {
  if (engine::Text* t = text.Get(); t && !key.empty()) t->text = KSHelper::GetTranslation(key);
}

void LocalizedText::OnCloned(const engine::CloneMap& map) { text = map.Map(text); }

}  // namespace idlefort
