// One play of one tutorial, as a list of records that only grows.
#pragma once

#include <exception>
#include <string>
#include <vector>

#include "platform/base/Namespaces.h"

namespace Tamsel {

enum class TutorialStateType {
  Unstarted,
  Accepted,
  Declined,
  StepStarted,
  StepSkipped,
  StepCompleted,
  Abandoned,
  Completed,
  Error
};

bool IsEndState(TutorialStateType type);

struct TutorialState {
  TutorialStateType Type = TutorialStateType::Unstarted;
  /// Of the three step records and of `Abandoned`.
  int StepIndex = 0;
  /// Of `Abandoned`: whether the hiding is animated.
  bool Animate = false;
  /// Of `Error`; may be null.
  std::exception_ptr Exception;
  /// Both ids are given by the run that the record is added to.
  std::string Id;
  std::string TutorialId;
};

class TutorialRun {
 public:
  explicit TutorialRun(std::string tutorialId, TutorialState initialState = {});

  /// The same records under a new id.
  TutorialRun Continued() const;
  void Add(TutorialState state);

  const std::string& Id() const { return _id; }
  const std::string& TutorialId() const { return _tutorialId; }
  const std::vector<TutorialState>& States() const { return _states; }
  const TutorialState& CurrentState() const { return _states.back(); }

 private:
  std::string _id;
  std::string _tutorialId;
  std::vector<TutorialState> _states;
};

}  // namespace Tamsel
