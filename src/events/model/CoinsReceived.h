// What an event's claims outside a level's end paid in coins, told to the analytics.
#pragma once

#include <vector>

#include "platform/backend/records/Rewards.h"

namespace Tamsel {

/// Sends "coin_received" for each reward that holds coins, as the pass's own claims are reported: at no level
/// and no round.
void ReportCoinsReceived(const std::vector<GrantedReward>& rewards);

}  // namespace Tamsel
