/*
 * Turns each leaderboard call into one client request and unpacks the record from its answer with
 * `RecordOf`. Errors pass through to the caller, since nothing here catches them.
 */
#include "platform/backend/services/EventLeaderboardService.h"

#include "platform/backend/records/EventRecordJson.h"
#include "platform/backend/services/GameServerService.h"

namespace Ostrel {

namespace {
// `part` names the field that holds the record: "State" by default, "Result" for a claim. The
// pointer is used after a suspension, so it must outlive the call, as string literals do.
Task<EventLeaderboardState> RecordOf(Task<Json> call, const char* part = "State") {
  co_return (co_await call).at(part).get<EventLeaderboardState>();
}
}  // namespace

Task<EventLeaderboardState> EventLeaderboardService::GetAsync(std::string id) {
  return RecordOf(_server.Client().ReadAsync("event_leaderboards.get", {{"Id", id}}));
}

Task<EventLeaderboardState> EventLeaderboardService::RollAsync(std::string id) {
  return RecordOf(_server.Client().WriteAsync("event_leaderboards.roll", {{"Id", id}}));
}

Task<EventLeaderboardState> EventLeaderboardService::UpdateAsync(std::string id, int64_t score) {
  return RecordOf(_server.Client().WriteAsync("event_leaderboards.update", {{"Id", id}, {"Score", score}}));
}

Task<EventLeaderboardState> EventLeaderboardService::ClaimAsync(std::string id) {
  return RecordOf(_server.Client().WriteAsync("event_leaderboards.claim", {{"Id", id}}), "Result");
}

}  // namespace Ostrel
