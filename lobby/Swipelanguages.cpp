/*
 * Keeps the carousel page and the game's language in step in both directions: starting or showing
 * it picks the page from the language, and a page change applies the language.
 */
#include "lobby/Swipelanguages.h"

#include "engine/core/GameObject.h"
#include "engine/i18n/Localization.h"
#include "lobby/LobbyConst.h"
#include "lobby/Setting.h"

namespace idlefort {

void Swipelanguages::OnCloned(const engine::CloneMap& map) {
  SwipeBase::OnCloned(map);
  setting = map.Map(setting);
}

void Swipelanguages::Start() {
  // Every language other than "en" lands on page 1.
  const int page = engine::Localization::Get().language() == "en" ? 0 : 1;
  Setting::ApplyLanguage(page);
  SetFocus(page, static_cast<float>(LobbyConst::kLanguageFocusSeconds));
}

void Swipelanguages::OnShow() {
  SwipeBase::OnShow();
  if (!started()) return;  // Start does it the first time
  const int page = engine::Localization::Get().language() == "en" ? 0 : 1;
  if (page != forcus) SetFocus(page, static_cast<float>(LobbyConst::kLanguageFocusSeconds));
}

void Swipelanguages::SetBtnLeftRight(int indexFocus) {
  // Without a linked Setting the language is still applied, through the static call.
  if (Setting* s = setting.Get()) s->ChangeLanguage(indexFocus);
  else Setting::ApplyLanguage(indexFocus);
  SwipeBase::SetBtnLeftRight(indexFocus);
}

}  // namespace idlefort
