/*
 * Writes the start settings and each reported ad revenue to the journal; starting also sets the id
 * that `DeviceId` returns.
 */
#include "platform/sdk/analytics/AttributionSdk.h"

namespace Ostrel {

void AttributionSdk::Start(const AttributionConfig& config) {
  // The external id "42" gives "install-42". Without a token the id keeps its earlier value.
  if (!config.AppToken.empty()) _deviceId = "install-" + config.ExternalDeviceId;
  // The app token is left out of the entry, and the log level goes in as its number, 3 for Info.
  Record("start", config.Environment == AttributionEnvironment::Production ? "production" : "sandbox",
         {{"externalDeviceId", config.ExternalDeviceId},
          {"logLevel", static_cast<int>(config.LogLevel)},
          {"sendInBackground", config.SendInBackground},
          {"eventBuffering", config.EventBuffering},
          {"launchDeferredDeepLink", config.LaunchDeferredDeepLink}});
}

void AttributionSdk::TrackAdRevenue(const AttributionAdRevenue& revenue) {
  Record("adRevenue", revenue.Source,
         {{"revenue", revenue.Revenue},
          {"currency", revenue.Currency},
          {"network", revenue.Network},
          {"unit", revenue.Unit},
          {"placement", revenue.Placement}});
}

}  // namespace Ostrel
