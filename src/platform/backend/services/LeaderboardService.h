// Reads and writes the leaderboards. Nothing is cached: each list is read when it is shown.
#pragma once

#include <vector>

#include "platform/backend/records/LeaderboardEntry.h"
#include "platform/backend/system/IAppSystem.h"

namespace Ostrel {

class GameServerService;

class LeaderboardService : public IAppSystem {
 public:
  explicit LeaderboardService(GameServerService& server) : _server(server) {}

  std::string Name() const override { return "LeaderboardService"; }

  /// The board keeps the player's best score, which shows in its regional and friends' views too.
  Task<> WriteRecordAsync(std::string leaderboardId, int64_t score, int64_t subscore = 0);

  /// With a region, as in "region-DE", the board read is "<id>-<region>".
  Task<LeaderboardRecordList> GetRecordsAsync(std::string leaderboardId, std::vector<std::string> ownerIds,
                                              int limit = 100, std::string region = {});

  /// The rows of `friends` and of the player, in order, with their ranks on the whole board.
  Task<std::vector<LeaderboardEntry>> GetFriendsRecordsAsync(std::string leaderboardId,
                                                             std::vector<FriendRecord> friends);

 private:
  GameServerService& _server;
};

}  // namespace Ostrel
