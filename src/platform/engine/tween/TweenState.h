// The timelines behind `Tween` and `Sequence`, and the player that advances them.
#pragma once

#include <vector>

#include "platform/engine/tween/Tween.h"

namespace Ostrel {

class TweenState : public std::enable_shared_from_this<TweenState> {
 public:
  TweenState(const Object& target, float seconds, Ease ease) : target(target), seconds(seconds), ease(ease) {}
  virtual ~TweenState() = default;

  float Duration() const { return delay + seconds * static_cast<float>(std::max(loops, 1)); }

  /// Shows the moment `elapsed` seconds after the tween's start, delay included. True at its end.
  bool Seek(float elapsed);
  void End();

  Handle<const Object> target;
  /// The length of one loop.
  float seconds;
  Ease ease;
  float overshoot = kDefaultOvershoot, delay = 0, timeScale = 1, played = 0;
  int loops = 1;
  Loop loopKind = Loop::Restart;
  bool nested = false, idle = false, stopped = false;
  uint64_t createdInFrame = 0;
  std::function<float(float)> curve;
  std::function<void()> onStart, onUpdate, onComplete, onKill;
  Signal<> ended;

 protected:
  /// Reads the start values, once.
  virtual void Begin() {}
  /// `progress` is eased, so it may leave the range from 0 to 1.
  virtual void Show(float progress) = 0;
  /// Goes back to the start without callbacks.
  virtual void Rewind() {}
  virtual void EndParts() {}

 private:
  friend class SequenceState;

  void ShowLoop(int loop, float progress);
  void Reset();

  bool _begun = false, _complete = false;
  int _loop = 0;
};

class SequenceState : public TweenState {
 public:
  explicit SequenceState(const Object& owner) : TweenState(owner, 0, Ease::Linear) {}

  /// Either a tween or a callback.
  void Insert(float at, std::shared_ptr<TweenState> tween, std::function<void()> callback = {});

  float lastAppendedAt = 0;

 private:
  struct Entry {
    float at;
    std::shared_ptr<TweenState> tween;
    std::function<void()> callback;
    bool passed = false;
  };

  void Show(float progress) override;
  void Rewind() override;
  void EndParts() override;

  std::vector<Entry> _entries;
  float _time = 0;
};

class TweenPlayer {
 public:
  static TweenPlayer& Current();

  void Play(std::shared_ptr<TweenState> tween);
  void Update(float seconds);
  /// The playing tweens that are not part of a sequence.
  std::vector<Tween> Where(const std::function<bool(const TweenState&)>& test) const;

  bool IsBusy() const;
  size_t Count() const { return _tweens.size(); }

 private:
  std::vector<std::shared_ptr<TweenState>> _tweens;
};

}  // namespace Ostrel
