// Waiting for the disk without holding up a frame.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "platform/base/Runtime.h"

namespace Ostrel {

/// What the failure of a work off the frame comes to.
enum class OffFrameFailure {
  /// The task fails with it.
  FailsTheTask,
  /// It leaves the frame that takes the work over, before anything sent after the work is handed over: for
  /// work that the run cannot go on without, whose failure ends the run as one at its start would.
  EndsTheRun,
};

/// Runs `work` on the running game's disk worker, after what was sent before it, and ends on the main thread
/// with its result or its failure at the start of a later frame. `work` must touch nothing that the main
/// thread uses meanwhile.
template <class T>
Task<T> OffFrame(std::function<T()> work, OffFrameFailure failure = OffFrameFailure::FailsTheTask) {
  struct Outcome {
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> value;
    std::exception_ptr failure;
  };
  const auto outcome = std::make_shared<Outcome>();
  const Signal<T> answer;
  Runtime::Current().Tasks().Disk().Post(
      [work = std::move(work), outcome] {
        try {
          if constexpr (std::is_void_v<T>) {
            work();
            outcome->value.emplace(true);
          } else {
            outcome->value.emplace(work());
          }
        } catch (...) {
          outcome->failure = std::current_exception();
        }
      },
      [answer, outcome, failure] {
        if (outcome->failure && failure == OffFrameFailure::EndsTheRun)
          std::rethrow_exception(outcome->failure);
        if (outcome->failure) {
          answer.Fail(outcome->failure);
        } else if constexpr (std::is_void_v<T>) {
          answer.Set();
        } else {
          answer.Set(std::move(*outcome->value));
        }
      });
  return answer.Wait();
}

}  // namespace Ostrel
