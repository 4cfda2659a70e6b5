#pragma once
// The input layer's per-runtime state (kept in Runtime::Service). Internal to engine/input.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace engine {

struct InputEvent {
  enum class Kind { Pointer, Key, Text } kind = Kind::Pointer;
  PointerAction action = PointerAction::Down;
  Vec2 position;
  InputKey key = InputKey::Back;
  std::string text;
};

struct InputState {
  std::vector<InputEvent> queue;
  // Pointer.
  bool held = false;
  Vec2 position, pressPosition;
  uint64_t downFrame = 0, upFrame = 0, backFrame = 0;  // frame numbers (frame 0 never runs)
  bool overUi = false;
  bool dragging = false;
  bool eligibleForClick = false;
  Ref<GameObject> press, drag;
  std::function<GameObject*(Vec2)> picker;
  // Focus.
  Ref<GameObject> focusObject;
  Behaviour* focusBehaviour = nullptr;
  TextReceiver* focusReceiver = nullptr;
};

}  // namespace engine
