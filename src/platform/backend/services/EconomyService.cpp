#include "platform/backend/services/EconomyService.h"

#include "platform/backend/client/RetryScope.h"
#include "platform/backend/records/RecordJson.h"
#include "platform/backend/services/GameServerService.h"

namespace Ostrel {

Task<> EconomyService::RefreshAsync() { return ReadAsync("economy.get", {}); }

std::optional<StoreItemRecord> EconomyService::FindStoreItem(std::string_view id) const {
  const auto item = std::ranges::find(_storeItems, id, &StoreItemRecord::Id);
  return item == _storeItems.end() ? std::nullopt : std::optional(*item);
}

Task<GrantedReward> EconomyService::PurchaseStoreItemAsync(std::string itemId) {
  constexpr const char* kOperation = "economy.purchase";
  GameServerClient& client = Server().Client();
  // After any other write the player may have used the goods, and means to buy more.
  const bool repeats = _unanswered && _unanswered->repeatable && _unanswered->itemId == itemId &&
                       _unanswered->writeCount == client.WriteCount();
  const std::string requestId = repeats ? _unanswered->requestId : RetryScope::NextRequestId(kOperation);
  _unanswered.reset();

  const auto purchase = AcceptAsync(client.WriteAsync(kOperation, {{"ItemId", itemId}}, requestId));
  const uint64_t writeCount = client.WriteCount();
  if (IsNetworkError(co_await ErrorOf(purchase))) _unanswered = {itemId, requestId, writeCount};
  co_return purchase.Result().get<GrantedReward>();
}

Task<std::optional<bool>> EconomyService::WasLostPurchaseMadeAsync(std::string itemId) {
  if (!_unanswered || _unanswered->itemId != itemId) co_return false;
  const std::string requestId = _unanswered->requestId;
  std::optional<Task<bool>> answer;
  const auto ask = [&]() -> Task<> { return answer.emplace(Server().Client().WasAppliedAsync(requestId)); };
  if (co_await ErrorOf(WithNetworkRetries(ask))) co_return std::nullopt;
  // Settled either way: buying again is a new purchase.
  _unanswered.reset();
  const bool made = answer->Result();
  if (made) {
    if (const auto error = co_await ErrorOf(WithNetworkRetries([this] { return RefreshAsync(); })))
      Logger().Warn("[EconomyService] Could not read the wallet after a purchase: {0}", Describe(error));
  }
  co_return made;
}

Task<> EconomyService::GrantAsync(std::map<std::string, int64_t> currencies) {
  return WriteAsync("economy.grant", {{"Currencies", currencies}});
}

void EconomyService::UpdateCache(const Json& state) {
  _wallet = state.at("Wallet").get<IdMap<int64_t>>();
  _storeItems = state.at("StoreItems").get<std::vector<StoreItemRecord>>();
  // The wallet now shows whether that purchase was made.
  if (_unanswered) _unanswered->repeatable = false;
}

}  // namespace Ostrel
