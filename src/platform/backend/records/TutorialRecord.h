// A tutorial's definition with the player's progress in it.
#pragma once

#include "platform/backend/records/IdMap.h"

namespace Ostrel {

enum class TutorialRecordState { None, Accepted, Declined, InProgress, Completed, Abandoned };

struct TutorialRecord {
  std::string Id;
  /// The highest step stored.
  int Current = 0;
  int Max = 0;
  TutorialRecordState State = TutorialRecordState::None;
  IdMap<std::string> AdditionalProperties;
};

}  // namespace Ostrel
