/*
 * Queues pointer and key events as they arrive and turns them into per-frame state in Update. Push
 * lets through the events of one leading finger. UpdateTouch takes at most one of them per call,
 * so a Down and an Up that arrive together show as Began in one update and Ended in the next. Keys
 * are not spread out like this: their whole queue is emptied at once.
 */
#include "platform/engine/input/TouchInput.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/scene/Stage.h"

namespace Ostrel {

using Kind = PointerInput::Kind;

TouchInput& TouchInput::Current() { return Engine::Current().Input(); }

bool TouchInput::WasKeyPressed(std::string_view key) const {
  return std::ranges::count(_pressedKeys, key) > 0;
}

bool TouchInput::WasKeyReleased(std::string_view key) const {
  return std::ranges::count(_releasedKeys, key) > 0;
}

void TouchInput::Push(const PointerInput& input) {
  const bool lifts = input.kind == Kind::Up || input.kind == Kind::Cancel;
  // A second Down of the leading finger first queues a Cancel for the old touch. That also clears
  // `_leadingFinger`, so the new Down passes the next check.
  if (input.kind == Kind::Down && _leadingFinger && _leadingFinger->finger == input.finger) CancelTouch();
  if (_leadingFinger ? _leadingFinger->finger != input.finger : input.kind != Kind::Down) return;
  _leadingFinger = lifts ? std::nullopt : std::optional(input);
  // As one event is used per update, waiting moves collapse into the newest; a long row of them
  // would make the touch trail behind the finger.
  if (input.kind == Kind::Move && !_pending.empty() && _pending.back().kind == Kind::Move)
    _pending.pop_back();
  _pending.push_back(input);
}

void TouchInput::CancelTouch() {
  if (_leadingFinger) Push({Kind::Cancel, _leadingFinger->pixel, _leadingFinger->finger});
}

void TouchInput::Update() {
  UpdateTouch();
  UpdateKeys();
}

void TouchInput::UpdateTouch() {
  if (_touch && (_touch->phase == TouchPhase::Ended || _touch->phase == TouchPhase::Canceled)) _touch.reset();
  if (_touch) _touch = {TouchPhase::Stationary, _touch->position, _touch->start};
  if (_pending.empty()) return;

  const PointerInput input = _pending.front();
  _pending.pop_front();
  const Vec2 position = Stage::Current().PixelToWorld(input.pixel);
  if (input.kind == Kind::Down) {
    _touch = {TouchPhase::Began, position, position};
  } else if (_touch) {
    const TouchPhase phase = input.kind == Kind::Move ? TouchPhase::Moved
                             : input.kind == Kind::Up ? TouchPhase::Ended
                                                      : TouchPhase::Canceled;
    _touch = {phase, position, _touch->start, position - _touch->position};
  }
}

void TouchInput::UpdateKeys() {
  _pressedKeys.clear();
  _releasedKeys.clear();
  // The queue is emptied before the callbacks run, so input pushed by a listener waits for the
  // next update.
  for (const auto& input : std::exchange(_typed, {})) {
    if (const auto* key = std::get_if<KeyInput>(&input)) {
      (key->released ? _releasedKeys : _pressedKeys).push_back(key->key);
      if (!key->released) OnKey(key->key);
    } else {
      OnText(std::get<TextInput>(input).text);
    }
  }
}

}  // namespace Ostrel
