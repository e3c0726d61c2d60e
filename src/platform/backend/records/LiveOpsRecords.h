// Flags, experiments, events and identity properties of the live operations.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/records/IdMap.h"
#include "platform/base/Clock.h"

namespace Ostrel {

using PropertyTexts = std::map<std::string, std::string>;

struct LiveOpsFlag {
  std::string Name;
  std::optional<std::string> Value;
};

/// The flags that exist among those asked for.
struct FlagList {
  std::vector<LiveOpsFlag> Flags;

  /// Null when the flag does not exist.
  const LiveOpsFlag* Find(std::string_view name) const {
    for (const auto& flag : Flags) {
      if (flag.Name == name) return &flag;
    }
    return nullptr;
  }

  /// None when the flag does not exist or has no value.
  std::optional<std::string> ValueOf(std::string_view name) const {
    const auto* flag = Find(name);
    return flag ? flag->Value : std::nullopt;
  }
};

struct LiveOpsExperiment {
  std::string Name;
  std::string Variant;
};

struct LiveOpsEvent {
  std::string Name;
  DateTime Timestamp;
  std::string Value;
  PropertyTexts Metadata;
};

}  // namespace Ostrel
