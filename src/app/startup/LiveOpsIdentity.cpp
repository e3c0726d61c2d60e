/*
 * Signs the player in to live operations under the game server's user id, and later adds the push
 * token and the attribution id as properties. A push token goes out at once when live operations
 * are initialized; otherwise it waits in `_pushToken` until the attribution id is sent.
 */
#include "app/startup/LiveOpsIdentity.h"

#include "core/BackgroundCall.h"
#include "core/config/ResourcesSystem.h"
#include "core/integrations/AttributionSystem.h"
#include "platform/backend/services/GameServerService.h"
#include "platform/backend/services/LiveOpsService.h"
#include "platform/backend/system/SystemsContainer.h"
#include "platform/engine/AppEnvironment.h"

namespace Tamsel {

namespace {
constexpr char kPushTokenProperty[] = "pushTokenAndroid";
constexpr char kAttributionProperty[] = "attributionID";

// An empty value gives an empty map, so the property is left out of the request instead of being
// sent as empty text.
PropertyTexts UnlessEmpty(const char* property, const std::string& value) {
  return value.empty() ? PropertyTexts() : PropertyTexts{{property, value}};
}
}  // namespace

// Reads the configuration, the game server's user id and the attribution service, so all three
// services must exist before live operations sign in.
Task<ServerSession> LiveOpsIdentity::Authorize(LiveOpsClient& client) {
  const auto& configuration = GetSystem<ResourcesSystem>().ConfigurationData();
  const auto& device = AppEnvironment::Current();
  return client.AuthenticateAsync(
      GetSystem<GameServerService>().UserId(),
      {{"buildNumber", std::to_string(configuration.BuildNumber)},
       {"version", configuration.ClientVersion},
       {"platform", device.PlatformName},
       {"language", device.SystemLanguage}},
      UnlessEmpty(kAttributionProperty, GetSystem<AttributionSystem>().GetAdID()));
}

void LiveOpsIdentity::SendPushToken(const std::string& pushToken) {
  EngineLog().Info("Sending Push Token:");
  if (auto& liveOps = GetSystem<LiveOpsService>(); liveOps.IsInitialized()) {
    RunInBackground("send the push token",
                    liveOps.Client().UpdatePropertiesAsync({{kPushTokenProperty, pushToken}}));
  } else {
    // Only the latest token is kept: a second early one replaces the first.
    _pushToken = pushToken;
  }
}

Task<> LiveOpsIdentity::SendAttributionId(const std::string& adId) const {
  return GetSystem<LiveOpsService>().Client().UpdatePropertiesAsync(
      UnlessEmpty(kPushTokenProperty, _pushToken), {{kAttributionProperty, adId}});
}

}  // namespace Tamsel
