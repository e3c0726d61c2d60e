// The game-telemetry service: design, progression, resource and ad events.
#pragma once

#include "platform/base/Event.h"
#include "platform/sdk/SdkJournal.h"

namespace Ostrel {

class AdMediationSdk;

class GameTelemetrySdk : JournaledSdk {
 public:
  enum class Progression { Start, Complete, Fail };

  GameTelemetrySdk(SdkJournal& journal, AdMediationSdk& ads)
      : JournaledSdk(journal, "Telemetry"), _ads(ads) {}

  void Initialize() { Record("initialize"); }
  void SetCustomUserId(std::string_view userId) { Record("user", userId); }

  void NewDesignEvent(std::string_view name, const PropertyMap& fields) { Record("design", name, fields); }
  /// `levels` name the place, from the widest to the narrowest.
  void NewProgressionEvent(Progression status, const std::vector<std::string>& levels,
                           std::optional<int> score = std::nullopt);
  void NewAdShownEvent(std::string_view format, const std::string& network, const std::string& placement);
  void NewResourceSinkEvent(std::string_view currency, int amount, const std::string& itemType,
                            const std::string& itemId);

  /// From now on the service records the revenue of every ad by itself.
  void SubscribeToAdImpressions();

 private:
  AdMediationSdk& _ads;
  Subscriptions _impressions;
};

}  // namespace Ostrel
