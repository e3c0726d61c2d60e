// A number that the backend keeps for the player, and a change to one.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/Namespaces.h"

namespace Ostrel {

struct StatRecord {
  int64_t Value = 0;
  /// The highest value that it ever had.
  int64_t Max = 0;
};

enum class StatOperator { Set, Delta };

struct StatChange {
  std::string Name;
  int64_t Value = 0;
  StatOperator Operator = StatOperator::Set;

  bool operator==(const StatChange&) const = default;
};

}  // namespace Ostrel
