/*
 * Suspends coroutines, resumes them and passes on their outcome. An await leaves a continuation
 * with the awaited state and a ticket with the coroutine, and the continuation resumes the
 * coroutine only while that ticket lives. The scheduler can therefore cancel or drop a coroutine
 * by resetting its ticket, without searching for the continuation.
 */
#include "platform/base/TaskState.h"

#include <utility>

#include "platform/base/Log.h"
#include "platform/base/Runtime.h"

namespace Ostrel::Detail {

TaskState<void>::~TaskState() {
  // Decided only when the last holder lets go, since until then somebody may still ask for the
  // result.
  if (_failure && !_observed && !Is<OperationCancelled>(_failure)) {
    EngineLog().Error("Unhandled error in a task: {0}", Describe(_failure));
  }
}

void TaskState<void>::Finish(std::exception_ptr failure) {
  _done = true;
  _failure = std::move(failure);
  // The state is already done here, so a continuation added meanwhile runs at once instead of
  // joining the list.
  for (const auto& continuation : std::exchange(_continuations, {})) continuation();
}

void TaskState<void>::RethrowFailure() {
  if (!_done) throw InvalidOperationError("The task has not finished.");
  _observed = true;
  if (_failure) std::rethrow_exception(_failure);
}

void TaskState<void>::Then(std::function<void()> continuation) {
  if (_done) return continuation();
  _continuations.push_back(std::move(continuation));
}

Coroutine::~Coroutine() {
  if (_scheduler) _scheduler->Forget(*this);
}

void Coroutine::Begin(std::coroutine_handle<> handle) {
  _handle = handle;
  if (Runtime::Exists()) Runtime::Current().Tasks().Track(*this);
}

void Coroutine::FinalAwaiter::await_suspend(std::coroutine_handle<> handle) noexcept {
  // Moved to locals because `destroy` frees the frame, and this awaiter with it. The owner is held
  // until the waiters have run.
  const auto finished = std::move(state);
  const auto owner = std::move(coroutine->_owner);
  auto failure = std::move(coroutine->_failure);
  handle.destroy();
  finished->Finish(std::move(failure));
}

bool Awaiter::Suspend(Coroutine& coroutine) {
  _coroutine = &coroutine;
  // False lets the coroutine go straight on to `await_resume`, which throws if the owner is
  // abandoned.
  if (!_state || _state->IsDone() || coroutine.IsAbandoned()) return false;
  coroutine._ticket = std::make_shared<Coroutine*>(&coroutine);
  _state->Then([ticket = std::weak_ptr(coroutine._ticket)] {
    if (ticket.expired()) return;
    Coroutine* waiter = *ticket.lock();
    // Reset before resuming, because the coroutine may take a new ticket or be destroyed during
    // the call.
    waiter->_ticket.reset();
    waiter->_handle.resume();
  });
  return true;
}

void Awaiter::ThrowIfCancelled() const {
  // Clearing the flag makes one cancellation end one wait; an abandoned owner ends each further
  // one.
  if (std::exchange(_coroutine->_waitCancelled, false) || _coroutine->IsAbandoned()) {
    throw OperationCancelled();
  }
}

}  // namespace Ostrel::Detail
