/*
 * Turns game events into journal entries, and can also listen to both ad channels so that paid
 * revenue is recorded without a call from the game.
 */
#include "platform/sdk/analytics/GameTelemetrySdk.h"

#include <fmt/format.h>

#include <array>

#include "platform/sdk/ads/AdMediationSdk.h"

namespace Ostrel {

void GameTelemetrySdk::NewProgressionEvent(Progression status, const std::vector<std::string>& levels,
                                           std::optional<int> score) {
  // Indexed by `Progression`, so the order must follow that enum; a status beyond the list makes
  // `at` throw.
  static constexpr std::array kActions = {"progressionStart", "progressionComplete", "progressionFail"};
  // The levels {"world1", "3"} become the name "world1:3". A missing score leaves the fields
  // empty, which keeps it apart from a score of 0.
  Record(kActions.at(static_cast<size_t>(status)), fmt::to_string(fmt::join(levels, ":")),
         score ? PropertyMap{{"score", *score}} : PropertyMap());
}

void GameTelemetrySdk::NewAdShownEvent(std::string_view format, const std::string& network,
                                       const std::string& placement) {
  Record("adShown", format, {{"network", network}, {"placement", placement}});
}

void GameTelemetrySdk::NewResourceSinkEvent(std::string_view currency, int amount,
                                            const std::string& itemType, const std::string& itemId) {
  Record("resourceSink", currency, {{"amount", amount}, {"itemType", itemType}, {"itemId", itemId}});
}

void GameTelemetrySdk::SubscribeToAdImpressions() {
  // Dropped first, so that calling this again does not record each ad twice.
  _impressions.Clear();
  for (AdChannel* channel : {&_ads.Interstitial, &_ads.Rewarded}) {
    _impressions += channel->OnRevenuePaid.Subscribe([this](const std::string& unit, const AdInfo& info) {
      Record("adRevenue", unit, {{"network", info.NetworkName}, {"revenue", info.Revenue}});
    });
  }
}

}  // namespace Ostrel
