/*
 * Edits one line of text while the field holds the keyboard focus. Typed text and text set by code
 * both pass through Filter and the character limit before reaching text_; Refresh then copies the
 * state to the text component and the placeholder. Listeners are called after Refresh, so they see
 * the display up to date.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Utf8.h"

namespace engine {

void InputField::OnCloned(const CloneMap& map) {
  Selectable::OnCloned(map);
  textComponent = map.Map(textComponent);
  placeholder = map.Map(placeholder);
}

void InputField::OnShow() {
  Selectable::OnShow();
  Refresh();
}

void InputField::OnHide() {
  Selectable::OnHide();
  DeactivateInputField();
}

// Numeric types drop unsuitable characters rather than refusing the whole input: "1.2.3" typed
// into an empty decimal field becomes "1.23", and a minus counts only as the very first character.
// With appending false the current text is ignored, as it is about to be replaced.
std::string InputField::Filter(std::string_view typed, bool appending) const {
  std::string out;
  bool hasPoint = appending && text_.find('.') != std::string::npos;
  const bool startsEmpty = !appending || text_.empty();
  for (char ch : typed) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c == '\n' || c == '\r' || c == '\t') continue;  // one line
    if (contentType == InputContentType::Standard) {
      out += ch;
      continue;
    }
    const bool first = startsEmpty && out.empty();
    if (c >= '0' && c <= '9') out += ch;
    else if (ch == '-' && first) out += ch;
    else if (ch == '.' && contentType == InputContentType::DecimalNumber && !hasPoint) {
      out += ch;
      hasPoint = true;
    }
  }
  return out;
}

void InputField::SetTextWithoutNotify(std::string_view t) {
  text_ = Filter(t, false);
  if (characterLimit > 0) text_ = std::string(utf8::Prefix(text_, static_cast<size_t>(characterLimit)));
  Refresh();
}

void InputField::SetText(std::string_view t) {
  const std::string before = text_;
  SetTextWithoutNotify(t);
  if (text_ != before) onValueChanged.Invoke(text_);
}

void InputField::Refresh() {
  if (Text* t = textComponent.Get()) {
    t->text = DisplayedText();
    t->caret = focused_;
  }
  if (Graphic* p = placeholder.Get()) p->enabled = text_.empty();
}

void InputField::ActivateInputField() {
  if (!IsInteractable() || !isActiveAndEnabled()) return;
  focused_ = true;
  Input::SetFocus(*this, *this);
  Refresh();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  focused_ = false;
  // focused_ is already false here, so a focus-lost call arriving during this step returns at the
  // guard and onEndEdit is not raised twice.
  Input::ClearFocus(this);
  Refresh();
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(const PointerEvent&) { ActivateInputField(); }

void InputField::OnTextInput(const char* typed) {
  if (!focused_) return;
  std::string add = Filter(typed, true);
  if (characterLimit > 0) {
    const size_t have = utf8::Length(text_);
    // The comparison comes first because the subtraction is unsigned and would wrap if the text
    // were already over the limit. With a limit of 5 and 3 present, 2 more fit.
    const size_t room = have >= static_cast<size_t>(characterLimit) ? 0 : characterLimit - have;
    add = std::string(utf8::Prefix(add, room));
  }
  if (add.empty()) return;
  text_ += add;
  Refresh();
  onValueChanged.Invoke(text_);
}

void InputField::OnBackspace() {
  if (!focused_ || text_.empty()) return;
  // A character may span several UTF-8 bytes, so dropping just the last byte could leave a broken
  // one.
  utf8::PopBack(text_);
  Refresh();
  onValueChanged.Invoke(text_);
}

void InputField::OnSubmit() { DeactivateInputField(); }

void InputField::OnFocusLost() { DeactivateInputField(); }

}  // namespace engine
