/*
 * Advances tweens by seeking them to an elapsed time. Each frame the player adds the scaled frame
 * time to a tween's clock and calls `Seek`, which picks the loop and shows its progress; a
 * sequence's `Show` in turn seeks its parts. `End` runs once per tween, whether it completed, was
 * killed, threw or lost its target. Callbacks may start or kill tweens at any point in this, hence
 * the repeated checks of `stopped`.
 */
#include "platform/engine/tween/TweenState.h"

#include <algorithm>

#include "platform/base/Runtime.h"
#include "platform/engine/Engine.h"

namespace Ostrel {

namespace {
/// Keeps a tween of a whole number of frames from slipping by one through rounding.
constexpr float kToleranceSeconds = 1e-4f;
}  // namespace

bool TweenState::Seek(float elapsed) {
  if (stopped || !target) return true;
  if (!_begun) {
    if (elapsed < delay - kToleranceSeconds) return false;
    _begun = true;
    if (onStart) onStart();
    Begin();
  }
  const float time = std::max(elapsed - delay, 0.f);
  // A length of zero completes at once, which also keeps the divisions by `seconds` below from
  // being reached.
  const bool complete = seconds <= 0 || (loops != kForever && elapsed >= Duration() - kToleranceSeconds);
  const int loop = complete ? std::max(loops, 1) - 1 : static_cast<int>(time / seconds);
  // A long frame can skip loops. Each is shown to its end first, so a sequence still runs the
  // callbacks left in it.
  for (; _loop < loop; ++_loop) {
    ShowLoop(_loop, 1);
    if (loopKind == Loop::Restart) Rewind();
  }
  _loop = loop;
  ShowLoop(loop, complete ? 1 : time / seconds - static_cast<float>(loop));
  if (stopped) return true;
  if (onUpdate) onUpdate();
  // `_complete` limits the call to once per arrival at the end; seeking back or `Reset` arms it
  // again.
  if (!std::exchange(_complete, complete) && complete && onComplete) onComplete();
  return complete;
}

void TweenState::ShowLoop(int loop, float progress) {
  // Mirrored before easing: 0.25 into the second loop shows 0.75. An even number of loops thus
  // ends at the start value.
  if (loopKind == Loop::Yoyo && loop % 2 == 1) progress = 1 - progress;
  if (!stopped) Show(curve ? curve(progress) : Evaluate(ease, progress, overshoot));
}

void TweenState::Reset() {
  if (!_begun || stopped || !target) return;
  Rewind();
  // `Rewind` has already reset a sequence's parts, and showing it at 0 would run the callbacks
  // placed there.
  if (!dynamic_cast<SequenceState*>(this)) ShowLoop(0, 0);
  _loop = 0;
  _complete = false;
}

void TweenState::End() {
  if (std::exchange(stopped, true)) return;
  // Holds the state while `onKill` may drop the last other reference.
  const auto self = shared_from_this();
  EndParts();
  try {
    if (onKill && target) onKill();
  } catch (const std::exception& failure) {
    EngineLog().Error("[Tween] {0}", failure.what());
  }
  ended.Set();
}

void SequenceState::Insert(float at, std::shared_ptr<TweenState> tween, std::function<void()> callback) {
  if (tween) tween->nested = true;
  // An endless tween counts with one loop here.
  seconds = std::max(seconds, at + (tween ? tween->Duration() : 0));
  // `upper_bound` keeps entries of equal time in the order of insertion, so the later one writes
  // last.
  _entries.insert(std::ranges::upper_bound(_entries, at, {}, &Entry::at),
                  {at, std::move(tween), std::move(callback)});
}

void SequenceState::Show(float progress) {
  const float time = progress * seconds;
  if (const float before = std::exchange(_time, time); time < before) {
    // Going back runs in reverse, so that of two tweens on one value the earlier has the last
    // word. Callbacks stay silent.
    for (auto entry = _entries.rbegin(); entry != _entries.rend(); ++entry) {
      const bool crossed = entry->tween && entry->at < before && time < entry->at + entry->tween->Duration();
      if (crossed) entry->passed = entry->tween->Seek(time - entry->at);
    }
    return;
  }
  // By index, with copies of the pointer and callback below, since a callback may insert entries
  // and move the vector's storage.
  for (size_t i = 0; i < _entries.size() && _entries[i].at <= time + kToleranceSeconds && !stopped; ++i) {
    if (_entries[i].passed) continue;
    if (const auto tween = _entries[i].tween) {
      const bool passed = tween->Seek(time - _entries[i].at);
      _entries[i].passed = passed;
    } else {
      _entries[i].passed = true;
      if (const auto callback = _entries[i].callback) callback();
    }
  }
}

void SequenceState::Rewind() {
  _time = 0;
  for (auto entry = _entries.rbegin(); entry != _entries.rend(); ++entry) {
    entry->passed = false;
    if (entry->tween) entry->tween->Reset();
  }
}

void SequenceState::EndParts() {
  for (size_t i = 0; i < _entries.size(); ++i) {
    const auto tween = _entries[i].tween;
    if (!tween) continue;
    // With the owner gone, what the callback captured may be gone too.
    if (!target) tween->onKill = nullptr;
    tween->End();
  }
}

TweenPlayer& TweenPlayer::Current() { return Engine::Current().Animations(); }

void TweenPlayer::Play(std::shared_ptr<TweenState> tween) {
  tween->createdInFrame = Runtime::Current().Tasks().Frame();
  _tweens.push_back(std::move(tween));
}

void TweenPlayer::Update(float seconds) {
  const uint64_t frame = Runtime::Current().Tasks().Frame();
  for (size_t i = 0; i < _tweens.size(); ++i) {
    TweenState& tween = *_tweens[i];
    // Tweens added by callbacks during this loop are reached by it as well, but wait for the next
    // frame.
    if (tween.nested || tween.createdInFrame == frame) continue;
    tween.played += seconds * tween.timeScale;
    try {
      if (!tween.Seek(tween.played)) continue;
    } catch (const std::exception& failure) {
      EngineLog().Error("[Tween] {0}", failure.what());
    }
    tween.End();
  }
  // Erased only after the loop, so the indices and the reference above stay valid. Nested tweens
  // live on in their sequence's entries.
  std::erase_if(_tweens, [](const auto& tween) { return tween->nested || tween->stopped; });
}

std::vector<Tween> TweenPlayer::Where(const std::function<bool(const TweenState&)>& test) const {
  std::vector<Tween> found;
  for (const auto& tween : _tweens) {
    if (!tween->nested && !tween->stopped && test(*tween)) found.emplace_back(tween);
  }
  return found;
}

bool TweenPlayer::IsBusy() const {
  return std::ranges::any_of(_tweens, [](const auto& tween) {
    return !tween->nested && !tween->stopped && !tween->idle && tween->loops != kForever;
  });
}

}  // namespace Ostrel
