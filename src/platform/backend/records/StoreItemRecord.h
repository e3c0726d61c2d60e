// Something that the store sells.
#pragma once

#include "platform/backend/records/Rewards.h"

namespace Ostrel {

struct StoreItemCost {
  IdMap<int64_t> Currencies;
  /// The price as a card shows it.
  std::string PriceText;
};

struct StoreItemRecord {
  std::string Id;
  std::string Name;
  std::string Description;
  std::string Category;
  StoreItemCost Cost;
  RewardDefinition AvailableRewards;
  IdMap<std::string> AdditionalProperties;
};

}  // namespace Ostrel
