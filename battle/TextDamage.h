#pragma once
// A pooled floating text: the battle HUD's damage numbers and notices, the candy battle's numbers.
#include <string>
#include <string_view>

#include "core/PoolObject.h"
#include "engine/core/Ease.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Tween.h"

namespace engine {
class TextRenderer;
}

namespace idlefort {

class TextDamage : public engine::Cloneable<TextDamage, PoolObject> {
public:
  engine::Ref<engine::TextRenderer> text;  // a world text  // designer-set

  void InitText(const std::string& value);
  // A damage number: "-" and the digits, written into the text's own string (no new string per hit).
  void InitDamage(std::string_view digits);
  // Jumps to `point` (one hop of height 1.5 over 1 s, eased by `curve`; the text keeps its depth), then
  // hides and goes back to its pool. A jump started on a text still jumping replaces the old one.
  void DojumpText(engine::Vec2 point, const engine::Curve& curve);
  void OnCloned(const engine::CloneMap& map) override;

protected:
  // The template's text; no jump.
  void ResetToTemplate(const PoolObject& prefab) override;

private:
  engine::Tween jump_;
};

}  // namespace idlefort
