// The details of one attempt at a level: the level played, its session, and what its offers count.
#pragma once

#include <string>

namespace Tamsel {

struct CurrentLevelInfo {
  bool IsTutorial() const { return CurrentRound == 0 && !TutorialId.empty(); }

  /// The session id of the attempt's analytics events.
  std::string UniqueLevelId;
  /// In a replay round, the level that is replayed.
  int CurrentLevelId = 0;
  int CurrentRound = 0;
  /// The tier of the next offer of extra moves.
  int AddMovesCounter = 1;
  /// Counted since the last win.
  int CurrentLevelAttempt = 0;
  std::string TutorialId;
  std::string CurrentLevelVariant;
  std::string CurrentLevelChunksVersion;
};

}  // namespace Tamsel
