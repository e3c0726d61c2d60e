// The finger and the keys, as game code polls them. The mouse is a finger; further fingers are ignored.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/base/Event.h"
#include "platform/engine/graphics/Display.h"

namespace Ostrel {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// Positions are in world space.
struct Touch {
  TouchPhase phase;
  Vec2 position;
  Vec2 start;
  /// Since the last frame.
  Vec2 delta{0};
};

class TouchInput {
 public:
  static TouchInput& Current();

  /// This frame's touch. A tap within one frame still begins in one and ends in the next.
  const std::optional<Touch>& GetTouch() const { return _touch; }
  /// 1 while a finger is down, else 0: multi-touch is off, so further fingers are not counted.
  int TouchCount() const { return _touch ? 1 : 0; }

  /// Whether the key went down in this frame; `KeyInput` has the names.
  bool WasKeyPressed(std::string_view key) const;
  bool WasKeyReleased(std::string_view key) const;
  Event<const std::string&> OnKey;
  Event<const std::string&> OnText;

  void Push(const PointerInput& input);
  void Push(const KeyInput& input) { _typed.emplace_back(input); }
  void Push(const TextInput& input) { _typed.emplace_back(input); }
  /// Takes the finger off without a tap or a drop.
  void CancelTouch();
  bool HasPendingInput() const { return !_pending.empty() || !_typed.empty(); }
  void Update();

 private:
  void UpdateTouch();
  void UpdateKeys();

  std::deque<PointerInput> _pending;
  std::vector<std::variant<KeyInput, TextInput>> _typed;
  std::optional<PointerInput> _leadingFinger;
  std::optional<Touch> _touch;
  std::vector<std::string> _pressedKeys, _releasedKeys;
};

}  // namespace Ostrel
