#include "play/offers/CoinPurchase.h"

#include "core/Constants.h"
#include "core/analytics/CustomAnalyticsSystem.h"
#include "platform/backend/services/EconomyService.h"
#include "play/catalogue/LevelsSystem.h"
#include "play/popups/FlowPopups.h"
#include "ui/dialogs/ConnectionLostPopup.h"

namespace Tamsel {

int64_t CoinPriceOf(const StoreItemRecord& item) {
  return item.Cost.Currencies.ValueOr(Constants::CURRENCIES_COINS, -1);
}

std::string PriceCaption(std::string_view verb, const StoreItemRecord& item) {
  return fmt::format(R"({0} <sprite="PopupAtlas" index=5> {1})", verb, CoinPriceOf(item));
}

Task<bool> CoinPurchase::PurchaseStoreItem(std::string itemId) {
  if (itemId.empty()) {
    _context.Logger.Error("Item Id cannot be null!");
    co_return false;
  }
  const auto item = _context.Economy.FindStoreItem(itemId);
  if (!item) {
    _context.Logger.Error("This store item doesn't exists: {0}", itemId);
    co_await ShowPurchaseError();
  } else if (CoinPriceOf(*item) < 0) {
    co_await ShowFailure(itemId, std::make_exception_ptr(DataError("It has no price in coins.")));
  } else if (_context.Coins() < CoinPriceOf(*item)) {
    co_await _context.Attempt("open the shop", ShowShop());
  } else if (const auto error = co_await ErrorOf(BehindLoadingPopup(&_context.Ui, Buy(itemId)))) {
    co_await ShowFailure(itemId, error);
  } else {
    ReportSpending(*item);
    co_return true;
  }
  co_return false;
}

Task<> CoinPurchase::Buy(std::string itemId) {
  EconomyService& economy = _context.Economy;
  const auto error = co_await ErrorOf(economy.PurchaseStoreItemAsync(itemId));
  if (!error) co_return;
  // A lost answer is no failure when the backend tells that the purchase was made.
  if (IsNetworkError(error) && co_await economy.WasLostPurchaseMadeAsync(itemId) == true) co_return;
  std::rethrow_exception(error);
}

Task<> CoinPurchase::ShowShop() {
  co_await _context.Ui.GetPopups().AskAsync(
      _context.Ui.InstantiatePopup<AbstractPopup<std::string>>(PopupsResources::ShopPopup));
}

Task<> CoinPurchase::ShowFailure(std::string itemId, std::exception_ptr error) {
  _context.Logger.Error("Something went wrong trying to purchase this store item: {0}, error: {1}", itemId,
                        Describe(error));
  if (!Constants::IsNetworkException(error)) return ShowPurchaseError();
  const auto popup = _context.Ui.InstantiatePopup<ConnectionLostPopup>(PopupsResources::ConnectionLostPopup);
  popup->Initialize("Okay");
  return _context.Ui.GetPopups().AskAsync(popup);
}

Task<> CoinPurchase::ShowPurchaseError() {
  return ShowMessage(
      &_context.Ui,
      {"Error", "Something went wrong trying to purchase this item, please try again later!", "Okay"});
}

void CoinPurchase::ReportSpending(const StoreItemRecord& item) const {
  const bool inClassicLevel = _context.IsClassic() && _context.IsInLevelScene();
  _context.Analytics.CoinSpent(
      inClassicLevel ? _context.Info.CurrentLevelId : _context.Levels.MaxLevelReached(),
      _context.Levels.CurrentRound(), item.Id, static_cast<int>(CoinPriceOf(item)), _context.LevelVersion());
}

}  // namespace Tamsel
