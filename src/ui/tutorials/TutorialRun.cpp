/*
 * Builds up a play's history: the constructor adds the first record, so there is a current state
 * from the start, and Add overwrites whatever ids a record brought along.
 */
#include "ui/tutorials/TutorialRun.h"

#include "platform/base/Runtime.h"

namespace Tamsel {

bool IsEndState(TutorialStateType type) {
  using enum TutorialStateType;
  return type == Declined || type == Abandoned || type == Completed || type == Error;
}

TutorialRun::TutorialRun(std::string tutorialId, TutorialState initialState)
    : _id(Runtime::Current().NewId()), _tutorialId(std::move(tutorialId)) {
  Add(std::move(initialState));
}

// The copied records keep the ids they were given; only the run's own id is new.
TutorialRun TutorialRun::Continued() const {
  TutorialRun copy = *this;
  copy._id = Runtime::Current().NewId();
  return copy;
}

void TutorialRun::Add(TutorialState state) {
  state.Id = Runtime::Current().NewId();
  state.TutorialId = _tutorialId;
  _states.push_back(std::move(state));
}

}  // namespace Tamsel
