/*
 * Turns the items of the economy service into cards and carries a purchase from the buy button to
 * the result popup. Each notification of the service rebuilds the listing: items are grouped and
 * sorted, stale cards destroyed, and the others refilled in place or created, with `_cards`
 * holding what is on screen. A purchase goes in a fixed order: overlay opened, purchase made,
 * overlay closed, result shown, holdings read again. Both popups are optional, and a missing
 * template skips just that step. Initialize has to come before OnShown, because a refresh reaches
 * the cards only through the subscription.
 */
#include "home/shop/AbstractStoreItemsManager.h"

#include <algorithm>

#include "core/store/StorePurchases.h"
#include "home/shop/StoreItemCard.h"
#include "platform/backend/services/EconomyService.h"
#include "platform/backend/system/SystemsContainer.h"
#include "platform/engine/templates/Attributes.h"
#include "ui/UISystem.h"
#include "ui/dialogs/GeneralPopup.h"
#include "ui/dialogs/LoadingPopup.h"

namespace Ostrel {

namespace {
constexpr int kRefreshSpinnerDelayMs = 750;

void LogSetUpFailure(const StoreItemRecord& storeItem, const std::exception& failure) {
  EngineLog().Error("Something went wrong setting up the StoreItem: {0}, error is: {1}", storeItem.Id,
                    failure.what());
}

/// From the fewest coins to the most. An item without coins is logged and left out.
std::vector<StoreItemRecord> ListGroup(const std::function<bool(const std::string&)>& isInGroup) {
  std::vector<StoreItemRecord> group;
  for (const auto& storeItem : GetSystem<EconomyService>().StoreItems()) {
    if (!isInGroup(storeItem.Category)) continue;
    try {
      // Called for its exception alone. The sort below calls it again, and a throw there would
      // lose the whole group instead of one item.
      GuaranteedCoins(storeItem);
      group.push_back(storeItem);
    } catch (const ArgumentError& failure) {
      LogSetUpFailure(storeItem, failure);
    }
  }
  // Stable, so items with equal coins keep the order of the service: A with 500, B with 100 and C
  // with 100 become B, C, A.
  std::ranges::stable_sort(group, {}, GuaranteedCoins);
  return group;
}

Task<> CloseOverlay(Handle<LoadingPopup> overlay) {
  if (overlay) co_await GetSystem<UISystem>().GetPopups().CloseAsync(overlay);
}
}  // namespace

void AbstractStoreItemsManager::Configure(const Attributes& attributes) {
  _bundleCard = attributes.RequiredText("bundleCard");
  _regularCard = attributes.RequiredText("regularCard");
  _loadingPopup = attributes.Text("loadingPopup");
  _generalPopup = attributes.Text("generalPopup");
}

void AbstractStoreItemsManager::Initialize() {
  Keep(GetSystem<EconomyService>().Subscribe([this](const EconomyService&) {
    // A failed rebuild is logged here, so that it is not thrown into the service that is
    // notifying.
    try {
      GetStoreItems();
    } catch (const std::exception& failure) {
      EngineLog().Error("Something went wrong trying to display the store items, {0}", failure.what());
    }
  }));
}

void AbstractStoreItemsManager::GetStoreItems() {
  const auto bundles = ListGroup([this](const std::string& category) { return IsBundleCategory(category); });
  const auto coins = ListGroup([](const std::string& category) { return category == "Coins"; });
  // Goes first, so that whatever is left in `_cards` still has an item to be refilled from.
  RemoveCardsExcept(bundles, coins);

  // Shared by both groups so that the entrance animations follow on: two new bundles take 0 and 1,
  // and the first new coin pack takes 2. Refilled cards take no number.
  int newCards = 0;
  if (bundles.empty()) EngineLog().Info("bundles list is empty");
  PopulateStoreItems(bundles, _bundleCard, newCards);
  if (coins.empty()) EngineLog().Info("coins list is empty");
  PopulateStoreItems(coins, _regularCard, newCards);
}

void AbstractStoreItemsManager::RemoveCardsExcept(const StoreItems& bundles, const StoreItems& coins) {
  std::erase_if(_cards, [&](const auto& entry) {
    const auto isThis = [&](const StoreItemRecord& storeItem) { return storeItem.Id == entry.first; };
    const bool isStale = std::ranges::none_of(bundles, isThis) && std::ranges::none_of(coins, isThis);
    // Has to happen before the entry is erased, since the entry holds the handle through which the
    // node is reached.
    if (isStale) entry.second->Destroy();
    return isStale;
  });
}

void AbstractStoreItemsManager::PopulateStoreItems(const StoreItems& storeItems,
                                                   const std::string& cardTemplate, int& newCards) {
  for (const auto& storeItem : storeItems) {
    // Caught for each item, so that one broken record does not keep the items after it from being
    // shown.
    try {
      // An id that occurs twice gets one card: the second record refills the card that the first
      // one created.
      if (const auto card = _cards.find(storeItem.Id); card != _cards.end()) {
        card->second->Get<IStoreItemCard>().Populate(storeItem);
      } else {
        // The number is used up even when the creation throws, which leaves a gap in the animation
        // order and nothing worse.
        CreateCard(storeItem, cardTemplate, newCards++);
      }
    } catch (const std::exception& failure) {
      LogSetUpFailure(storeItem, failure);
    }
  }
}

void AbstractStoreItemsManager::CreateCard(const StoreItemRecord& storeItem, const std::string& cardTemplate,
                                           int index) {
  Node& node = _storeContainer->Instantiate(cardTemplate);
  node.SetName(storeItem.Id);
  try {
    auto& card = node.Get<IStoreItemCard>();
    card.Setup(*this);
    card.Populate(storeItem);
    card.ShowInitialAnimation(index);
  } catch (const std::exception&) {
    node.Destroy();
    throw;
  }
  // Entered only when the card is complete. After a failure the id stays unknown, so the next
  // rebuild tries to create the card again.
  _cards[storeItem.Id] = node;
}

Task<> AbstractStoreItemsManager::OnShown() {
  if (!_cards.empty()) co_return;
  const auto overlay = co_await OpenOverlay(kRefreshSpinnerDelayMs);
  // The error is kept as a value so that the overlay closes before it is thrown on. C++ allows no
  // co_await inside a catch block.
  const auto error = co_await ErrorOf(GetSystem<EconomyService>().RefreshAsync());
  co_await CloseOverlay(overlay);
  if (error) std::rethrow_exception(error);
}

// The record is taken by value because the card that asked can be refilled or destroyed while the
// purchase is awaited. An outcome of NotKnown returns false, just as NotMade does.
Task<bool> AbstractStoreItemsManager::BuyStoreItem(StoreItemRecord storeItem) {
  if (_loadingPopup.empty())
    EngineLog().Warn("A loading popup prefab hasn't been assigned to the StoreManager");
  const auto overlay = co_await OpenOverlay(std::nullopt);
  const PurchaseResult result = co_await PurchaseAndReport(std::move(storeItem));
  co_await CloseOverlay(overlay);
  co_await ShowResult(result);

  // Runs whatever the outcome, because a purchase whose outcome is NotKnown may still have changed
  // the holdings.
  co_await ReadWalletAndInventoryAfterPurchase();
  co_return result.Outcome == PurchaseOutcome::Made;
}

Task<PurchaseResult> AbstractStoreItemsManager::PurchaseAndReport(StoreItemRecord storeItem) {
  // What an earlier purchase whose answer was lost became is told first, its coins spent included.
  co_await CatchUpHoldingsAsync();
  const PurchaseResult result = co_await BuyStoreItemAsync(storeItem.Id, SpendingReport(storeItem));
  if (result.Failure) {
    EngineLog().Error("Something went wrong trying to purchase this store item: {0}, error: {1}",
                      storeItem.Id, Describe(result.Failure));
  }
  // NotKnown and NotMade both arrive as false. An exception is only logged, since the outcome
  // already stands and still has to reach the player.
  try {
    OnSoftCurrencyPurchaseResult(result.Outcome == PurchaseOutcome::Made, storeItem);
  } catch (const std::exception& failure) {
    EngineLog().Error("Could not report the purchase of {0}: {1}", storeItem.Id, failure.what());
  }
  co_return result;
}

Task<> AbstractStoreItemsManager::ShowResult(PurchaseResult result) {
  if (_generalPopup.empty()) {
    EngineLog().Warn("A general popup prefab hasn't been assigned to the StoreManager");
    co_return;
  }
  auto& ui = GetSystem<UISystem>();
  const auto popup = ui.InstantiatePopup<GeneralPopup>(_generalPopup);
  // Begins as the text for Made. The other two outcomes overwrite what differs and keep the button
  // and the exit.
  GeneralPopup::PopupData data{.HeaderText = "Success",
                               .InformationText = "Thank you for your purchase!",
                               .ActionButton1Text = "Okay",
                               .HasExitButton = true};
  if (result.Outcome == PurchaseOutcome::NotKnown) {
    // Neither a success nor a failure can be told: the backend may have made it.
    data.HeaderText = "No Connection";
    data.IconName = "Offline";
    data.InformationText =
        "Your purchase may not have gone through. Check your coins once you are back online.";
  } else if (result.Outcome == PurchaseOutcome::NotMade) {
    data.HeaderText = "Error";
    data.IconName = "Warning";
    data.InformationText = "Something went wrong trying to purchase this item, please try again later!";
  }
  popup->Initialize(data);
  co_await ui.GetPopups().AskAsync(popup);
}

// A null handle is a normal result that CloseOverlay accepts, so callers need no check of their
// own. Without a delay the popup's own default applies.
Task<Handle<LoadingPopup>> AbstractStoreItemsManager::OpenOverlay(std::optional<int> showContentDelayMs) {
  if (_loadingPopup.empty()) co_return Handle<LoadingPopup>();
  auto& ui = GetSystem<UISystem>();
  const auto overlay = ui.InstantiatePopup<LoadingPopup>(_loadingPopup);
  if (showContentDelayMs) {
    overlay->Initialize(true, *showContentDelayMs);
  } else {
    overlay->Initialize(true);
  }
  co_await ui.GetPopups().OpenAsync(overlay);
  co_return overlay;
}

}  // namespace Ostrel
