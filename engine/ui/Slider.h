#pragma once
// A slider: a value between minValue and maxValue that the player sets by pressing or dragging along
// it, shown by stretching the fill rectangle and moving the handle. The value is clamped (and rounded
// with wholeNumbers); setting it moves the fill and handle at once, headless.
#include "engine/core/Handle.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Cloneable<Slider, Selectable>, public DragReceiver {
public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  SliderDirection direction = SliderDirection::LeftToRight;
  // The fill's anchors span from the start to the value; the handle's anchors sit at the value. Both
  // are children of an area inside the slider (or of the slider itself).
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  UiEvent<float> onValueChanged;

  float value() const { return value_; }
  void SetValue(float v);  // reports a change
  void SetValueWithoutNotify(float v);
  // The value as a fraction of the range (0 when the range is empty).
  float normalizedValue() const;
  void SetNormalizedValue(float t) { SetValue(Lerp(minValue, maxValue, t)); }

  void OnCloned(const CloneMap& map) override;
  void OnShow() override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;

private:
  float Clean(float v) const;
  void UpdateVisuals();
  void SetFromPointer(Vec2 canvasPoint);
  float value_ = 0;
};

}  // namespace engine
