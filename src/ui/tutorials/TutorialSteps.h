// Plays one tutorial step: shows it, waits for the player and hides it.
#pragma once

#include "ui/tutorials/ITutorial.h"

namespace Tamsel {

struct TutorialSteps {
  enum class RunResult { Completed, Skipped };

  /// The first of skip, completion and cancellation counts, even while the step is still appearing. A
  /// cancelled step is not hidden.
  static Task<RunResult> Run(Handle<ITutorialStep> step, CancellationToken token, bool animate);
  /// Only the wait, for a step that is showing.
  static Task<RunResult> WaitForInteract(Handle<ITutorialStep> step, CancellationToken token);
};

}  // namespace Tamsel
