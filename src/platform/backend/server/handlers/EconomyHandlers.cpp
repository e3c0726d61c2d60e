// The wallet and the store.
#include <fmt/format.h>

#include "platform/backend/records/RecordJson.h"
#include "platform/backend/server/HandlerTable.h"
#include "platform/backend/server/Holdings.h"
#include "platform/backend/server/Progress.h"

namespace Ostrel {

namespace {
constexpr const char* kPurchaseDays = "purchase_days";
constexpr int64_t kSecondsPerDay = int64_t{24} * 60 * 60;

struct Offer {
  StoreItemRecord record;
  /// "once", "daily" (once a UTC day) or empty.
  std::string limit;
};
using Store = IdMap<Offer>;

// Takes the entry by value because Limit, which belongs to the offer and not to the record, is
// removed before the rest is read.
Offer ReadOffer(const Catalogue& catalogue, const std::string& id, Json entry) {
  Offer offer{.limit = entry.value("Limit", "")};
  RequireValid(offer.limit.empty() || offer.limit == "once" || offer.limit == "daily",
               "Limit is \"once\" or \"daily\"");
  entry.erase("Limit");
  // The id is the entry's key in the catalogue, set after reading so that it overrides an Id
  // inside the entry.
  entry.get_to(offer.record).Id = id;
  catalogue.Check(offer.record.AvailableRewards);

  StoreItemCost& cost = offer.record.Cost;
  int64_t price = 0;
  for (const auto& [currency, amount] : cost.Currencies) {
    RequireValid(catalogue.Currencies().Contains(currency) && amount >= 0, "the price is invalid");
    // The sum over all currencies tells a free item from a paid one; as no amount is negative, it
    // is 0 only when each of them is.
    price += amount;
  }
  // Without a limit, a free item could be taken again and again.
  RequireValid(price > 0 || !offer.limit.empty(), "a free item needs a Limit");
  if (cost.PriceText.empty()) cost.PriceText = price > 0 ? std::to_string(price) : "Free";
  return offer;
}

// Works from the day number saved at the last purchase. A "once" item is used up as soon as it has
// an entry, whatever the day; a "daily" one only while the entry equals today.
bool IsUsedUp(const Offer& offer, const Call& call, const Json& purchaseDays) {
  const auto day = purchaseDays.find(offer.record.Id);
  if (offer.limit.empty() || day == purchaseDays.end()) return false;
  // Whole division makes the day change at midnight UTC: second 86399 is in day 0 and second 86400
  // in day 1.
  return offer.limit == "once" || *day == call.NowSec() / kSecondsPerDay;
}

Json Purchase(const Store& store, Call& call, const Json& arguments) {
  const Offer& offer = RequireDefined(store, arguments.at("ItemId"));
  if (!offer.limit.empty()) {
    Json purchaseDays = call.Load(kPurchaseDays);
    Require(!IsUsedUp(offer, call, purchaseDays), Refusal::FailedPrecondition, "That item is used up.");
    // Overwrites the earlier day, so a daily item keeps one entry however often it is bought.
    purchaseDays[offer.record.Id] = call.NowSec() / kSecondsPerDay;
    call.Save(kPurchaseDays, purchaseDays);
  }
  // The price is taken before the reward is granted, so the currencies in the reward are not yet
  // there when the item is paid for.
  for (const auto& [currency, price] : offer.record.Cost.Currencies) AddCurrency(call, currency, -price);
  return GrantReward(call, offer.record.AvailableRewards);
}

Json Grant(Call& call, const Json& arguments) {
  for (const auto& [currency, amount] : arguments.at("Currencies").get<IdMap<int64_t>>()) {
    // AddCurrency takes signed amounts, as Purchase shows, so a negative grant would take currency
    // away.
    Require(amount >= 0, Refusal::InvalidArgument, "A grant cannot be negative.");
    AddCurrency(call, currency, amount);
  }
  return {};
}

Json View(const Store& store, Call& call, const Json&) {
  const Json purchaseDays = call.Load(kPurchaseDays);
  Json state{{"Wallet", WalletOf(call)}, {"StoreItems", Json::array()}};
  for (const auto& [id, offer] : store) {
    // Leaves out what Purchase would refuse; a daily item is listed again on the next UTC day.
    if (!IsUsedUp(offer, call, purchaseDays)) state["StoreItems"].push_back(offer.record);
  }
  return state;
}
}  // namespace

void AddEconomyHandlers(HandlerTable& handlers, const Catalogue& catalogue) {
  Store store;
  catalogue.ForEachEntry("store", [&](const std::string& id, const Json& entry) {
    store[id] = ReadOffer(catalogue, id, entry);
  });

  // Every bound handler holds its own copy of the store, which does not change after start-up.
  const HandlerStep view = std::bind_front(View, store);
  handlers["economy.get"] = {.view = view};
  handlers["economy.purchase"] = {std::bind_front(Purchase, store), view};
  handlers["economy.grant"] = {Grant, view};
  // With the wallet that it paid into, as a grant; the stats show the place at their next read.
  handlers["economy.level_won"] = {
      [](Call& call, const Json& arguments) { return BookLevelWin(call, arguments.get<LevelWin>()); }, view};
}

}  // namespace Ostrel
