/*
 * Buys store items for coins and tells the player when that fails. An earlier purchase whose
 * outcome is in doubt is settled before a new one starts, so that balance and holdings are current
 * when they are checked. Then the item is looked up, its price compared with the coins, and either
 * the purchase or the shop follows.
 */
#include "play/offers/CoinPurchase.h"

#include "core/Constants.h"
#include "core/analytics/CustomAnalyticsSystem.h"
#include "core/store/StorePurchases.h"
#include "platform/backend/services/EconomyService.h"
#include "play/catalogue/LevelsSystem.h"
#include "play/popups/FlowPopups.h"

namespace Tamsel {

// -1 marks an item without a price in coins; 0 remains a valid price.
int64_t CoinPriceOf(const StoreItemRecord& item) {
  return item.Cost.Currencies.ValueOr(Constants::CURRENCIES_COINS, -1);
}

std::string PriceCaption(std::string_view verb, const StoreItemRecord& item) {
  return fmt::format(R"({0} <sprite="PopupAtlas" index=5> {1})", verb, CoinPriceOf(item));
}

Task<bool> CoinPurchase::PurchaseStoreItem(std::string itemId, std::function<bool()> isHeld) {
  if (itemId.empty()) {
    _context.Logger.Error("Item Id cannot be null!");
    co_return false;
  }
  co_await SettleFirst();
  // Settling may have brought in what an earlier try paid for, so this counts as success and
  // nothing is spent. `isHeld` may be empty.
  if (isHeld && isHeld()) co_return true;
  const auto item = _context.Economy.FindStoreItem(itemId);
  if (!item) {
    _context.Logger.Error("This store item doesn't exists: {0}", itemId);
    co_await ShowPurchaseError();
  } else if (CoinPriceOf(*item) < 0) {
    co_await ShowFailure(itemId,
                         {.Failure = std::make_exception_ptr(DataError("It has no price in coins."))});
  } else if (_context.Coins() < CoinPriceOf(*item)) {
    // Still ends in false after the shop closes: the player has to press buy again. With 90 coins
    // and a price of 100 this branch is taken, with exactly 100 the item is bought.
    co_await _context.Attempt("open the shop", ShowShop());
  } else {
    co_return co_await Buy(*item);
  }
  co_return false;
}

Task<> CoinPurchase::SettleFirst() {
  if (HoldingsInDoubt()) co_await BehindLoadingPopup(&_context.Ui, CatchUpHoldingsAsync());
}

Task<bool> CoinPurchase::Buy(StoreItemRecord item) {
  // Shared with the report, which sets it when the spending is confirmed. That can happen after
  // the purchase itself has returned without a known outcome.
  const auto made = std::make_shared<bool>(false);
  const auto purchase = BuyStoreItemAsync(item.Id, SpendingReport(item, made));
  co_await BehindLoadingPopup(&_context.Ui, purchase);
  const PurchaseResult result = purchase.Result();
  if (result.Outcome == PurchaseOutcome::Made) co_return true;
  co_await ShowFailure(item.Id, result);
  // Once the player has answered, the line may be back to tell, and the level goes on as it was paid for.
  if (result.Outcome == PurchaseOutcome::NotKnown) co_await SettleFirst();
  // True if settling has confirmed the purchase after all, although the player has already seen
  // the failure message.
  co_return *made;
}

Task<> CoinPurchase::ShowShop() {
  co_await _context.Ui.GetPopups().AskAsync(
      _context.Ui.InstantiatePopup<AbstractPopup<std::string>>(PopupsResources::ShopPopup));
}

Task<> CoinPurchase::ShowFailure(std::string itemId, PurchaseResult result) {
  _context.Logger.Error("Something went wrong trying to purchase this store item: {0}, error: {1}", itemId,
                        Describe(result.Failure));
  // An unknown outcome is shown as a lost connection, not as a failed purchase, because the coins
  // may have been spent.
  if (result.Outcome != PurchaseOutcome::NotKnown && !Constants::IsNetworkException(result.Failure))
    return ShowPurchaseError();
  return ShowConnectionLost(&_context.Ui);
}

Task<> CoinPurchase::ShowPurchaseError() {
  return ShowMessage(&_context.Ui,
                     {"Error", "Something went wrong trying to purchase this item, please try again later!",
                      "Okay", "Warning"});
}

// Level, round, price and version are captured now, so a report that runs late still describes the
// moment of buying. Analytics is held by pointer and must outlive the report.
std::function<void()> CoinPurchase::SpendingReport(const StoreItemRecord& item,
                                                   std::shared_ptr<bool> made) const {
  const bool inClassicLevel = _context.IsClassic() && _context.IsInLevelScene();
  const int level = inClassicLevel ? _context.Info.CurrentLevelId : _context.Levels.MaxLevelReached();
  return
      [analytics = &_context.Analytics, made = std::move(made), level, round = _context.Levels.CurrentRound(),
       reason = item.Id, amount = static_cast<int>(CoinPriceOf(item)), version = _context.LevelVersion()] {
        *made = true;
        analytics->CoinSpent(level, round, reason, amount, version);
      };
}

}  // namespace Tamsel
