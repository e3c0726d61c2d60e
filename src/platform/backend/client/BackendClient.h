// What the game-server and live-operations clients share: a session that renews itself, and calls under it.
#pragma once

#include <functional>

#include "platform/backend/BackendErrors.h"
#include "platform/backend/records/ServerSession.h"
#include "platform/backend/transport/IBackendTransport.h"
#include "platform/base/Event.h"
#include "platform/base/JsonFwd.h"

namespace Ostrel {

class BackendClient {
 public:
  BackendClient(IBackendTransport& transport, ServerEndpoint endpoint);
  BackendClient(const BackendClient&) = delete;

  /// Takes the session that `authorize` gives. It is asked again whenever a session cannot be refreshed.
  Task<> SignInAsync(std::function<Task<ServerSession>()> authorize);

  const ServerSession& Session() const { return _session; }
  const std::string& Host() const { return _endpoint.Host; }

  /// Both give the answer, {"Result", "State"}. A write takes its id from the current `RetryScope`.
  Task<Json> ReadAsync(std::string operation, Json arguments);
  Task<Json> WriteAsync(std::string operation, Json arguments);
  Task<Json> WriteAsync(std::string operation, Json arguments, std::string requestId);
  /// A write that does the same however often it is applied. It goes without an id, which the backend would
  /// remember.
  Task<Json> RepeatableWriteAsync(std::string operation, Json arguments);

  /// Whether the backend applied the write sent with `requestId`, the id given to `WriteAsync`. Once it is
  /// answered, a write whose answer was lost has been applied, or never will be.
  Task<bool> WasAppliedAsync(std::string requestId);

  /// For a `RetryScope` whose writes a later launch may send again: no launch makes the same one twice. The
  /// backend remembers the ids of those writes until they are released.
  std::string NewLastingRequestId() const;
  /// Once no write of the scope made from `lastingId` will be sent again, in this launch or any other.
  Task<> ReleaseAsync(std::string lastingId);

  /// The tokens were refreshed, or emptied because the server no longer knows them.
  Event<const ServerSession&> OnSessionUpdated;
  /// A closing of the account whose answers were all lost is found to have gone through after all.
  Event<> OnAccountFoundClosed;

 protected:
  /// A call that needs no session and gives one.
  Task<ServerSession> RequestSessionAsync(std::string operation, Json arguments);

  void SetUsername(std::string username) { _session.Username = std::move(username); }
  /// Sends `operation`, which ends the account and its sessions, and signs out. It is tried under
  /// `RetryPolicies::Network`. Once an attempt may have been applied (`MayHaveBeenApplied`), no new sign-in
  /// is made, which would begin a new account, until the backend tells whether the account is there: a
  /// refresh that it refuses for a closed account tells that the closing went through, one refused because
  /// the session lapsed that it did not.
  Task<> CloseAccountAsync(std::string operation);

 private:
  Task<Json> CallAsync(std::string operation, const Json& arguments, std::string requestId,
                       bool kept = false);
  Task<std::string> SendWithSessionAsync(BackendRequest request);
  Task<> RenewOnceAsync();
  Task<> RenewAsync();
  /// Calls that follow end quietly: the account is gone, and nothing that was under way matters to it.
  void SignOut();

  IBackendTransport& _transport;
  ServerEndpoint _endpoint;
  /// Keeps this launch's request ids apart from those of every other, whatever its seed and clock.
  std::string _requestIdPrefix;
  std::function<Task<ServerSession>()> _authorize;
  ServerSession _session;
  Task<> _renewal;
  /// While the account may already be gone, a session that cannot be renewed is not begun anew.
  bool _holdSignIn = false;
  /// While the closing's attempts are under way.
  bool _closing = false;
  bool _accountGone = false;
};

}  // namespace Ostrel
