/*
 * Plays a step by listening to its events before showing it, then waiting on a latched result, so
 * that a tap during the appearance is not lost. Cancellation leaves the wait as an exception,
 * which passes over the hiding.
 */
#include "ui/tutorials/TutorialSteps.h"

namespace Tamsel {
namespace {

using RunResult = TutorialSteps::RunResult;

/// Remembers what the player did with a step from the moment it is made.
class Interaction {
 public:
  Interaction(ITutorialStep& step, CancellationToken token) : _token(std::move(token)) {
    _listeners += step.OnSkip.Subscribe([this] { Latch(RunResult::Skipped); });
    _listeners += step.OnComplete.Subscribe([this] { Latch(RunResult::Completed); });
  }

  Task<RunResult> WaitForInteract() {
    // A result latched while the step was appearing is returned without asking the token, so a
    // later cancellation no longer counts.
    if (!_result.IsSet()) co_await _token.Guard(_result.Wait());
    co_return _result.Wait().Result();
  }

 private:
  void Latch(RunResult result) {
    // Once cancelled, late events leave the result unset.
    if (!_token.IsCancelled()) _result.Set(result);
  }

  CancellationToken _token;
  Signal<RunResult> _result;
  Subscriptions _listeners;
};

}  // namespace

Task<RunResult> TutorialSteps::Run(Handle<ITutorialStep> step, CancellationToken token, bool animate) {
  Interaction interaction(*step, token);
  co_await step->Show(animate);
  const RunResult result = co_await interaction.WaitForInteract();
  co_await step->Hide(animate);
  co_return result;
}

Task<RunResult> TutorialSteps::WaitForInteract(Handle<ITutorialStep> step, CancellationToken token) {
  Interaction interaction(*step, token);
  co_return co_await interaction.WaitForInteract();
}

}  // namespace Tamsel
