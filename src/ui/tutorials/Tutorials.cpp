/*
 * Drives a tutorial as a state machine: Play hands the current record to Advance and appends the
 * one it answers with, until an end state is reached. Advance does what the state calls for, be it
 * the offer, the showing or one step. Exceptions on the way become a final Error record, whereas
 * Validate and the id check come before Play and so fail the caller's task.
 */
#include "ui/tutorials/Tutorials.h"

#include "ui/tutorials/TutorialSteps.h"

namespace Tamsel {
namespace {

using State = TutorialStateType;

void Validate(const Handle<ITutorial>& tutorial) {
  if (!tutorial) throw ArgumentError("Null tutorial.");
  if (tutorial->Id().empty()) throw ArgumentError("Tutorial cannot have a null or empty ID.");
  if (tutorial->Steps().empty()) throw ArgumentError("Tutorial cannot have null or zero steps.");
}

Task<TutorialState> RunStep(Handle<ITutorial> tutorial, int index) {
  const CancellationSource abandoned;
  bool animateHiding = false;
  // The listener writes to a local of this coroutine; the subscription is declared after it and so
  // ends first.
  const Subscription onAbandon = tutorial->OnAbandon.Subscribe([&animateHiding, abandoned](bool animate) {
    // Cancelling resumes this coroutine at once, so the flag has to be there first.
    animateHiding = animate;
    abandoned.Cancel();
  });
  try {
    const auto result = co_await TutorialSteps::Run(tutorial->Steps().at(index), abandoned.Token(), true);
    const bool skipped = result == TutorialSteps::RunResult::Skipped;
    co_return {.Type = skipped ? State::StepSkipped : State::StepCompleted, .StepIndex = index};
  } catch (const OperationCancelled&) {
    co_return {.Type = State::Abandoned, .StepIndex = index, .Animate = animateHiding};
  }
}

/// A tutorial that went with its scene needs no hiding.
Task<> HideAfter(Handle<ITutorial> tutorial, TutorialState end) {
  if (!tutorial) co_return;
  if (end.Type == State::Completed) co_await tutorial->Hide(true);
  // A declined offer ends the run before Show, so it has nothing to hide.
  if (end.Type == State::Abandoned) co_await tutorial->Hide(end.Animate);
}

}  // namespace

Task<TutorialRun> Tutorials::Run(Handle<ITutorial> tutorial) {
  Validate(tutorial);
  co_return co_await Play(tutorial, TutorialRun(tutorial->Id()));
}

Task<TutorialRun> Tutorials::Run(Handle<ITutorial> tutorial, TutorialRun run) {
  Validate(tutorial);
  if (run.TutorialId() != tutorial->Id()) {
    throw ArgumentError("IDs of current tutorial and current run do not match.");
  }
  // Play picks up at the last record: after StepCompleted with index 1 of three steps, step 2
  // comes next, without another offer or another Show of the tutorial.
  if (!IsEndState(run.CurrentState().Type)) co_return co_await Play(tutorial, run.Continued());
  _logger.Warn("Tried running a tutorial that has already reached its end state. Restarting tutorial.");
  co_return co_await Run(tutorial);
}

Task<TutorialRun> Tutorials::Play(Handle<ITutorial> tutorial, TutorialRun run) {
  try {
    while (!IsEndState(run.CurrentState().Type)) run.Add(co_await Advance(tutorial, run.CurrentState()));
    co_await HideAfter(tutorial, run.CurrentState());
  } catch (const std::exception& error) {
    _logger.Error("Error running tutorial: {}", error.what());
    // A failure while hiding lands here too, so an Error record can follow a Completed or
    // Abandoned one.
    run.Add({.Type = State::Error, .Exception = std::current_exception()});
  }
  co_return run;
}

Task<TutorialState> Tutorials::Advance(Handle<ITutorial> tutorial, TutorialState current) {
  switch (current.Type) {
    case State::Unstarted: {
      const bool declined = co_await tutorial->Offer() == TutorialOfferResponse::Declined;
      co_return {.Type = declined ? State::Declined : State::Accepted};
    }
    case State::Accepted:
      co_await tutorial->Show(true);
      // The index is left at its default of 0, the first step.
      co_return {.Type = State::StepStarted};
    case State::StepStarted:
      co_return co_await RunStep(tutorial, current.StepIndex);
    case State::StepSkipped:
    case State::StepCompleted:
      // Skipped and completed steps lead on alike. With three steps, index 1 goes on to 2, and
      // index 2 gives 3 >= 3 and completes the tutorial.
      if (current.StepIndex + 1 >= std::ssize(tutorial->Steps())) co_return {.Type = State::Completed};
      co_return {.Type = State::StepStarted, .StepIndex = current.StepIndex + 1};
    default:
      _logger.Error("Unrecognized tutorial state type: {}", static_cast<int>(current.Type));
      co_return {.Type = State::Error};
  }
}

}  // namespace Tamsel
