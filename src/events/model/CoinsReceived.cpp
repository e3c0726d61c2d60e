#include "events/model/CoinsReceived.h"

#include "core/Constants.h"
#include "core/analytics/CustomAnalyticsSystem.h"
#include "platform/backend/system/SystemsContainer.h"

namespace Tamsel {

void ReportCoinsReceived(const std::vector<GrantedReward>& rewards) {
  // Only the pass is claimed on request, so it is the one that pays here, under the pass's reason.
  constexpr int kNoLevel = 0, kNoRound = -1;
  auto* analytics = FindSystem<CustomAnalyticsSystem>();
  if (!analytics) return;
  for (const GrantedReward& reward : rewards) {
    const int64_t coins = reward.Currencies.ValueOr(Constants::CURRENCIES_COINS);
    if (coins > 0) analytics->CoinReceived(kNoLevel, kNoRound, "unknown", static_cast<int>(coins), "_");
  }
}

}  // namespace Tamsel
