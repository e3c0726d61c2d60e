// Handles to running animations. The functions of Tweens.h start them.
//
// A tween plays from the next frame on, so it can be set up or put into a sequence right after it is made.
// It ends with its target, without callbacks. Awaiting it ends when it completes or is killed.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/base/Task.h"
#include "platform/engine/tween/Ease.h"

namespace Ostrel {

class TweenState;

enum class Loop { Restart, Yoyo };
inline constexpr int kForever = -1;

/// A default one has ended, and every operation on it does nothing.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> state) : _state(std::move(state)) {}

  /// The default is out-quad, and linear for a sequence.
  Tween SetEase(Ease ease, float overshoot = kDefaultOvershoot) const;
  Tween SetEase(std::function<float(float)> curve) const;
  Tween SetDelay(float seconds) const;
  /// While only endless tweens run, the game counts as waiting for the player.
  Tween SetLoops(int count, Loop kind = Loop::Restart) const;
  Tween SetTimeScale(float scale) const;
  /// Mere decoration: the game counts as waiting for the player while it plays.
  Tween SetIdle() const;

  Tween OnStart(std::function<void()> callback) const;
  Tween OnUpdate(std::function<void()> callback) const;
  Tween OnComplete(std::function<void()> callback) const;
  /// Runs at any end, after `OnComplete` if it completed.
  Tween OnKill(std::function<void()> callback) const;

  bool IsPlaying() const;
  /// With the delay and all loops.
  float Duration() const;
  /// Stops where it is.
  void Kill() const;
  /// Jumps to the end, with the callbacks on the way.
  void Complete() const;

  operator Task<>() const;
  auto operator co_await() const { return Task<>::Awaiter(*this); }

 protected:
  friend class Sequence;
  std::shared_ptr<TweenState> _state;
};

/// Tweens and callbacks on one timeline. Where two tweens write one value, the later one wins.
class Sequence : public Tween {
 public:
  Sequence() = default;
  /// Ends with `owner`, so its callbacks may capture whatever lives as long as that.
  explicit Sequence(const Object& owner);

  /// After everything so far.
  Sequence Append(const Tween& tween) const;
  /// Together with what was appended last.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float atSeconds, const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(std::function<void()> callback) const;
  Sequence InsertCallback(float atSeconds, std::function<void()> callback) const;
};

}  // namespace Ostrel
