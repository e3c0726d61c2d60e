/*
 * Supplies what the game adds to the shop listing: a sound with a vibration for each result, and
 * the analytics report of the coins spent.
 */
#include "home/shop/StoreItemsManager.h"

#include "core/Constants.h"
#include "core/analytics/CustomAnalyticsSystem.h"
#include "core/feedback/Feedback.h"
#include "platform/backend/system/SystemsContainer.h"
#include "platform/engine/templates/Attributes.h"
#include "play/catalogue/LevelsSystem.h"

namespace Tamsel {

void StoreItemsManager::Configure(const Attributes& attributes) {
  AbstractStoreItemsManager::Configure(attributes);
  _sourceName = attributes.RequiredText("sourceName");
}

void StoreItemsManager::OnSoftCurrencyPurchaseResult(bool isPurchaseSuccessful, const StoreItemRecord&) {
  Feedback::Play(isPurchaseSuccessful ? AudioName::PurchaseSuccessfulSfx : AudioName::PurchaseFailSfx,
                 VibrationName::ButtonPress);
}

std::function<void()> StoreItemsManager::SpendingReport(const StoreItemRecord& storeItem) const {
  // Captures copies and not `this`, because the report may run after the shop has gone. The price
  // is the one of the record that was bought, while the level and round are read when the report
  // runs.
  return [reason = _sourceName,
          price = static_cast<int>(storeItem.Cost.Currencies.ValueOr(Constants::CURRENCIES_COINS))] {
    const auto& levels = GetSystem<LevelsSystem>();
    GetSystem<CustomAnalyticsSystem>().CoinSpent(levels.CurrentLevelId(), levels.CurrentRound(), reason,
                                                 price, levels.CurrentLevelVersion());
  };
}

}  // namespace Tamsel
