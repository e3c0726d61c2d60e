// The tutorial runner: plays a tutorial from its offer to its end and records what happened.
#pragma once

#include "platform/base/Log.h"
#include "ui/tutorials/ITutorial.h"
#include "ui/tutorials/TutorialRun.h"

namespace Tamsel {

/// A run always comes back in an end state; only an invalid tutorial or run fails the task. The runner must
/// outlive its runs.
class Tutorials {
 public:
  explicit Tutorials(IAppLogger& logger = NullLog()) : _logger(logger) {}

  Task<TutorialRun> Run(Handle<ITutorial> tutorial);
  /// Goes on from the current state of `run`, under a new id.
  Task<TutorialRun> Run(Handle<ITutorial> tutorial, TutorialRun run);

 private:
  Task<TutorialRun> Play(Handle<ITutorial> tutorial, TutorialRun run);
  Task<TutorialState> Advance(Handle<ITutorial> tutorial, TutorialState current);

  IAppLogger& _logger;
};

}  // namespace Tamsel
