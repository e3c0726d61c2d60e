/*
 * Passes scores and list requests to the server's client, without a cache between. The friends'
 * view is built on `GetRecordsAsync`, asking for chosen owners.
 */
#include "platform/backend/services/LeaderboardService.h"

#include "platform/backend/records/RecordJson.h"
#include "platform/backend/services/GameServerService.h"

namespace Ostrel {

Task<> LeaderboardService::WriteRecordAsync(std::string leaderboardId, int64_t score, int64_t subscore) {
  return _server.Client().WriteAsync("leaderboard.write",
                                     {{"Id", leaderboardId}, {"Score", score}, {"Subscore", subscore}});
}

Task<LeaderboardRecordList> LeaderboardService::GetRecordsAsync(std::string leaderboardId,
                                                                std::vector<std::string> ownerIds, int limit,
                                                                std::string region) {
  // The region becomes part of the board's id: "weekly" with "region-DE" reads "weekly-region-DE".
  if (!region.empty()) leaderboardId += "-" + region;
  const Json answer = co_await _server.Client().ReadAsync(
      "leaderboard.list", {{"Id", leaderboardId}, {"OwnerIds", ownerIds}, {"Limit", limit}});
  co_return answer.at("Result").get<LeaderboardRecordList>();
}

Task<std::vector<LeaderboardEntry>> LeaderboardService::GetFriendsRecordsAsync(
    std::string leaderboardId, std::vector<FriendRecord> friends) {
  // The player's own id goes in first, so the request names an owner even when `friends` is empty.
  std::vector<std::string> ownerIds{_server.UserId()};
  for (const auto& player : friends) ownerIds.push_back(player.UserId);
  // Only the owners' rows are used, so the limit for the other rows is 0.
  co_return (co_await GetRecordsAsync(leaderboardId, ownerIds, 0)).OwnerRecords;
}

}  // namespace Ostrel
