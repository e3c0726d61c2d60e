#include "app/startup/ServerSignIn.h"

#include <fmt/format.h>

#include "core/config/ConfigurationData.h"
#include "platform/backend/client/GameServerClient.h"
#include "platform/engine/AppEnvironment.h"
#include "platform/storage/DeviceStorage.h"

namespace Tamsel {

namespace {
constexpr char kAuthToken[] = "AuthToken";
constexpr char kRefreshToken[] = "RefreshToken";
constexpr char kDeviceId[] = "DeviceId";
/// A stored session with less life left than this is not worth restoring.
constexpr std::chrono::hours kLeastLifeLeft{1};
}  // namespace

void ServerSignIn::Attach(GameServerClient& client, const ConfigurationData& configuration) {
  _configuration = &configuration;
  _sessionUpdates =
      client.OnSessionUpdated.Subscribe([this](const ServerSession& session) { StoreTokens(session); });
  _accountClosings = client.OnAccountFoundClosed.Subscribe([] {
    DeleteAllPreferences();
    AppEnvironment::Current().Quit();
  });
}

Task<ServerSession> ServerSignIn::Authorize(GameServerClient& client) const {
  const auto restored = ServerSession::Restore(Stored(kAuthToken), Stored(kRefreshToken));
  if (restored && !restored->HasRefreshExpired(UtcNow() + kLeastLifeLeft)) return TaskFromResult(*restored);
  return AuthenticateDevice(&client);
}

Task<ServerSession> ServerSignIn::AuthenticateDevice(GameServerClient* client) const {
  std::string deviceId = Stored(kDeviceId);
  if (deviceId.empty()) {
    deviceId = DeviceId();
    // The account that the backend makes for it is found again only by an id that is on the disk.
    co_await DeviceIdWritten();
  }
  const ServerSession session = co_await client->AuthenticateDeviceAsync(
      deviceId, /*create=*/true,
      {{"client_version", _configuration->ClientVersion},
       {"client_build", std::to_string(_configuration->BuildNumber)}});
  StoreTokens(session);
  ProtectedStore().Set(Key(kDeviceId), deviceId);
  // A refused key stops the start as any refused write does.
  co_await ProtectedStore().KeyWritten();
  co_return session;
}

void ServerSignIn::StoreTokens(const ServerSession& session) const {
  ProtectedStore().Set(Key(kAuthToken), session.AuthToken);
  ProtectedStore().Set(Key(kRefreshToken), session.RefreshToken);
}

std::string ServerSignIn::Key(std::string_view name) const {
  return fmt::format("server.{}_{}", name, NameOf(_configuration->ActiveEnvironment));
}

std::string ServerSignIn::Stored(std::string_view name) const {
  return ProtectedStore().Get(Key(name)).value_or("");
}

}  // namespace Tamsel
