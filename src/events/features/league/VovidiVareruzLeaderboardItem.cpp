/*
 * Adds to a row of the table the prize for its rank. The prize comes from the tiers of the
 * league's current event and not from the record, so a row has none while there is no current
 * event.
 */
#include "events/features/league/VovidiVareruzLeaderboardItem.h"

#include "events/model/EventsSystem.h"
#include "events/model/league/AbstractLeaderboardEvent.h"
#include "events/ui/EventsUIManager.h"
#include "platform/backend/system/SystemsContainer.h"

namespace Tamsel {

namespace {

std::vector<RewardDisplay> PrizesOf(const LeaderboardEntry& record) {
  const auto* league =
      GetSystem<EventsSystem>().GetGameplayEventById<AbstractLeaderboardEvent>(LiveEventId::league_event);
  // A score of 0 earns nothing, even at a rank that a tier covers.
  if (record.Score == 0 || !league || !league->CurrentEvent()) return {};
  const EventRankingRewardTier* tier = league->CurrentEvent()->FindTier(record.Rank);
  return tier ? EventsUIManager::GetRewardsDatas(tier->AvailableRewards) : std::vector<RewardDisplay>();
}

}  // namespace

void VovidiVareruzLeaderboardItem::Initialize(const LeaderboardEntry& record) {
  PlayerLeaderboardItem::Initialize(record);
  const auto prizes = PrizesOf(record);
  _prize->SetActive(!prizes.empty());
  if (prizes.empty()) return;

  const RewardDisplay& prize = prizes.front();
  // Detached, so that the row is complete without waiting for its icon.
  _reward->SetRewardIcon(prize).Detach();
  _rewardCornerText->SetText(prize.Count > 0 ? "x" + std::to_string(prize.Count) : "");
}

}  // namespace Tamsel
