#pragma once
// A small message pop-up with one OK button, created under the scene's "Canvas" and destroyed when
// closed: the video wrapper's `noInternet` and `noVideo` pop-ups. A pop-up of the same message that is
// already open is not opened twice.
#include <string>

#include "engine/core/Component.h"

namespace idlefort {

class MessagePopup : public engine::Cloneable<MessagePopup> {
public:
  std::string messageKey;  // the translation key shown

  void Close();

  // Opens the pop-up showing `messageKey`; null when the scene has no "Canvas".
  static MessagePopup* Show(const std::string& messageKey);
  // The open pop-up showing `messageKey`, or null.
  static MessagePopup* Find(const std::string& messageKey);

  static constexpr const char* kNoInternet = "PopupNoInternet";
  static constexpr const char* kNoVideo = "PopupNoVideo";
};

}  // namespace idlefort
