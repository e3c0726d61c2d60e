/*
 * Sets up and steers animations through a shared state, so copies of a handle act on the same
 * tween. The setters write into that state and return another handle to it for chaining. A
 * `Sequence` registers with the player as soon as it is made and is filled afterwards. Set a
 * tween's delay and loops before adding it, because its duration is read at that moment.
 */
#include "platform/engine/tween/Tween.h"

#include "platform/engine/tween/TweenState.h"

namespace Ostrel {

namespace {
template <class Field, class Value>
Tween With(const std::shared_ptr<TweenState>& state, Field TweenState::* field, Value value) {
  if (state) (*state).*field = std::move(value);
  return Tween(state);
}

SequenceState& TimelineOf(const std::shared_ptr<TweenState>& state) {
  if (!state) throw InvalidOperationError("The sequence was not started with an owner.");
  // The cast holds because a `Sequence` gets a state only from its own constructor, which makes a
  // `SequenceState`.
  return static_cast<SequenceState&>(*state);
}
}  // namespace

Tween Tween::SetEase(Ease ease, float overshoot) const {
  With(_state, &TweenState::overshoot, overshoot);
  return With(_state, &TweenState::ease, ease);
}

Tween Tween::SetLoops(int count, Loop kind) const {
  With(_state, &TweenState::loopKind, kind);
  return With(_state, &TweenState::loops, count);
}

Tween Tween::SetEase(std::function<float(float)> curve) const {
  // `ShowLoop` uses the curve instead of `ease` wherever one is set.
  return With(_state, &TweenState::curve, curve);
}
Tween Tween::SetDelay(float seconds) const { return With(_state, &TweenState::delay, seconds); }
Tween Tween::SetTimeScale(float scale) const { return With(_state, &TweenState::timeScale, scale); }
Tween Tween::SetIdle() const { return With(_state, &TweenState::idle, true); }
Tween Tween::OnStart(std::function<void()> call) const { return With(_state, &TweenState::onStart, call); }
Tween Tween::OnUpdate(std::function<void()> call) const { return With(_state, &TweenState::onUpdate, call); }
Tween Tween::OnComplete(std::function<void()> call) const {
  return With(_state, &TweenState::onComplete, call);
}
Tween Tween::OnKill(std::function<void()> call) const { return With(_state, &TweenState::onKill, call); }

bool Tween::IsPlaying() const { return _state && !_state->stopped && _state->target; }

float Tween::Duration() const { return _state ? _state->Duration() : 0; }

void Tween::Kill() const {
  if (_state) _state->End();
}

void Tween::Complete() const {
  // This copy keeps the state alive if a callback drops the handle.
  const auto state = _state;
  if (!state) return;
  // An endless tween has no last moment to jump to, so it just ends, without `onComplete`.
  if (state->loops != kForever) state->Seek(state->Duration());
  state->End();
}

Tween::operator Task<>() const { return _state ? _state->ended.Wait() : Task<>(); }

Sequence::Sequence(const Object& owner) : Tween(std::make_shared<SequenceState>(owner)) {
  TweenPlayer::Current().Play(_state);
}

Sequence Sequence::Append(const Tween& tween) const {
  SequenceState& timeline = TimelineOf(_state);
  // The start is stored before `Insert` lengthens the timeline. Append 1 s and then 0.5 s: the
  // second starts at 1, the end moves to 1.5, and a `Join` now starts at 1 too.
  return Insert(timeline.lastAppendedAt = timeline.seconds, tween);
}

Sequence Sequence::Join(const Tween& tween) const { return Insert(TimelineOf(_state).lastAppendedAt, tween); }

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
  TimelineOf(_state).Insert(atSeconds, tween._state);
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  SequenceState& timeline = TimelineOf(_state);
  // A `Join` after this starts together with the interval, not behind it.
  timeline.lastAppendedAt = timeline.seconds;
  timeline.seconds += seconds;
  return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
  SequenceState& timeline = TimelineOf(_state);
  // A callback takes no time, so the next `Append` gets the same start and runs after it.
  return InsertCallback(timeline.lastAppendedAt = timeline.seconds, std::move(callback));
}

Sequence Sequence::InsertCallback(float atSeconds, std::function<void()> callback) const {
  TimelineOf(_state).Insert(atSeconds, nullptr, std::move(callback));
  return *this;
}

}  // namespace Ostrel
