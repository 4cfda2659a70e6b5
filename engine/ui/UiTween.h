#pragma once
// Value animations for widgets, bound to the widget's object (they stop, without calling back, when it
// is destroyed). They run on game time like every tween; add SetRealTime() for screens shown while the
// game is paused.
#include "engine/core/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class ScrollRect;
class Slider;

namespace tween {
Tween Fill(Image& image, float to, double duration);                // fill amount
Tween Tint(Graphic& graphic, Color to, double duration);           // colour, alpha included
Tween Fade(Graphic& graphic, float alpha, double duration);         // alpha only
Tween Fade(CanvasGroup& group, float alpha, double duration);
Tween ScrollTo(ScrollRect& scroll, Vec2 normalized, double duration);  // normalised position
Tween ScrollVertical(ScrollRect& scroll, float normalizedY, double duration);
Tween AnchorPos(RectTransform& rect, Vec2 to, double duration);     // anchoredPosition
// Moves the element so its pivot lands on a canvas point, from where it is drawn when the tween starts
// (whatever its parents, so a pooled icon can fly across panels to a counter elsewhere).
Tween CanvasMove(RectTransform& rect, Vec2 canvasTo, double duration);
Tween SliderValue(Slider& slider, float to, double duration);
}  // namespace tween

}  // namespace engine
