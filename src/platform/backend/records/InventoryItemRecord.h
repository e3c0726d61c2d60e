// An item that the player owns or, with a count of 0, its definition in the codex.
#pragma once

#include <cstdint>

#include "platform/backend/records/IdMap.h"

namespace Ostrel {

struct InventoryItemRecord {
  std::string Id;
  std::string Name;
  std::string Category;
  int64_t Count = 0;
  IdMap<double> NumericProperties;
  IdMap<std::string> StringProperties;
};

}  // namespace Ostrel
