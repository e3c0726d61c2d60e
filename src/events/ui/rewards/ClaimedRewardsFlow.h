// The one way of showing claimed rewards: the plain ones first, then each chest and what it holds.
#pragma once

#include "events/ui/popups/EventRewardsClaimPopup.h"

namespace Tamsel {

/// Refreshes the wallet, the inventory and the energies, as far as the rewards concern them. Never fails.
Task<> RefreshSystems(std::vector<GrantedReward> claimedRewards);

/// Opens that many of each chest on the backend and gives what they held; none when that failed.
Task<std::optional<std::vector<GrantedReward>>> OpenChests(std::map<std::string, int64_t> chests);

class ClaimedRewardsFlow : public Component {
 public:
  /// Also refreshes the counters. A chest that the backend cannot open stays in the inventory.
  Task<> Show(std::vector<GrantedReward> claimedRewards);
  /// Opens the chests that a failure or a kill has left in the inventory.
  Task<> OpenLeftoverChests();

 private:
  /// None when the chest could not be opened.
  using Contents = std::optional<std::vector<GrantedReward>>;
  using ClaimPopup = Handle<EventRewardsClaimPopup>;

  Task<> ShowOn(ClaimPopup popup, std::vector<GrantedReward> claimedRewards);
  Task<> ShowChest(ClaimPopup popup, std::string chestId, Task<Contents> opening);
  /// Runs `flow` with a popup of its own.
  Task<> WithPopup(std::function<Task<>(ClaimPopup)> flow);

  int _flowsRunning = 0;
};

}  // namespace Tamsel
