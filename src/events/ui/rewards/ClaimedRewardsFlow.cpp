/*
 * Takes claimed rewards through the popup, refreshes the services they touch and opens chests
 * found among them. `Show` and `OpenLeftoverChests` both work through `WithPopup`, which owns the
 * popup and counts the running flows. `ShowOn` presents plain rewards first, then refreshes, then
 * passes chests to `ShowChest`, which calls `Show` again for what was inside, so a chest within a
 * chest is handled by recursion.
 */
#include "events/ui/rewards/ClaimedRewardsFlow.h"

#include <algorithm>

#include "core/ServerRetry.h"
#include "core/feedback/Feedback.h"
#include "events/model/RefreshHoldings.h"
#include "platform/backend/services/EconomyService.h"
#include "platform/backend/services/EnergyService.h"
#include "platform/backend/services/InventoryService.h"
#include "platform/backend/system/SystemsContainer.h"
#include "ui/UISystem.h"
#include "ui/popups/PopupsResources.h"

namespace Tamsel {

namespace {

using RewardData = BCERewardAnimation::RewardData;

template <class Service>
Task<> Refresh(std::string what) {
  return RetryOnNetworkError(&EngineLog(), "refresh the " + what,
                             [] { return GetSystem<Service>().RefreshAsync(); });
}

std::vector<RewardData> PlainRewardsOf(const std::vector<GrantedReward>& rewards) {
  std::vector<RewardData> plain;
  for (const GrantedReward& reward : rewards) {
    for (const RewardDisplay& display : RewardDisplayTable::Current().Describe(reward)) {
      // A count of 0 makes both reveals in `BCERewardAnimation` pass false to `Dress`.
      if (!display.IsChest()) plain.emplace_back(RewardData::From(display)).Count = 0;
    }
  }
  return plain;
}

/// Empty when there is none.
template <class Items, class Projection>
std::string FirstChestAmong(const Items& items, Projection idOf) {
  const auto chest = std::ranges::find_if(items, IsChestId, idOf);
  return chest == items.end() ? "" : std::invoke(idOf, *chest);
}

}  // namespace

Task<> RefreshSystems(std::vector<GrantedReward> claimedRewards) {
  const auto anyHolds = [&](auto part) {
    // `part` is a pointer to a member of `GrantedReward`, so one test serves all three holdings,
    // and a service is refreshed once however many rewards touch it.
    return std::ranges::any_of(claimedRewards,
                               [=](const GrantedReward& reward) { return !(reward.*part).empty(); });
  };
  std::vector<Task<>> refreshes;
  if (anyHolds(&GrantedReward::Currencies)) refreshes.push_back(Refresh<EconomyService>("wallet"));
  if (anyHolds(&GrantedReward::Items)) refreshes.push_back(Refresh<InventoryService>("inventory"));
  if (anyHolds(&GrantedReward::EnergyModifiers)) refreshes.push_back(Refresh<EnergyService>("energies"));
  return WhenAll(std::move(refreshes));
}

Task<> ClaimedRewardsFlow::Show(std::vector<GrantedReward> claimedRewards) {
  if (claimedRewards.empty()) return {};
  return WithPopup([=, this](ClaimPopup popup) { return ShowOn(popup, claimedRewards); });
}

Task<> ClaimedRewardsFlow::OpenLeftoverChests() {
  // A flow that is under way is about to open its own chests.
  while (_flowsRunning == 0) {
    const std::string chestId =
        FirstChestAmong(GetSystem<InventoryService>().Items(), &InventoryItemRecord::Id);
    if (chestId.empty()) break;
    // Opened before it is shown, so that a player without a connection is not teased at every visit.
    const Task<Contents> opening = OpenChests({{chestId, 1}});
    // Giving up here also ends the loop; the same chest could otherwise be tried again without
    // pause.
    if (!co_await opening) break;
    co_await WithPopup([=, this](ClaimPopup popup) { return ShowChest(popup, chestId, opening); });
  }
}

Task<> ClaimedRewardsFlow::WithPopup(std::function<Task<>(ClaimPopup)> flow) {
  const ClaimPopup popup =
      GetSystem<UISystem>().InstantiatePopup<EventRewardsClaimPopup>(PopupsResources::EventRewardsClaimPopup);
  // A counter rather than a flag, because the contents of a chest are shown by a second flow
  // inside the first: it goes 1, 2, 1, 0.
  ++_flowsRunning;
  // The error is caught so that the count drops and the popup is destroyed before it goes on to
  // the caller.
  const auto error = co_await ErrorOf(flow(popup));
  --_flowsRunning;
  popup->GetNode().Destroy();
  if (error) std::rethrow_exception(error);
}

Task<> ClaimedRewardsFlow::ShowOn(ClaimPopup popup, std::vector<GrantedReward> claimedRewards) {
  // With chests alone the list is empty, and the popup's `Open` would throw on it.
  if (const auto plain = PlainRewardsOf(claimedRewards); !plain.empty()) {
    popup->Initialize(plain, false);
    if (plain.size() == 1) Feedback::Play(AudioName::SingleRewardAppearSfx);
    Feedback::Play(AudioName::RewardSceneSfx, VibrationName::ButtonPress);
    co_await GetSystem<UISystem>().GetPopups().AskAsync(popup);
  }
  co_await RefreshSystems(claimedRewards);

  for (const GrantedReward& reward : claimedRewards) {
    // One chest is opened per reward, whatever its count: two rewards with a chest each give two
    // openings, on the same popup.
    const std::string chestId = FirstChestAmong(reward.Items, &IdMap<int64_t>::Entry::first);
    if (!chestId.empty()) co_await ShowChest(popup, chestId, OpenChests({{chestId, 1}}));
  }
}

Task<> ClaimedRewardsFlow::ShowChest(ClaimPopup popup, std::string chestId, Task<Contents> opening) {
  Popups& popups = GetSystem<UISystem>().GetPopups();
  popup->Initialize({{.ChestId = chestId}}, true);
  co_await popups.OpenAsync(popup);
  co_await popups.InteractAsync(popup);
  // Awaited after the tap, so a slow answer delays the opening and not the chest's appearance.
  // `OpenLeftoverChests` passes a task that is already done.
  const Contents contents = co_await opening;
  co_await popups.CloseAsync(popup, true,
                             contents ? PopupCloseReason::CompletedNormally : PopupCloseReason::Exception);
  if (contents) co_await Show(*contents);
}

Task<std::optional<std::vector<GrantedReward>>> OpenChests(std::map<std::string, int64_t> chests) {
  // The map is captured by value because a retry may call the lambda again.
  const auto opening = AnswerWithRetries<IdMap<GrantedRewardList>>(&EngineLog(), "open a chest", [chests] {
    return GetSystem<InventoryService>().ConsumeItemsAsync(chests);
  });
  if (co_await ErrorOf(opening)) {
    // If only the answers were lost, the chest is gone and its contents have been paid.
    co_await RefreshHoldings();
    co_return std::nullopt;
  }

  std::vector<GrantedReward> contents;
  for (const auto& [id, list] : opening.Result()) {
    contents.insert(contents.end(), list.Rewards.begin(), list.Rewards.end());
  }
  // An empty list still means success, unlike `std::nullopt`: the chest opens and `Show` then
  // returns at once.
  co_return contents;
}

}  // namespace Tamsel
