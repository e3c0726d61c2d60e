/*
 * Each provider here differs only in where its records come from. The global and the regional one
 * share ReadTopRecords and differ in the region, the friends' one first needs the list of friends,
 * and the local one makes its rows up.
 */
#include "home/leaderboard/LeaderboardProviders.h"

#include "home/leaderboard/LanguageCodes.h"
#include "platform/backend/services/GameServerService.h"
#include "platform/backend/services/LeaderboardService.h"
#include "platform/backend/system/SystemsContainer.h"
#include "platform/engine/AppEnvironment.h"

namespace Ostrel {

namespace {
using Records = LeaderboardProvider::Records;
constexpr int kLimit = 100;

// Takes its strings by value, because the coroutine may still run when the caller's temporaries,
// such as the formatted region, are gone.
Task<Records> ReadTopRecords(std::string leaderboardId, std::string region) {
  const auto userId = GetSystem<GameServerService>().UserId();
  co_return (
      co_await GetSystem<LeaderboardService>().GetRecordsAsync(leaderboardId, {userId}, kLimit, region))
      .Records;
}
}  // namespace

Task<Records> GlobalServerLeaderboardProvider::LoadRecords() { return ReadTopRecords(LeaderboardId(), ""); }

Task<Records> RegionalServerLeaderboardProvider::LoadRecords() {
  const auto code = Get2LetterISOCodeFromSystemLanguage(AppEnvironment::Current().SystemLanguage);
  // A device set to German asks for "region-DE", and one whose language is not known for
  // "region-EN".
  return ReadTopRecords(LeaderboardId(), fmt::format("region-{}", code));
}

Task<Records> FriendsServerLeaderboardProvider::LoadRecords() {
  auto friends = co_await GetSystem<GameServerService>().Client().ListFriendsAsync(kLimit);
  co_return co_await GetSystem<LeaderboardService>().GetFriendsRecordsAsync(LeaderboardId(),
                                                                            std::move(friends));
}

Task<Records> LocalLeaderboardProvider::LoadRecords() {
  constexpr int kTopScore = 5555, kScoreStep = 13;
  Records records;
  for (int i = 0; i < _leaderboardLength; ++i) {
    // A length of 3 gives the owners 0, 1 and 2, the ranks 1 to 3 and the scores 5555, 5542 and
    // 5529, so the rows are already in order.
    records.push_back({.OwnerId = std::to_string(i),
                       .Username = fmt::format("{}_Name", i + 1),
                       .Rank = i + 1,
                       .Score = kTopScore - kScoreStep * i});
  }
  co_return records;
}

}  // namespace Ostrel
