/*
 * Keeps a chosen index and its caption in step, and builds the option list anew at each opening.
 * Show places a blocker and a list directly under the outermost canvas; a click on the blocker or
 * a row comes back through a Ref and calls Hide, which destroys both objects. A row then passes
 * its index to SetValue, which notifies listeners only if the value changed.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
namespace {

// The walk goes on to the top and overwrites `root` at each canvas, so the outermost one wins;
// nullptr when there is none.
GameObject* RootCanvasObject(GameObject& o) {
  GameObject* root = nullptr;
  for (GameObject* p = &o; p; p = p->parent()) {
    if (p->GetComponent<Canvas>()) root = p;
  }
  return root;
}

}  // namespace

// A copy must not keep refs to the original's open list, or its Hide would destroy objects it does
// not own.
void Dropdown::OnCloned(const CloneMap& map) {
  Selectable::OnCloned(map);
  captionText = map.Map(captionText);
  blocker_.Reset();
  list_.Reset();
}

void Dropdown::OnShow() {
  Selectable::OnShow();
  RefreshShownValue();
}

// The list hangs under the root canvas, not under this object, so it has to be closed explicitly.
void Dropdown::OnHide() {
  Selectable::OnHide();
  Hide();
}

void Dropdown::SetValueWithoutNotify(int index) {
  // With 3 options, 7 becomes 2 and -1 becomes 0. The empty case is separate because std::clamp
  // needs an upper bound no lower than the lower one.
  value_ = options.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options.size()) - 1);
  RefreshShownValue();
}

void Dropdown::SetValue(int index) {
  const int before = value_;
  SetValueWithoutNotify(index);
  // The clamped value is compared: with 3 options and 2 chosen, SetValue(9) notifies nobody.
  if (value_ != before) onValueChanged.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& labels) {
  for (const std::string& l : labels) options.push_back({l, {}});
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  if (Text* t = captionText.Get()) {
    // `options` can be changed without adjusting `value_`, so the index is checked here and the
    // caption goes blank when it is out of range.
    t->text = (value_ >= 0 && value_ < static_cast<int>(options.size())) ? options[value_].text : std::string();
  }
}

void Dropdown::OnPointerClick(const PointerEvent&) {
  if (!IsInteractable()) return;
  if (isExpanded()) Hide();
  else Show();
}

void Dropdown::Hide() {
  Runtime& rt = runtime();
  if (GameObject* l = list_.Get()) rt.Destroy(*l);
  if (GameObject* b = blocker_.Get()) rt.Destroy(*b);
  list_.Reset();
  blocker_.Reset();
}

void Dropdown::Show() {
  if (isExpanded() || options.empty()) return;
  GameObject* root = RootCanvasObject(gameObject());
  RectTransform* self = gameObject().GetComponent<RectTransform>();
  if (!root || !self) return;
  Runtime& rt = runtime();
  const Rect at = self->CanvasRect();
  // The handlers capture this Ref, not `this`, so a click after the dropdown is gone does nothing.
  Ref<Dropdown> me(this);

  // A clear full-canvas press catcher under the list: a press outside the list closes it.
  GameObject& blocker = rt.CreateObject("Dropdown Blocker", root);
  blocker.AddComponent<RectTransform>().Stretch();
  blocker.AddComponent<Image>().color = Color::Clear();
  blocker.AddComponent<Button>().onClick.AddListener([me] {
    if (Dropdown* d = me.Get()) d->Hide();
  });
  blocker_ = blocker.ref();

  // At least one row shows, even if maxVisibleItems is 0. With 10 options, a maximum of 4 and rows
  // of 50, the height is 4 * 50 + 20 = 220.
  const int visible = std::clamp(maxVisibleItems, 1, static_cast<int>(options.size()));
  const float pad = 10;
  const float height = visible * itemHeight + 2 * pad;
  // y grows upward: with the bottom edge at 150 and a height of 220, the list would end at -70, so
  // it opens upward from the top edge instead.
  const bool below = at.y - height >= 0;  // open downward unless the canvas ends first
  GameObject& list = rt.CreateObject("Dropdown List", root);
  list.AddComponent<RectTransform>().Place({0, 0}, below ? at.min() : Vec2{at.x, at.yMax()}, {at.width, height},
                                           below ? Vec2{0, 1} : Vec2{0, 0});
  Image& bg = list.AddComponent<Image>();
  bg.sprite = listSprite;
  bg.type = ImageType::Sliced;
  list_ = list.ref();

  GameObject& view = rt.CreateObject("Viewport", &list);
  view.AddComponent<RectTransform>().Stretch(pad, pad, pad, pad);
  view.AddComponent<Image>().color = Color::Clear();
  view.AddComponent<RectMask>();
  GameObject& content = rt.CreateObject("Content", &view);
  RectTransform& contentRect = content.AddComponent<RectTransform>();
  contentRect.SetAnchors({0, 1}, {1, 1});
  contentRect.pivot = {0.5f, 1};
  // The height covers all the options, not just the visible ones; the zero width adds nothing to
  // the span of the stretched anchors.
  contentRect.sizeDelta = {0, options.size() * itemHeight};
  LayoutGroup& layout = content.AddComponent<LayoutGroup>();
  layout.stretchCross = true;
  layout.fitContent = true;
  ScrollRect& scroll = list.AddComponent<ScrollRect>();
  scroll.content = Ref<RectTransform>(&contentRect);
  scroll.viewport = Ref<RectTransform>(view.GetComponent<RectTransform>());
  scroll.movementType = MovementType::Clamped;

  for (size_t i = 0; i < options.size(); ++i) {
    GameObject& row = rt.CreateObject("Item " + std::to_string(i), &content);
    row.AddComponent<RectTransform>().sizeDelta = {0, itemHeight};
    Image& rowBg = row.AddComponent<Image>();
    rowBg.color = static_cast<int>(i) == value_ ? selectedItemColor : itemColor;
    const int index = static_cast<int>(i);
    row.AddComponent<Button>().onClick.AddListener([me, index] {
      if (Dropdown* d = me.Get()) {
        // Closed before the value is set, so onValueChanged listeners run after the list has been
        // dismissed.
        d->Hide();
        d->SetValue(index);
      }
    });
    GameObject& label = rt.CreateObject("Label", &row);
    label.AddComponent<RectTransform>().Stretch(16, 0, 16, 0);
    Text& t = label.AddComponent<Text>();
    t.text = options[i].text;
    t.fontSize = itemFontSize;
    t.color = itemTextColor;
    t.alignment = TextAnchor::MiddleLeft;
    t.wrap = false;
    // Keeps the label from taking the press meant for the row's button.
    t.raycastTarget = false;
  }
  // The rows are laid out before the scroll position is set, since that position is relative to
  // the content's size.
  layout.Rebuild();
  // Start with the chosen option in view.
  if (static_cast<int>(options.size()) > visible) {
    const float hidden = static_cast<float>(options.size() - visible);
    // With 10 options and 4 visible, 6 are hidden: value 0 gives 1, value 3 gives 0.5, and 6 or
    // more gives 0. The condition above keeps the divisor from being zero.
    scroll.SetVerticalNormalizedPosition(1 - std::clamp(static_cast<float>(value_) / hidden, 0.0f, 1.0f));
  }
}

}  // namespace engine
