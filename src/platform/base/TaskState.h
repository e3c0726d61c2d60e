// The machinery behind `Task<T>`: the shared result, the promise and the awaiter.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/Object.h"

namespace Ostrel {
class Scheduler;
}

namespace Ostrel::Detail {

template <class T>
concept HasTaskOwner = requires(const T& self) { self.TaskOwner(); };

template <class T>
class TaskState;

/// The outcome of a task, and who waits for it.
template <>
class TaskState<void> {
 public:
  ~TaskState();

  bool IsDone() const { return _done; }
  void Finish(std::exception_ptr failure);
  void RethrowFailure();

  /// Calls `continuation` when the task ends, or now if it has.
  void Then(std::function<void()> continuation);

 private:
  bool _done = false;
  bool _observed = false;
  std::exception_ptr _failure;
  std::vector<std::function<void()>> _continuations;
};

template <class T>
class TaskState : public TaskState<void> {
 public:
  std::optional<T> value;
};

/// A running coroutine. The scheduler knows all of them, to cancel their waits or to drop them at the end.
class Coroutine {
 public:
  Coroutine() = default;
  Coroutine(const Coroutine&) = delete;
  ~Coroutine();

  std::suspend_never initial_suspend() noexcept { return {}; }
  void unhandled_exception() { _failure = std::current_exception(); }

 protected:
  void SetOwner(const Object& owner) { _owner = owner.weak_from_this().lock(); }
  void Begin(std::coroutine_handle<> handle);

  /// Frees the coroutine first and tells its waiters afterwards.
  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) noexcept;
    void await_resume() noexcept {}
    Coroutine* coroutine;
    std::shared_ptr<TaskState<void>> state;
  };

 private:
  friend class Awaiter;
  friend class Ostrel::Scheduler;

  bool IsAbandoned() const { return _owner && _owner->IsAbandoned(); }

  std::coroutine_handle<> _handle;
  std::shared_ptr<const Object> _owner;
  std::exception_ptr _failure;
  /// Exists while suspended; a continuation resumes the coroutine only while its own ticket is valid.
  std::shared_ptr<Coroutine*> _ticket;
  Scheduler* _scheduler = nullptr;
  uint64_t _id = 0;
  bool _waitCancelled = false;
};

template <class T>
struct PromiseWithState : Coroutine {
  FinalAwaiter final_suspend() noexcept { return {this, state}; }
  std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
};

template <class T>
struct Promise : PromiseWithState<T> {
  void return_value(T value) { this->state->value.emplace(std::move(value)); }
};

template <>
struct Promise<void> : PromiseWithState<void> {
  void return_void() {}
};

class Awaiter {
 public:
  explicit Awaiter(TaskState<void>* state) : _state(state) {}

  bool await_ready() const { return false; }
  template <class P>
  bool await_suspend(std::coroutine_handle<P> handle) {
    return Suspend(handle.promise());
  }

 protected:
  void ThrowIfCancelled() const;

 private:
  bool Suspend(Coroutine& coroutine);

  TaskState<void>* _state;
  Coroutine* _coroutine = nullptr;
};

}  // namespace Ostrel::Detail
