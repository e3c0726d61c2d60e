/*
 * Claims stages of the pass in one backend call and reports them. ClaimPassStages is the common
 * step; PayPickedPassStages adds the opening of the chests and one refresh for everything, and
 * turns a failure into a message for the player.
 */
#include "events/features/pass/JellyPassClaims.h"

#include "core/ServerRetry.h"
#include "core/analytics/CustomAnalyticsSystem.h"
#include "events/model/CoinsReceived.h"
#include "events/model/RefreshHoldings.h"
#include "events/ui/rewards/ClaimFailure.h"
#include "events/ui/rewards/ClaimedRewardsFlow.h"
#include "events/ui/rewards/RewardDisplay.h"
#include "platform/backend/records/RecordJson.h"
#include "platform/backend/services/AchievementService.h"
#include "platform/backend/services/InventoryService.h"
#include "platform/backend/system/SystemsContainer.h"
#include "play/popups/FlowPopups.h"

namespace Tamsel {

namespace {

void ReportClaim(const SubAchievementRecord& stage) {
  const Json offered = stage.AvailableRewards.value_or(RewardDefinition());
  GetSystem<CustomAnalyticsSystem>().JellyPassClaim(0, -1, stage.Id, "_", offered.dump());
}

/// Gives their contents. Chests that stay shut are opened at the next showing of the home screen.
Task<std::vector<GrantedReward>> OpenChestsAmong(std::vector<GrantedReward> rewards) {
  std::map<std::string, int64_t> chests;
  for (const GrantedReward& reward : rewards) {
    for (const auto& [id, count] : reward.Items) {
      // Adds up the same chest across rewards: grants of 1 and 2 with one id become a single
      // request for 3.
      if (IsChestId(id)) chests[id] += count;
    }
  }
  if (chests.empty()) co_return {};
  // No value from OpenChests counts as no contents, so that Pay still goes on with what the claim
  // itself granted.
  co_return (co_await OpenChests(chests)).value_or(std::vector<GrantedReward>());
}

Task<> Pay(std::vector<SubAchievementRecord> stages) {
  auto granted = co_await ClaimPassStages(std::move(stages));
  const auto contents = co_await OpenChestsAmong(granted);
  // The contents join the other grants, so that one refresh covers both.
  granted.insert(granted.end(), contents.begin(), contents.end());
  co_await RefreshSystems(std::move(granted));
}

}  // namespace

Task<std::vector<GrantedReward>> ClaimPassStages(std::vector<SubAchievementRecord> stages) {
  std::vector<std::string> ids;
  std::ranges::transform(stages, std::back_inserter(ids), &SubAchievementRecord::Id);
  // The closure holds its own copy of the ids, so each attempt sends the same ones.
  const auto claim = AnswerWithRetries<std::vector<GrantedReward>>(&EngineLog(), "claim pass stages", [ids] {
    return GetSystem<AchievementService>().ClaimAchievementsAsync(ids);
  });
  // If only the answers were lost, the stages have been paid.
  if (co_await ErrorOf(claim)) co_await RefreshHoldings();
  // Throws the claim's error again, now that the holdings are refreshed, so a failed claim never
  // reaches the analytics below.
  auto granted = co_await claim;
  std::ranges::for_each(stages, ReportClaim);
  ReportCoinsReceived(granted);
  co_return granted;
}

Task<> PayPickedPassStages(std::vector<SubAchievementRecord> stages) {
  const auto error = co_await ErrorOf(BehindLoadingPopup(&GetSystem<UISystem>(), Pay(std::move(stages))));
  if (error) co_await ShowClaimFailure(error);
}

}  // namespace Tamsel
