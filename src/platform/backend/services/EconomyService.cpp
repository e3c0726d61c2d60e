/*
 * Buys store items so that a lost answer leads neither to a false refusal nor to a forgotten
 * payment. `BuyAsync` sends the tries under one request id and, if they fail in doubt, asks the
 * backend about that id. A purchase that stays in doubt goes into `_lost`, where
 * `SettleLostPurchasesAsync` asks about it again. The wallet and the store items are replaced
 * together by `UpdateCache`.
 */
#include "platform/backend/services/EconomyService.h"

#include "platform/backend/client/RetryPolicies.h"
#include "platform/backend/client/RetryScope.h"
#include "platform/backend/records/RecordJson.h"
#include "platform/backend/services/GameServerService.h"

namespace Ostrel {

namespace {
constexpr const char* kPurchaseOperation = "economy.purchase";
}  // namespace

Task<> EconomyService::RefreshAsync() { return ReadAsync("economy.get", {}); }

std::optional<StoreItemRecord> EconomyService::FindStoreItem(std::string_view id) const {
  const auto item = std::ranges::find(_storeItems, id, &StoreItemRecord::Id);
  return item == _storeItems.end() ? std::nullopt : std::optional(*item);
}

Task<PurchaseResult> EconomyService::BuyAsync(std::string itemId, std::function<void()> whenMade) {
  // The request id is drawn once, outside the retried call, so that all tries share it and one
  // question to the backend covers them all.
  LostPurchase purchase{.itemId = itemId,
                        .requestId = RetryScope::NextRequestId(kPurchaseOperation),
                        .whenMade = std::move(whenMade)};
  const std::exception_ptr failure = co_await ErrorOf(RetryOnNetwork<GrantedReward>(
      RetryPolicies::Purchase, [&] { return SendPurchaseAsync(itemId, purchase.requestId); },
      [&purchase](int, const std::exception_ptr& failed, bool) {
        // Gathered with `|=`, because a later try that surely did not arrive says nothing about an
        // earlier one that may have.
        purchase.mayHaveArrived |= MayHaveBeenApplied(failed);
      }));
  if (failure && !purchase.mayHaveArrived) co_return {PurchaseOutcome::NotMade, failure};
  if (failure) {
    // Three answers are possible: null keeps the purchase as lost, false means it was not made,
    // and true lets it go on to be reported like one that succeeded at once.
    const auto applied = co_await WasAppliedAsync(purchase.requestId);
    if (!applied) {
      KeepLost(std::move(purchase));
      co_return {PurchaseOutcome::NotKnown, failure};
    }
    if (!*applied) co_return {PurchaseOutcome::NotMade, failure};
    // The answer to the paying try was lost, so the wallet is read afresh, here before `whenMade`
    // runs.
    co_await ReadWalletAfterPurchase();
  }
  ReportMade(purchase);
  co_return {PurchaseOutcome::Made, nullptr};
}

Task<bool> EconomyService::SettleLostPurchasesAsync() {
  // The ids are copied because `_lost` can change during each wait, which would break a loop over
  // the list itself. Purchases lost meanwhile are left to the next call.
  std::vector<std::string> asked;
  asked.reserve(_lost.size());
  for (const LostPurchase& purchase : _lost) asked.push_back(purchase.requestId);
  bool anyMade = false;
  for (const std::string& requestId : asked) {
    const auto applied = co_await WasAppliedAsync(requestId);
    // A round that ran meanwhile may have settled it already.
    const auto lost = std::ranges::find(_lost, requestId, &LostPurchase::requestId);
    // Without an answer the purchase stays in the list for a later round. An answer of false
    // removes it below without a report.
    if (!applied || lost == _lost.end()) continue;
    // Moved out and erased before the report, so that `whenMade` runs when the list no longer
    // holds the purchase.
    const LostPurchase settled = std::move(*lost);
    _lost.erase(lost);
    if (*applied) {
      anyMade = true;
      ReportMade(settled);
    }
  }
  // One read serves however many purchases were found made.
  if (anyMade) co_await ReadWalletAfterPurchase();
  co_return anyMade;
}

Task<> EconomyService::GrantAsync(std::map<std::string, int64_t> currencies) {
  return WriteAsync("economy.grant", {{"Currencies", currencies}});
}

Task<> EconomyService::BookLevelWinAsync(LevelWin win) { return WriteAsync("economy.level_won", win); }

void EconomyService::KeepLost(LostPurchase purchase) {
  // Copied first, since the purchase is moved into the list before the event is raised. A listener
  // thus finds `HasLostPurchases` true already.
  const std::string itemId = purchase.itemId;
  _lost.push_back(std::move(purchase));
  OnPurchaseNotKnown(itemId);
}

void EconomyService::ReportMade(const LostPurchase& purchase) const {
  if (!purchase.whenMade) return;
  // A standard exception from the callback is logged and stops here: the purchase was made all the
  // same, and other lost ones may still have to be settled.
  try {
    purchase.whenMade();
  } catch (const std::exception& failure) {
    Logger().Error("Could not report the purchase of {0}: {1}", purchase.itemId, failure.what());
  }
}

Task<GrantedReward> EconomyService::SendPurchaseAsync(std::string itemId, std::string requestId) {
  const Json result = co_await AcceptAsync(
      Server().Client().WriteAsync(kPurchaseOperation, {{"ItemId", itemId}}, std::move(requestId)));
  co_return result.get<GrantedReward>();
}

Task<std::optional<bool>> EconomyService::WasAppliedAsync(std::string requestId) {
  const auto answer = WithNetworkRetries<bool>([&] { return Server().Client().WasAppliedAsync(requestId); });
  // `ErrorOf` waits for the task and gives its failure as a value, so `Result` is read only after
  // success.
  if (co_await ErrorOf(answer)) co_return std::nullopt;
  co_return answer.Result();
}

Task<> EconomyService::ReadWalletAfterPurchase() {
  // A failed read is only logged, as it does not undo the purchase; the outcome is still reported
  // as made.
  if (const auto error = co_await ErrorOf(WithNetworkRetries([this] { return RefreshAsync(); })))
    Logger().Warn("[EconomyService] Could not read the wallet after a purchase: {0}", Describe(error));
}

void EconomyService::UpdateCache(const Json& state) {
  _wallet = state.at("Wallet").get<IdMap<int64_t>>();
  _storeItems = state.at("StoreItems").get<std::vector<StoreItemRecord>>();
}

}  // namespace Ostrel
