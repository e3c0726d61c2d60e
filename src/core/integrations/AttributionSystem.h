// The install-attribution SDK as a service.
#pragma once

#include "core/InitializableSystem.h"
#include "core/integrations/DescribeSystem.h"
#include "platform/base/Log.h"
#include "platform/sdk/analytics/AttributionSdk.h"

namespace Tamsel {

/// What the player answered when asked to allow tracking.
enum class TrackingStatus { Unsupported = -1, NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

class AttributionSystem : public InitializableSystem, public IPausableSystem {
 public:
  AttributionSystem(const IUserIdSource& userSystem, IAppLogger& logger, AttributionSdk& sdk,
                    AttributionConfig config);

  Task<> PauseResumeAsync(bool paused) override;

  void TrackEvent(const AttributionEvent& event);
  void AddSessionCallbackParameter(const std::string& key, const std::string& value);
  /// Empty before initialisation.
  std::string GetAdID() const { return IsInitialized() ? _sdk.DeviceId() : ""; }

  /// This platform has no tracking permission: the status is `Unsupported` and the callback is never called.
  TrackingStatus GetAppTrackingAuthorizationStatus() const;
  void RequestTrackingAuthorizationWithCompletionHandler(
      const std::function<void(TrackingStatus)>& callback) const;

  AttributionSdk& Sdk() const { return _sdk; }

  std::string ToString() const { return DescribeSystem(*this) + ", AttributionConfig: AttributionConfig"; }

 private:
  Task<> Initialize() override;

  const IUserIdSource& _userSystem;
  IAppLogger& _logger;
  AttributionSdk& _sdk;
  AttributionConfig _attributionConfig;
};

}  // namespace Tamsel
