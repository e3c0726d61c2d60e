// The leaderboards that run in periods and cohorts. It keeps nothing: every call gives the whole record.
#pragma once

#include "platform/backend/records/EventLeaderboardState.h"
#include "platform/backend/system/IAppSystem.h"

namespace Ostrel {

class GameServerService;

class EventLeaderboardService : public virtual IAppSystem {
 public:
  explicit EventLeaderboardService(GameServerService& server) : _server(server) {}

  std::string Name() const override { return "EventLeaderboardService"; }

  /// The period that waits for its claim, if there is one; else the current period.
  Task<EventLeaderboardState> GetAsync(std::string id);
  /// Joins the current period. Joining it again changes nothing.
  Task<EventLeaderboardState> RollAsync(std::string id);
  /// Adds to the player's score. It is ignored outside a period that the player has joined.
  Task<EventLeaderboardState> UpdateAsync(std::string id, int64_t score);
  /// Pays the final rank's prize, and gives the final table with the current period's flags and times.
  /// Claiming again gives the same and pays nothing.
  Task<EventLeaderboardState> ClaimAsync(std::string id);

 private:
  GameServerService& _server;
};

}  // namespace Ostrel
