#pragma once
// A drop-down choice: shows the chosen option's label (rich text allowed, as the rarity names) in its
// caption; a click opens a list of every option over the canvas (scrolling when there are more than
// maxVisibleItems), and choosing one closes it and reports the new index. A press outside the list
// closes it unchanged.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

struct DropdownOption {
  std::string text;
  std::string sprite;  // optional icon (not drawn in the caption)
};

class Dropdown : public Cloneable<Dropdown, Selectable> {
public:
  std::vector<DropdownOption> options;
  Ref<Text> captionText;
  UiEvent<int> onValueChanged;
  // The list's look.
  std::string listSprite = "ui/Panel";
  float itemHeight = 64;
  float itemFontSize = 28;
  Color itemTextColor = Color::Hex(0x2b2140);
  Color itemColor = Color::Clear();  // behind each option (an opaque colour hides what is under the list)
  Color selectedItemColor{1, 0.85f, 0.4f, 0.55f};
  int maxVisibleItems = 6;

  int value() const { return value_; }
  void SetValue(int index);  // clamped to the options; reports a change
  void SetValueWithoutNotify(int index);
  void AddOptions(const std::vector<std::string>& labels);
  void ClearOptions();
  void RefreshShownValue();

  void Show();
  void Hide();
  bool isExpanded() const { return list_.Get() != nullptr; }
  GameObject* listObject() const { return list_.Get(); }  // the open list (its rows are its buttons)

  void OnCloned(const CloneMap& map) override;
  void OnShow() override;
  void OnHide() override;
  void OnDestroyed() override { Hide(); }
  void OnPointerClick(const PointerEvent&) override;

private:
  int value_ = 0;
  Ref<GameObject> blocker_, list_;
};

}  // namespace engine
