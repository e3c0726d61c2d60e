// The value of the live-operations flag "MediationAdsConfig".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/Namespaces.h"

namespace Tamsel {

struct AdFormatConfig {
  std::string AdUnitId_Android;
  std::string AdUnitId_IOS;
  bool IsActive = false;
  /// The least seconds of game time between two ads.
  int64_t ShowInterval = 0;
  int MinimumLevel = 0;

  std::string ToString() const;
};

struct MediationAdsConfig {
  AdFormatConfig Interstitial;
  AdFormatConfig Rewarded;

  /// An absent key keeps its default. Throws on a text that is no such record.
  static MediationAdsConfig Parse(std::string_view json);
  std::string ToString() const;
};

}  // namespace Tamsel
