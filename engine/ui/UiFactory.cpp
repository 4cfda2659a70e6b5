/*
 * Builds ready-made widgets as small object trees. CreateElement supplies each node with a
 * RectTransform, the Add helpers put graphics on it, and the Create functions size the parts, add
 * the behaviour component and point its references at them. Setting the initial value comes last,
 * since it needs the limits and references in place, and it uses the variants that send no event.
 * The returned object is the widget's root, for the caller to position and to fetch components
 * from.
 */
#include "engine/ui/UiFactory.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTrail.h"
#include "engine/ui/UiTrailGraphic.h"

namespace engine::ui {
namespace {
constexpr Color kInk = Color::Hex(0x2b2140);
}  // namespace

GameObject& CreateCanvas(Runtime& rt, std::string_view name, int sortingOrder) {
  GameObject& o = rt.CreateObject(name);
  o.AddComponent<Canvas>().sortingOrder = sortingOrder;
  o.AddComponent<RectTransform>().Stretch();
  return o;
}

GameObject& CreateElement(GameObject& parent, std::string_view name) {
  GameObject& o = parent.runtime().CreateObject(name, &parent);
  o.AddComponent<RectTransform>();
  return o;
}

// Reuses the element's RectTransform and adds one only if it is missing, so it can be called
// repeatedly on the same element.
RectTransform& RectOf(GameObject& element) {
  if (RectTransform* rt = element.GetComponent<RectTransform>()) return *rt;
  return element.AddComponent<RectTransform>();
}

Image& AddImage(GameObject& element, std::string_view sprite, ImageType type) {
  Image& i = element.AddComponent<Image>();
  i.sprite = std::string(sprite);
  i.type = type;
  return i;
}

Text& AddText(GameObject& element, std::string_view text, float fontSize, Color color, TextAnchor alignment) {
  Text& t = element.AddComponent<Text>();
  t.text = std::string(text);
  t.fontSize = fontSize;
  t.color = color;
  t.alignment = alignment;
  return t;
}

UiTrail& AddTrail(GameObject& element, Color color, float width, float seconds) {
  // Called for its side effect: an element made elsewhere gets a RectTransform before the trail
  // components are added.
  RectOf(element);
  UiTrail& trail = element.AddComponent<UiTrail>();
  trail.startColor = color;
  // The end keeps the colour and drops only the alpha, so the tail fades out without shifting in
  // hue.
  trail.endColor = {color.r, color.g, color.b, 0};
  trail.startWidth = width;
  trail.time = seconds;
  element.AddComponent<UiTrailGraphic>();
  return trail;
}

GameObject& CreateButton(GameObject& parent, std::string_view name, std::string_view label, std::string_view sprite,
                         float fontSize) {
  GameObject& b = CreateElement(parent, name);
  RectOf(b).sizeDelta = {240, 84};
  AddImage(b, sprite, ImageType::Sliced);
  b.AddComponent<Button>();
  GameObject& l = CreateElement(b, "Label");
  RectOf(l).Stretch(12, 10, 12, 6);
  Text& t = AddText(l, label, fontSize);
  t.bold = true;
  // The label covers most of the button; not being a raycast target, it leaves presses to the
  // button's image.
  t.raycastTarget = false;
  return b;
}

GameObject& CreateSlider(GameObject& parent, std::string_view name, float min, float max, float value) {
  GameObject& s = CreateElement(parent, name);
  RectOf(s).sizeDelta = {400, 40};
  AddImage(s, "ui/Bar_Back", ImageType::Sliced).border = Insets(14);
  GameObject& area = CreateElement(s, "Fill Area");
  // The fill and the handle get an area each, because their anchors are fractions of the parent:
  // the insets keep both inside the bar at the two ends of the range.
  RectOf(area).Stretch(6, 6, 6, 6);
  GameObject& fill = CreateElement(area, "Fill");
  RectOf(fill).Stretch();
  Image& fi = AddImage(fill, "ui/Bar_Fill_Health", ImageType::Sliced);
  fi.border = Insets(10);
  fi.raycastTarget = false;
  GameObject& handleArea = CreateElement(s, "Handle Slide Area");
  RectOf(handleArea).Stretch(12, 0, 12, 0);
  GameObject& handle = CreateElement(handleArea, "Handle");
  // The slider sets the handle's anchors to one point along the bar and to the full span across
  // it, so 36 is an absolute width while 16 is added to the area's height.
  RectOf(handle).sizeDelta = {36, 16};  // width; height follows the area (+16)
  AddImage(handle, "ui/Button_Yellow", ImageType::Sliced).border = Insets(12);
  Slider& slider = s.AddComponent<Slider>();
  // The limits go in before the value. With the default range of 0 to 1, an initial 50 meant for 0
  // to 100 would be clamped to 1.
  slider.minValue = min;
  slider.maxValue = max;
  slider.fillRect = Ref<RectTransform>(&RectOf(fill));
  slider.handleRect = Ref<RectTransform>(&RectOf(handle));
  // Named explicitly, since the default would be the graphic on the slider's own object, and the
  // bar's background would then show the pressed tint instead of the handle.
  slider.targetGraphic = Ref<Graphic>(handle.GetComponent<Image>());
  slider.SetValueWithoutNotify(value);
  return s;
}

GameObject& CreateToggle(GameObject& parent, std::string_view name, std::string_view label, bool on) {
  GameObject& t = CreateElement(parent, name);
  RectOf(t).sizeDelta = {300, 56};
  AddImage(t, "").color = Color::Clear();  // the whole row takes the press
  GameObject& box = CreateElement(t, "Background");
  RectOf(box).Place({0, 0.5f}, {28, 0}, {52, 52});
  AddImage(box, "ui/Panel", ImageType::Sliced).pixelsPerUnitMultiplier = 0.5f;
  GameObject& check = CreateElement(box, "Checkmark");
  RectOf(check).Stretch(10, 10, 10, 10);
  Image& ci = AddImage(check, "ui/Button_Green", ImageType::Sliced);
  ci.pixelsPerUnitMultiplier = 0.4f;
  ci.raycastTarget = false;
  GameObject& l = CreateElement(t, "Label");
  // The left inset of 68 keeps the text clear of the box.
  RectOf(l).Stretch(68, 0, 0, 0);
  AddText(l, label, 28, Color::White(), TextAnchor::MiddleLeft).raycastTarget = false;
  Toggle& toggle = t.AddComponent<Toggle>();
  toggle.graphic = Ref<Graphic>(&ci);
  // The row's own image is fully transparent, so a tint on it would show nothing; the box shows
  // the pressed and disabled states instead.
  toggle.targetGraphic = Ref<Graphic>(box.GetComponent<Image>());
  // Runs after the check graphic is assigned, because this call is what shows or hides it to match
  // the initial state.
  toggle.SetIsOnWithoutNotify(on);
  return t;
}

GameObject& CreateDropdown(GameObject& parent, std::string_view name, const std::vector<std::string>& options, int value) {
  GameObject& d = CreateElement(parent, name);
  RectOf(d).sizeDelta = {320, 64};
  AddImage(d, "ui/Panel", ImageType::Sliced);
  GameObject& caption = CreateElement(d, "Label");
  // The wider inset of 56 on the right reserves room for the arrow, so a long caption has its own
  // rectangle.
  RectOf(caption).Stretch(20, 4, 56, 4);
  Text& t = AddText(caption, "", 28, kInk, TextAnchor::MiddleLeft);
  t.wrap = false;
  t.raycastTarget = false;
  GameObject& arrow = CreateElement(d, "Arrow");
  RectOf(arrow).Place({1, 0.5f}, {-30, 0}, {36, 36});
  Image& ai = AddImage(arrow, "ui/Icon_Speed");
  ai.raycastTarget = false;
  arrow.transform().SetLocalEulerAngles({0, 0, -90});  // the chevrons point down
  Dropdown& dd = d.AddComponent<Dropdown>();
  dd.captionText = Ref<Text>(&t);
  // The options are added before the value is chosen, so that the index has entries to refer to.
  dd.AddOptions(options);
  dd.SetValueWithoutNotify(value);
  return d;
}

GameObject& CreateInputField(GameObject& parent, std::string_view name, std::string_view placeholder) {
  GameObject& f = CreateElement(parent, name);
  RectOf(f).sizeDelta = {360, 64};
  AddImage(f, "ui/Panel", ImageType::Sliced);
  GameObject& ph = CreateElement(f, "Placeholder");
  RectOf(ph).Stretch(20, 4, 20, 4);
  // The same ink as the typed text at 45 percent opacity, so the hint reads as paler.
  Text& pt = AddText(ph, placeholder, 28, Color{0.17f, 0.13f, 0.25f, 0.45f}, TextAnchor::MiddleLeft);
  pt.wrap = false;
  pt.raycastTarget = false;
  GameObject& tx = CreateElement(f, "Text");
  // The same insets as the placeholder, so typed text begins exactly where the hint stood.
  RectOf(tx).Stretch(20, 4, 20, 4);
  Text& tt = AddText(tx, "", 28, kInk, TextAnchor::MiddleLeft);
  tt.wrap = false;
  tt.raycastTarget = false;
  InputField& field = f.AddComponent<InputField>();
  // Both references are assigned before the text is set, so the field starts with its parts
  // connected.
  field.textComponent = Ref<Text>(&tt);
  field.placeholder = Ref<Graphic>(&pt);
  field.SetTextWithoutNotify("");
  return f;
}

GameObject& CreateScrollView(GameObject& parent, std::string_view name, float spacing) {
  GameObject& s = CreateElement(parent, name);
  RectOf(s).sizeDelta = {400, 300};
  AddImage(s, "ui/Panel_Dark", ImageType::Sliced);
  GameObject& view = CreateElement(s, "Viewport");
  RectOf(view).Stretch(12, 12, 12, 12);
  AddImage(view, "").color = Color::Clear();
  view.AddComponent<RectMask>();
  GameObject& content = CreateElement(view, "Content");
  RectTransform& cr = RectOf(content);
  // Anchored along the viewport's top edge with a top pivot, the content grows downwards as rows
  // are added, and a list shorter than the viewport rests at the top. A sizeDelta of 0 across the
  // anchors makes it as wide as the viewport.
  cr.SetAnchors({0, 1}, {1, 1});
  cr.pivot = {0.5f, 1};
  cr.sizeDelta = {0, 0};
  LayoutGroup& layout = content.AddComponent<LayoutGroup>();
  layout.spacing = spacing;
  layout.stretchCross = true;
  // The height starts at 0 and is left to the layout group, which fits the content to its rows;
  // the scroll range follows from that height.
  layout.fitContent = true;
  ScrollRect& scroll = s.AddComponent<ScrollRect>();
  scroll.content = Ref<RectTransform>(&cr);
  // The ScrollRect sits on the outer panel, which would be its default viewport. Naming the inner
  // element measures the list against the visible 376 by 276 instead of the full 400 by 300.
  scroll.viewport = Ref<RectTransform>(&RectOf(view));
  return s;
}

}  // namespace engine::ui
