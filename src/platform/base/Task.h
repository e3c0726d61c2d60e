// `Task<T>`, the coroutine type of every flow, and the ways to wait.
//
// A task starts at once and runs to its first real wait. It can be stored, copied and awaited by several
// callers. When it fails and nobody awaits it, the failure is logged.
#pragma once

#include <coroutine>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/base/TaskState.h"

namespace Ostrel {

template <class T = void>
class [[nodiscard]] Task {
 public:
  using State = Detail::TaskState<T>;

  struct promise_type : Detail::Promise<T> {
    promise_type() = default;
    template <Detail::HasTaskOwner Self, class... Args>
    promise_type(const Self& self, const Args&...) {
      this->SetOwner(self.TaskOwner());
    }
    Task get_return_object() {
      this->Begin(std::coroutine_handle<promise_type>::from_promise(*this));
      return Task(this->state);
    }
  };

  /// A task that has already finished.
  Task()
    requires std::is_void_v<T>
  = default;
  explicit Task(std::shared_ptr<State> state) : _state(std::move(state)) {}

  /// Forgets the result, so that tasks of different types can wait together.
  template <class U>
    requires(std::is_void_v<T> && !std::is_void_v<U>)
  Task(const Task<U>& other) : _state(other.SharedState()) {}

  bool IsDone() const { return !_state || _state->IsDone(); }

  /// The result of a finished task; throws what it threw.
  T Result() const {
    if (_state) _state->RethrowFailure();
    if constexpr (!std::is_void_v<T>) return *_state->value;
  }

  /// Lets the task run on without anyone waiting for it.
  void Detach() const {}

  const std::shared_ptr<State>& SharedState() const { return _state; }

  struct Awaiter : Detail::Awaiter {
    explicit Awaiter(Task awaited) : Detail::Awaiter(awaited._state.get()), task(std::move(awaited)) {}
    T await_resume() const {
      ThrowIfCancelled();
      return task.Result();
    }
    Task task;
  };
  Awaiter operator co_await() const { return Awaiter(*this); }

 private:
  std::shared_ptr<State> _state;
};

/// A result that arrives once: the first `Set` or `Fail` counts and resumes the waiters at once. Copies
/// share it.
template <class T = void>
class Signal {
 public:
  template <class... Value>
  void Set(Value&&... value) const {
    const auto state = _state;
    if (state->IsDone()) return;
    if constexpr (!std::is_void_v<T>) state->value.emplace(std::forward<Value>(value)...);
    state->Finish(nullptr);
  }
  void Fail(std::exception_ptr error) const {
    const auto state = _state;
    if (!state->IsDone()) state->Finish(std::move(error));
  }

  bool IsSet() const { return _state->IsDone(); }
  Task<T> Wait() const { return Task<T>(_state); }
  auto operator co_await() const { return typename Task<T>::Awaiter(Wait()); }

 private:
  std::shared_ptr<Detail::TaskState<T>> _state = std::make_shared<Detail::TaskState<T>>();
};

/// Lets a wait be cancelled. A default token never is.
class CancellationToken {
 public:
  CancellationToken() = default;
  bool IsCancelled() const { return _cancelled && _cancelled->IsSet(); }
  void ThrowIfCancelled() const {
    if (IsCancelled()) throw OperationCancelled();
  }

  /// Follows `task`, but ends in `OperationCancelled` as soon as the token is cancelled.
  Task<> Guard(Task<> task) const;

 private:
  friend class CancellationSource;
  std::optional<Signal<>> _cancelled;
};

class CancellationSource {
 public:
  CancellationSource() { _token._cancelled.emplace(); }
  void Cancel() const { _token._cancelled->Set(); }
  bool IsCancelled() const { return _token.IsCancelled(); }
  CancellationToken Token() const { return _token; }

 private:
  CancellationToken _token;
};

template <class T>
Task<T> TaskFromResult(T value) {
  co_return value;
}

Task<> NextFrame();

/// Waits in game time, and always at least until the next frame.
Task<> Delay(float seconds, CancellationToken token = {});
Task<> DelayMs(int milliseconds, CancellationToken token = {});

/// A delay during which the game counts as waiting for the player: for countdowns, polls and idle loops.
Task<> IdleDelay(float seconds, CancellationToken token = {});

/// Tests `condition` now and then once a frame. The game counts as waiting for the player meanwhile.
Task<> WaitUntil(std::function<bool()> condition);

/// Ends when all have ended, with the first failure among them if there is one.
Task<> WhenAll(std::vector<Task<>> tasks);

/// Ends with the index of the first task to end.
Task<size_t> WhenAny(std::vector<Task<>> tasks);

/// Awaits `task` and gives its failure, or null: the way to handle an error when the handling has to wait,
/// which a `catch` block cannot. A cancellation still propagates.
Task<std::exception_ptr> ErrorOf(Task<> task);

}  // namespace Ostrel
