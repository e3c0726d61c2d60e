/*
 * Pairs the reachable "Buy" buttons with store items by climbing from the component a press would
 * hit to the nearest node named after an item, and turns an item into the goods the accounts
 * expect.
 */
#include "playtest/ShopCards.h"

#include "platform/backend/system/SystemsContainer.h"
#include "platform/engine/input/PointerRouter.h"

namespace Tamsel {

namespace {
/// The store item whose card holds the button.
std::optional<StoreItemRecord> CardOf(const Sight::ReachableButton& button) {
  const auto* handler = dynamic_cast<const Component*>(PointerRouter::PressHandlerAt(button.point));
  for (const Node* node = handler ? &handler->GetNode() : nullptr; node; node = node->Parent()) {
    if (auto item = GetSystem<EconomyService>().FindStoreItem(node->Name())) return item;
  }
  return std::nullopt;
}
}  // namespace

std::vector<std::pair<Sight::ReachableButton, StoreItemRecord>> ShopCards(Playtest& playtest) {
  std::vector<std::pair<Sight::ReachableButton, StoreItemRecord>> cards;
  for (const auto& button : Sight::Buttons(playtest.GetEngine().GetStage())) {
    if (button.name != "Buy") continue;
    // A button with no such node above it is left out.
    if (auto item = CardOf(button)) cards.emplace_back(button, std::move(*item));
  }
  return cards;
}

Goods GoodsOf(const StoreItemRecord& item) {
  // An item without a price in coins costs 0 here. Rewards count at their minimum, so a range of 2
  // to 5 adds 2.
  Goods goods{.price = item.Cost.Currencies.ValueOr("coins", 0)};
  for (const auto& [id, range] : item.AvailableRewards.Guaranteed.Currencies) {
    if (id == "coins") goods.coins += range.Min;
  }
  for (const auto& [id, range] : item.AvailableRewards.Guaranteed.Items) goods.items[id] += range.Min;
  return goods;
}

}  // namespace Tamsel
