/*
 * Builds the ways to wait from the scheduler's timers and polls and from signals. A delay is a
 * timer that `Guard` races against the token through `WhenAny`. Delays and `WaitUntil` need a
 * running `Runtime`.
 */
#include "platform/base/Task.h"

#include "platform/base/Runtime.h"

namespace Ostrel {

Task<> CancellationToken::Guard(Task<> task) const {
  if (!_cancelled) return task;
  // The lambda captures nothing: parameters are kept in the coroutine's frame, while captures
  // would go with the lambda object after the first suspension.
  return [](Task<> guarded, Signal<> cancelled) -> Task<> {
    // Cancellation stands first, so it wins when both have already ended.
    if (co_await WhenAny({cancelled.Wait(), guarded}) == 0) throw OperationCancelled();
    guarded.Result();
  }(std::move(task), *_cancelled);
}

Task<> NextFrame() { return Delay(0); }

Task<> Delay(float seconds, CancellationToken token) {
  // The timer gets the token too, so that a cancelled delay stops counting as busy.
  return token.Guard(Runtime::Current().Tasks().After(seconds, Scheduler::Wait::Busy, token));
}

Task<> DelayMs(int milliseconds, CancellationToken token) {
  return Delay(static_cast<float>(milliseconds) / 1000, std::move(token));
}

Task<> IdleDelay(float seconds, CancellationToken token) {
  return token.Guard(Runtime::Current().Tasks().After(seconds, Scheduler::Wait::Idle, token));
}

Task<> WaitUntil(std::function<bool()> condition) {
  return Runtime::Current().Tasks().When(std::move(condition));
}

Task<> WhenAll(std::vector<Task<>> tasks) {
  // The first in the order of the list, not of time. Later tasks are still awaited after a
  // failure.
  std::exception_ptr firstFailure;
  for (const auto& task : tasks) {
    try {
      co_await task;
    } catch (...) {
      if (!firstFailure) firstFailure = std::current_exception();
    }
  }
  if (firstFailure) std::rethrow_exception(firstFailure);
}

Task<size_t> WhenAny(std::vector<Task<>> tasks) {
  if (tasks.empty()) throw ArgumentError("There is no task to wait for.");
  const Signal<size_t> first;
  for (size_t i = 0; i < tasks.size() && !first.IsSet(); ++i) {
    if (tasks[i].IsDone()) {
      first.Set(i);
    } else {
      // Tasks that end later call `Set` again, which changes nothing.
      tasks[i].SharedState()->Then([first, i] { first.Set(i); });
    }
  }
  return first.Wait();
}

Task<std::exception_ptr> ErrorOf(Task<> task) {
  try {
    co_await task;
  } catch (const std::exception&) {
    co_return std::current_exception();
  }
  co_return nullptr;
}

}  // namespace Ostrel
