/*
 * Shows the current step of one quest chain and offers its reward. Init() does all the reading: it
 * takes the step index and the counter from the profile and caches them for the title, the button
 * and Claim(). The cached values change only through another Init(), so the owner must call it
 * again after progress or a payout. A language change needs just the title redrawn from the cached
 * step.
 */
#include "lobby/AchievementsItem.h"

#include <algorithm>

#include "core/KSHelper.h"
#include "data/GameProfile.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "lobby/AchievementsController.h"
#include "lobby/Setting.h"

namespace idlefort {

namespace {
void SetText(const engine::Ref<engine::Text>& t, const std::string& s) {
  if (engine::Text* x = t.Get()) x->text = s;
}
std::string ReplaceAll(std::string s, std::string_view what, const std::string& with) {
  // The search resumes after the inserted text, so a replacement that contains the pattern is not
  // expanded again.
  for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size())) s.replace(at, what.size(), with);
  return s;
}
}  // namespace

void AchievementsItem::OnCloned(const engine::CloneMap& map) {
  textGold = map.Map(textGold);
  textCrystal = map.Map(textCrystal);
  textTitle = map.Map(textTitle);
  textValue = map.Map(textValue);
  slider = map.Map(slider);
  btnClaim = map.Map(btnClaim);
  for (auto& h : hideObject) h = map.Map(h);
  _complete = map.Map(_complete);
  iconItem = map.Map(iconItem);
  btnImage = map.Map(btnImage);
  _controller = map.Map(_controller);
}

void AchievementsItem::OnCreate() {
  engine::Ref<AchievementsItem> self(this);
  // The game object is passed along with the listener, and the handle covers a row that is already
  // gone when the event fires.
  Setting::EV_Change_Language().AddListener(gameObject(), [self] {
    if (AchievementsItem* a = self.Get()) a->RedrawTitle();
  });
}

void AchievementsItem::Init(const std::vector<QuestElement>& data, AchievementsController& controller, const std::string& icon) {
  _data = data;
  _controller = engine::Ref<AchievementsController>(&controller);
  if (engine::Image* i = iconItem.Get()) i->sprite = icon;
  GameManager* gm = GameManager::Instance();
  if (!gm || _data.empty()) return;
  const GameProfile& profile = gm->Profile();
  // The whole chain's progress is stored under its first title, whichever step is current. A
  // negative stored index counts as step 0.
  _index = std::max(0, profile.GetQuest(_data.front().title));
  const bool finished = Finished();
  // Set both ways on every call, because the same row is initialised again as its chain advances.
  for (auto& h : hideObject) {
    if (engine::GameObject* o = h.Get()) o->SetActive(!finished);
  }
  if (engine::GameObject* c = _complete.Get()) c->SetActive(finished);
  if (!finished) {
    _questElement = _data[static_cast<size_t>(_index)];
    maxValue = _questElement.n;
    value = profile.GetNumberOfQuests(_questElement.key);
    SetText(textGold, std::to_string(_questElement.gold));
    SetText(textCrystal, std::to_string(_questElement.cry));
    const bool reached = value >= maxValue;
    // The shown count stops at the goal: with a goal of 50, a counter of 20 gives "20/50" and a
    // bar at 0.4, while 73 gives "50/50" and a full bar.
    SetText(textValue, std::to_string(reached ? maxValue : value) + "/" + std::to_string(maxValue));
    // The divisor is kept at 1 or more, so a goal of 0 cannot cause a division by zero.
    if (engine::Image* s = slider.Get()) s->fillAmount = reached ? 1.0f : static_cast<float>(value) / static_cast<float>(std::max(maxValue, 1));
    if (engine::Button* b = btnClaim.Get()) b->interactable = reached;
    if (engine::Image* b = btnImage.Get()) b->sprite = reached ? btnSprite : btnSpriteLock;
  } else {
    // No step is left at this index, so the first one supplies the title. Value equals goal here,
    // yet Claimable() stays false because it tests Finished() first.
    _questElement = _data.front();
    value = maxValue = 1;
    SetText(textValue, "1/1");
    if (engine::Image* s = slider.Get()) s->fillAmount = 1;
    if (engine::Button* b = btnClaim.Get()) b->interactable = false;
  }
  RedrawTitle();
}

void AchievementsItem::RedrawTitle() {
  if (_data.empty()) return;
  SetText(textTitle, ReplaceAll(KSHelper::GetTranslation(_questElement.key), "(n)", std::to_string(_questElement.n)));
}

void AchievementsItem::Claim() {
  AchievementsController* c = _controller.Get();
  // Tested again here, so a call that does not come from the button cannot claim an unreached
  // step.
  if (!c || !Claimable()) return;
  // Two keys are passed: the chain's first title, which holds the step index, and the step's own
  // key, which holds the counter.
  c->Claim(_questElement.gold, _questElement.cry, 0, _data.front().title, _questElement.key);
}

}  // namespace idlefort
