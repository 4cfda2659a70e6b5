/*
 * Shows the player's character level from the experience in the profile and passes the level on to
 * the gacha controller. Start draws once and subscribes to language changes, and Setup can be
 * called again whenever the experience has changed.
 */
#include "lobby/LevelPlayerGacha.h"

#include <string>

#include "core/KSHelper.h"
#include "data/DataSystem.h"
#include "data/GachaRules.h"
#include "data/GameProfile.h"
#include "engine/core/GameObject.h"
#include "engine/i18n/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "lobby/GachaController.h"
#include "lobby/Setting.h"

namespace idlefort {

void LevelPlayerGacha::Start() {
  engine::Ref<LevelPlayerGacha> self(this);
  Setting::EV_Change_Language().AddListener(gameObject(), [self] {
    if (LevelPlayerGacha* l = self.Get()) l->Setup();
  });
  Setup();
}

void LevelPlayerGacha::Setup() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  const gacha::CharacterLevel l = gacha::LevelOf(gm->Data().CharacterLevels(), gm->Profile().GetExpPlayer());
  // The controller gets the level from the same calculation as the label, so the two agree after
  // each Setup.
  if (GachaController* g = _gachaController.Get()) g->level = l.level;
  if (engine::Text* t = textLevel.Get())
    t->text = engine::Format(KSHelper::GetTranslation("UILobby_Gacha_LevelCharacter"), l.level);
  if (engine::Text* t = textValue.Get()) t->text = std::to_string(l.into) + "/" + std::to_string(l.need);
  if (engine::Image* b = bar.Get()) b->fillAmount = l.fill;
}

// Refs are sent through the clone map so that a copy points at its own parts. A new Ref field
// needs its line here.
void LevelPlayerGacha::OnCloned(const engine::CloneMap& map) {
  textLevel = map.Map(textLevel);
  textValue = map.Map(textValue);
  bar = map.Map(bar);
  _gachaController = map.Map(_gachaController);
}

}  // namespace idlefort
