// How a finished level is put to the live events: one request for each event.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "events/model/IGameplayEvent.h"

namespace Tamsel {

struct IUpdateEventRequest {
  virtual ~IUpdateEventRequest() = default;

  LiveEventId EventId{};
  /// The level's own multiplier of everything collected in it.
  int MultiplierModifier = 1;
};

struct UpdateAchievementRequest : IUpdateEventRequest {};

struct UpdateBoardItemCollectionAchievementRequest : UpdateAchievementRequest {
  /// By the name of the item kind.
  std::map<std::string, int64_t> CollectedItems;
  int BonusCount = 0;
};

struct UpdateLevelProgressionAchievementRequest : UpdateAchievementRequest {
  bool LevelWon = false;
};

struct UpdateLeaderboardRequest : IUpdateEventRequest {};

using UpdateEventRequests = std::vector<std::shared_ptr<const IUpdateEventRequest>>;

/// All that the events want to know of a level, whichever board mode played it.
struct EventLevelResult {
  bool LevelWon = false;
  std::map<std::string, int64_t> CollectedItems;
  /// The base amount of the level's "BlocksMultiplier" reward.
  int MultiplierModifier = 1;
  int MovesLeft = 0;
};

/// The request of the kind that `event` reads.
std::shared_ptr<const IUpdateEventRequest> BuildUpdateRequest(const IGameplayEvent& event,
                                                              const EventLevelResult& level);

}  // namespace Tamsel
