#pragma once
// A one-field text editor: pressing it takes the keyboard focus, typed UTF-8 text is appended (within
// the character limit and the content type), Backspace removes the last character, Enter or a press
// elsewhere ends the edit.
//
// The text component shows the typed text followed by one zero-width space (U+200B), so an empty
// field's text component reads exactly "\u200B" — the screens tell an empty field by that. text()
// is the typed text alone. The placeholder graphic shows while nothing is typed.
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

enum class InputContentType { Standard, IntegerNumber, DecimalNumber };

class InputField : public Cloneable<InputField, Selectable>, public TextReceiver {
public:
  static constexpr std::string_view kZeroWidthSpace = "\u200B";

  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  int characterLimit = 0;  // code points; 0: none
  InputContentType contentType = InputContentType::Standard;
  UiEvent<const std::string&> onValueChanged;
  UiEvent<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  void SetText(std::string_view t);  // filtered and limited like typing; reports a change
  void SetTextWithoutNotify(std::string_view t);
  // What the text component shows: the text and the trailing zero-width space.
  std::string DisplayedText() const { return text_ + std::string(kZeroWidthSpace); }

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  void OnCloned(const CloneMap& map) override;
  void OnShow() override;
  void OnHide() override;
  void OnPointerClick(const PointerEvent&) override;
  void OnTextInput(const char* utf8) override;
  void OnBackspace() override;
  void OnSubmit() override;
  void OnFocusLost() override;

private:
  std::string Filter(std::string_view typed, bool appending) const;
  void Refresh();
  std::string text_;
  bool focused_ = false;
};

}  // namespace engine
