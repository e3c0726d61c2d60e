/*
 * Adds the replay rounds and the analytics to the base's join and claim. Both overrides let the
 * base write first and stop when it answers false, so nothing is reset or reported for a refused
 * call. A score is the product of the request's modifier and the multiplier.
 */
#include "events/model/league/LeaderboardEvent.h"

#include "core/Constants.h"
#include "core/analytics/CustomAnalyticsSystem.h"
#include "events/model/UpdateEventRequest.h"
#include "events/model/league/ICurrentRoundSource.h"
#include "platform/backend/services/StatsService.h"
#include "platform/backend/system/SystemsContainer.h"

namespace Tamsel {
namespace {

constexpr int kFirstRound = 1;

// 0 also stands for a level service that is not found, and AttemptRoll then writes the round too,
// since 0 is not the first round.
int CurrentRound() {
  const auto* levels = FindSystem<ICurrentRoundSource>();
  return levels ? levels->CurrentRound() : 0;
}

}  // namespace

Task<bool> LeaderboardEvent::AttemptRoll() {
  if (!co_await AbstractLeaderboardEvent::AttemptRoll()) co_return false;
  if (CurrentRound() != kFirstRound) {
    co_await Constants::UpdateServerAsync("restart the rounds", [] {
      return GetSystem<StatsService>().UpdateStatsAsync(
          {{Constants::CURRENT_ROUND, kFirstRound, StatOperator::Set}});
    });
    // Those who show the round heard of the joining before it was reset.
    NotifyObservers();
  }
  if (auto* analytics = FindSystem<CustomAnalyticsSystem>())
    analytics->VovidiVareruzEnter(CurrentRound(), "_");
  co_return true;
}

Task<bool> LeaderboardEvent::ClaimAsync() {
  if (!co_await AbstractLeaderboardEvent::ClaimAsync()) co_return false;
  // The base has already replaced the record with the answer to the claim, so rank and reward are
  // read from that answer. Nothing is awaited while this reference is in use.
  const EventLeaderboardState& claimed = *CurrentEvent();
  const EventRankingScore* own = claimed.FindScore(GetSystem<IUserIdSource>().UserId());
  if (auto* analytics = FindSystem<CustomAnalyticsSystem>()) {
    analytics->VovidiVareruzClaim(CurrentRound(), own ? static_cast<int>(own->Rank) : 0, "_",
                                  claimed.Reward ? claimed.Reward->ToString() : "_");
  }
  co_return true;
}

int64_t LeaderboardEvent::GetEventUpdateAmount(const IUpdateEventRequest& updateRequest, int multiplier) {
  const auto* request = dynamic_cast<const UpdateLeaderboardRequest*>(&updateRequest);
  // Widened before the multiplication, so that the product is not computed in int.
  return request ? int64_t{request->MultiplierModifier} * multiplier : 0;
}

}  // namespace Tamsel
