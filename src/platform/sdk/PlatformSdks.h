// The SDK layers of one run of the game, around their one journal.
#pragma once

#include "platform/sdk/ads/AdMediationSdk.h"
#include "platform/sdk/analytics/AppServicesSdk.h"
#include "platform/sdk/analytics/AttributionSdk.h"
#include "platform/sdk/analytics/GameTelemetrySdk.h"
#include "platform/sdk/analytics/SessionRecordingSdk.h"
#include "platform/sdk/analytics/SocialSdk.h"
#include "platform/sdk/notifications/LocalNotificationCenter.h"
#include "platform/sdk/store/AppStoreServices.h"

namespace Ostrel {

// The order of the members matters, because they are built in the order of their declaration and
// destroyed in reverse. `Journal` comes first since the constructors of the others take it, and it
// outlives them.
struct PlatformSdks {
  explicit PlatformSdks(const std::string& dataDir) : Journal(dataDir), Notifications(Journal, dataDir) {}
  // This rules out moving as well, so the layers stay with the journal they were built with.
  PlatformSdks(const PlatformSdks&) = delete;

  SdkJournal Journal;
  LocalNotificationCenter Notifications;
  AppServicesSdk AppServices{Journal};
  AdMediationSdk AdMediation{Journal};
  // Also takes `AdMediation`, which must therefore stay declared above it.
  GameTelemetrySdk Telemetry{Journal, AdMediation};
  SessionRecordingSdk SessionRecording{Journal};
  AttributionSdk Attribution{Journal};
  SocialSdk Social{Journal};
  AppStoreServices AppStore{Journal};
};

}  // namespace Ostrel
