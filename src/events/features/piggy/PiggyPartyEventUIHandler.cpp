/*
 * Remembers which stages were claimed in a progress update, and later pairs them with the granted
 * rewards to fill the popup where the piggies are broken. The pairing goes by position, so both
 * lists must keep the same order until the batches are built.
 */
#include "events/features/piggy/PiggyPartyEventUIHandler.h"

#include <algorithm>

#include "events/features/piggy/PPEventClaimRewardsPopup.h"
#include "events/features/piggy/PiggyKind.h"
#include "platform/backend/system/SystemsContainer.h"
#include "ui/UISystem.h"
#include "ui/popups/PopupsResources.h"

namespace Tamsel {

void PiggyPartyEventUIHandler::Initialize() {
  StageBasedEventUIHandler::Initialize();
  Listen(EventUIButton().OnClick, [this] { ShowEventPopup(true).Detach(); });
}

Task<> PiggyPartyEventUIHandler::SetEventBarState(Progression progression) {
  // An update without stages leaves the remembered list as it was. The copy is taken here because
  // the progression is moved away below.
  if (progression && !progression->UpdatedStages.empty()) {
    _completedStages = progression->UpdatedStages;
    std::erase_if(_completedStages, [](const auto& stage) { return !stage.IsClaimed() || !stage.Reward; });
  }
  return StageBasedEventUIHandler::SetEventBarState(std::move(progression));
}

Task<> PiggyPartyEventUIHandler::ShowClaimedRewards(std::vector<GrantedReward> claimedRewards) {
  if (claimedRewards.empty()) co_return;
  std::vector<PPEventClaimRewardsPopup::Batch> batches;
  batches.reserve(claimedRewards.size());
  for (size_t i = 0; i < claimedRewards.size(); ++i) {
    batches.push_back({.Kind = PiggyKindOf(_completedStages.at(i)).value_or(0),
                       .Rewards = BCERewardAnimation::DataOf(claimedRewards[i])});
  }
  // Sorting waits until kind and rewards sit together in a batch. Being stable, it keeps piggies
  // of one kind in the order they were earned.
  std::ranges::stable_sort(batches, {}, &PPEventClaimRewardsPopup::Batch::Kind);

  auto& ui = GetSystem<UISystem>();
  const auto popup = ui.InstantiatePopup<PPEventClaimRewardsPopup>(PopupsResources::PPEventClaimRewardsPopup);
  popup->Initialize(std::move(batches));
  co_await ui.GetPopups().AskAsync(popup);
}

}  // namespace Tamsel
