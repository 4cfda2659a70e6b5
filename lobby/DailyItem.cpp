/*
 * Shows one day tile by switching three objects on and off and writing the day number. The
 * controller sets the whole state through SetupItem, and ClaimItem later flips just the received
 * part.
 */
#include "lobby/DailyItem.h"

#include <string>

#include "core/KSHelper.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "lobby/Setting.h"

namespace idlefort {

void DailyItem::OnCloned(const engine::CloneMap& map) {
  selected = map.Map(selected);
  isReceived = map.Map(isReceived);
  done = map.Map(done);
  textDay = map.Map(textDay);
}

void DailyItem::OnCreate() {
  engine::Ref<DailyItem> self(this);
  Setting::EV_Change_Language().AddListener(gameObject(), [self] {
    if (DailyItem* d = self.Get()) d->RedrawText();
  });
}

void DailyItem::SetupItem(bool isSelect, bool isRe, int index) {
  _index = index;
  if (engine::GameObject* s = selected.Get()) s->SetActive(isSelect);
  // `isReceived` and `done` are always set to opposite states here: isRe = true shows the reward
  // look, false shows the done mark.
  if (engine::GameObject* r = isReceived.Get()) r->SetActive(isRe);
  if (engine::GameObject* d = done.Get()) d->SetActive(!isRe);
  RedrawText();
}

void DailyItem::ClaimItem() {
  if (engine::GameObject* r = isReceived.Get()) r->SetActive(false);
  if (engine::GameObject* d = done.Get()) d->SetActive(true);
}

// The state is read back from the done mark itself, with no separate flag; a tile without that
// object counts as not received.
bool DailyItem::Received() const { return done && done->activeSelf(); }

void DailyItem::RedrawText() {
  // Uses the stored `_index`, so a language change can rebuild the text without a new SetupItem.
  if (engine::Text* t = textDay.Get()) t->text = KSHelper::GetTranslation("Popup_Play_DayText") + " " + std::to_string(_index);
}

}  // namespace idlefort
