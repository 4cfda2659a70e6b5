/*
 * Runs the pop-up that trades eggs. Init must come first, as it sets the type and limit that
 * OnSlider and ShowValue work with; ChageEgg then hands the current pick to the controller and
 * closes.
 */
#include "events/EggExchange.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/BingoData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/SeasonEvents.h"
#include "events/ThanksGivingController.h"
#include "game/GameManager.h"

namespace idlefort {

// With a max of 10, a value of 0.35 gives floor(3.5) + 1 = 4, and a value of 1 gives 11, cut back
// to 10. A max of 0 or less gives 0 eggs.
int EggExchange::EggsFor(float value, int max) {
  if (max <= 0) return 0;
  const int m = static_cast<int>(std::floor(std::clamp(value, 0.0f, 1.0f) * static_cast<float>(max))) + 1;
  return std::clamp(m, 1, max);
}

void EggExchange::OnCloned(const engine::CloneMap& map) {
  slider = map.Map(slider);
  textValue = map.Map(textValue);
  icon = map.Map(icon);
  controller = map.Map(controller);
}

void EggExchange::Init(int exchangeType) {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  type = exchangeType;
  max = events::Bingo(*gm).ExchangeMax(type);
  const char* icons[] = {"icon/Icon_CRYSTAL", "icon/Icon_COIN", "icon/Icon_POISON"};
  if (engine::Image* i = icon.Get()) i->sprite = icons[std::clamp(type, 0, 2)];
  // The slider is reset without a notification, so the pick is worked out explicitly on the next
  // line.
  if (engine::Slider* s = slider.Get()) s->SetValueWithoutNotify(0);
  eggs = EggsFor(0, max);
  ShowValue();
  // When no eggs can be traded, the pop-up stays hidden.
  gameObject().SetActive(max > 0);
}

void EggExchange::OnSlider(float value) {
  eggs = EggsFor(value, max);
  ShowValue();
}

void EggExchange::ShowValue() {
  if (engine::Text* t = textValue.Get())
    t->text = std::to_string(eggs) + " > " + std::to_string(eggs * BingoRules::kEggRate[static_cast<size_t>(std::clamp(type, 0, 2))]);
}

void EggExchange::ChageEgg() {
  if (ThanksGivingController* c = controller.Get()) c->Exchange(type, eggs);
  Close();
}

void EggExchange::Close() { gameObject().SetActive(false); }

}  // namespace idlefort
