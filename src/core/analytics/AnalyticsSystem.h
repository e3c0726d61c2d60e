// Fans each analytics event out to live operations, app services, telemetry and attribution, in that order.
// No operation waits or fails.
#pragma once

#include <string>

#include "platform/backend/system/IAppSystem.h"
#include "platform/base/Log.h"
#include "platform/sdk/PropertyMap.h"

namespace Ostrel {
class LiveOpsService;
}
namespace Tamsel {
class AppServicesSystem;
class AttributionSystem;
class GameTelemetrySystem;
}  // namespace Tamsel

namespace Ostrel {

struct AdImpressionData {
  std::string AdFormat;
  std::string AdSource;
  std::string AdPlatform;
  std::string AdUnitName;
  std::string Currency;
  double Value = 0;
  std::string AdPlacement;
};

class AnalyticsSystem : public virtual IAppSystem {
 public:
  AnalyticsSystem(LiveOpsService& liveOpsService, Tamsel::AppServicesSystem& appServicesSystem,
                  Tamsel::GameTelemetrySystem& gameTelemetrySystem,
                  Tamsel::AttributionSystem& attributionSystem, IAppLogger& logger);

  std::string Name() const override { return "AnalyticsSystem"; }

  /// Every service counts installations by itself, so nothing is sent.
  virtual void Install() {}
  virtual void AppLaunch();
  virtual void AppClosed();
  virtual void TutorialBegin(const std::string& tutorialId, int numericId);
  virtual void TutorialStepCompleted(const std::string& id, const std::string& stepId);
  virtual void TutorialEnd(const std::string& tutorialId, int numericId);
  virtual void ScreenViewed(const std::string& screenName, const std::string& screenBefore = "");
  virtual void SdkInitialization(const std::string& name, const std::string& result, int duration);
  virtual void AdImpression(const AdImpressionData& impression);

 protected:
  /// What an event is called by each service. One without a name does not get it.
  struct EventNames {
    std::string_view LiveOps;
    std::string_view AppServices;
    std::string_view Design;
  };

  /// `value` is the live-operations event's value text.
  void Send(const EventNames& names, const PropertyValue& value, const PropertyMap& properties);

  Tamsel::GameTelemetrySystem& Telemetry() const { return _gameTelemetrySystem; }
  Tamsel::AttributionSystem& Attribution() const { return _attributionSystem; }

 private:
  Task<> LogCustomLiveOpsEvent(std::string eventName, PropertyMap properties, std::string value);

  LiveOpsService& _liveOpsService;
  Tamsel::AppServicesSystem& _appServicesSystem;
  Tamsel::GameTelemetrySystem& _gameTelemetrySystem;
  Tamsel::AttributionSystem& _attributionSystem;
  IAppLogger& _logger;
};

}  // namespace Ostrel
