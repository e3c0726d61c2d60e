#include "platform/backend/client/BackendClient.h"

#include "platform/backend/Digests.h"
#include "platform/backend/client/RetryPolicies.h"
#include "platform/backend/client/RetryScope.h"
#include "platform/backend/records/RecordJson.h"
#include "platform/base/Runtime.h"

namespace Ostrel {

namespace {
constexpr std::chrono::minutes kRenewalMargin{5};

/// Text that is not valid UTF-8 travels with replacement characters, for the server to judge.
std::string Serialise(const Json& arguments) {
  return arguments.is_null() ? "{}" : arguments.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Refusal> RefusalOf(const std::exception_ptr& error) {
  if (!error) return std::nullopt;
  try {
    std::rethrow_exception(error);
  } catch (const ServerError& refusal) {
    return refusal.Code();
  } catch (...) {
    return std::nullopt;
  }
}

bool IsUnauthenticated(const std::exception_ptr& error) {
  return RefusalOf(error) == Refusal::Unauthenticated;
}

/// The backend refuses to refresh a session of an account that it no longer has so, and only so.
bool IsAccountClosed(const std::exception_ptr& error) { return RefusalOf(error) == Refusal::NotFound; }

Task<Json> Parse(Task<std::string> answer) { co_return Json::parse(co_await answer); }

/// Resumes the caller inside the retry scope that it called from, so that its next write is covered too.
Task<> Deliver(Task<Json> call, Signal<Json> answer, std::shared_ptr<RetryScope::State> scope) {
  std::exception_ptr error;
  try {
    co_await call;
  } catch (...) {
    // A cancellation as well, or the caller would wait for ever.
    error = std::current_exception();
  }
  const RetryScope::Activation activation(std::move(scope));
  if (error) {
    answer.Fail(error);
  } else {
    answer.Set(call.Result());
  }
}
}  // namespace

BackendClient::BackendClient(IBackendTransport& transport, ServerEndpoint endpoint)
    : _transport(transport), _endpoint(std::move(endpoint)), _requestIdPrefix(RandomHex(8)) {}

Task<> BackendClient::SignInAsync(std::function<Task<ServerSession>()> authorize) {
  _authorize = authorize;
  ServerSession session = co_await authorize();
  // A retried start-up restores the session that its first attempt created.
  session.Created |= _session.Created && _session.UserId == session.UserId;
  _session = std::move(session);
}

Task<> BackendClient::CloseAccountAsync(std::string operation) {
  // An attempt that may have been applied may have closed the account: however the next ones end, no new
  // account is signed in until the backend tells whether this one is still there. One that never left the
  // device, or that the backend refused, closed nothing.
  const auto holdSignIn = [this](int, const std::exception_ptr& failure, bool) {
    if (MayHaveBeenApplied(failure)) _holdSignIn = true;
  };
  struct Closing {
    bool& flag;
    explicit Closing(bool& closing) : flag(closing) { flag = true; }
    ~Closing() { flag = false; }
  };
  try {
    const Closing closing(_closing);
    co_await RetryOnNetwork<>(
        RetryPolicies::Network, [this, &operation] { return Task<>(ReadAsync(operation, {})); }, holdSignIn);
  } catch (const OperationCancelled&) {
    if (!_accountGone) throw;
  }
  SignOut();
}

void BackendClient::SignOut() {
  _accountGone = true;
  _holdSignIn = false;
  _authorize = nullptr;
  _session.AuthToken.clear();
  _session.RefreshToken.clear();
}

Task<Json> BackendClient::ReadAsync(std::string operation, Json arguments) {
  return CallAsync(std::move(operation), arguments, {});
}

Task<Json> BackendClient::WriteAsync(std::string operation, Json arguments) {
  std::string requestId = RetryScope::NextRequestId(operation);
  if (RetryScope::IsLasting()) {
    // The id already holds the launch that made it, which may be an earlier one.
    return CallAsync(std::move(operation), arguments, std::move(requestId), /*kept=*/true);
  }
  return WriteAsync(std::move(operation), std::move(arguments), std::move(requestId));
}

Task<Json> BackendClient::WriteAsync(std::string operation, Json arguments, std::string requestId) {
  return CallAsync(std::move(operation), arguments, _requestIdPrefix + "/" + requestId);
}

Task<Json> BackendClient::RepeatableWriteAsync(std::string operation, Json arguments) {
  return CallAsync(std::move(operation), arguments, {});
}

Task<bool> BackendClient::WasAppliedAsync(std::string requestId) {
  const Json answer =
      co_await ReadAsync("request.applied", {{"RequestId", _requestIdPrefix + "/" + requestId}});
  co_return answer.at("Result").get<bool>();
}

Task<> BackendClient::ReleaseAsync(std::string lastingId) {
  // Forgetting twice does no harm, and an id would only be one more for the backend to remember.
  co_await RepeatableWriteAsync("request.release", {{"LastingId", lastingId}});
}

std::string BackendClient::NewLastingRequestId() const {
  return _requestIdPrefix + "/" + Runtime::Current().NewId();
}

Task<ServerSession> BackendClient::RequestSessionAsync(std::string operation, Json arguments) {
  const Json answer = co_await Parse(_transport.SendAsync({_endpoint, operation, Serialise(arguments)}));
  co_return answer.at("Result").get<ServerSession>();
}

Task<Json> BackendClient::CallAsync(std::string operation, const Json& arguments, std::string requestId,
                                    bool kept) {
  const Signal<Json> answer;
  BackendRequest request{.Endpoint = _endpoint,
                         .Operation = std::move(operation),
                         .Arguments = Serialise(arguments),
                         .RequestId = std::move(requestId),
                         .Kept = kept};
  Deliver(Parse(SendWithSessionAsync(std::move(request))), answer, RetryScope::Current()).Detach();
  return answer.Wait();
}

Task<std::string> BackendClient::SendWithSessionAsync(BackendRequest request) {
  if (_accountGone) throw OperationCancelled();
  if (!_authorize) throw ServerError(Refusal::Unauthenticated, "Nobody is signed in.");
  if (_session.HasExpired(UtcNow() + kRenewalMargin)) co_await RenewOnceAsync();
  request.AuthToken = _session.AuthToken;
  const auto call = _transport.SendAsync(request);
  const std::exception_ptr error = co_await ErrorOf(call);
  // The account closed while the call was on its way, which ends it as it ends those asked after.
  if (error && _accountGone) throw OperationCancelled();
  if (!IsUnauthenticated(error) || !_authorize) co_return call.Result();

  if (request.AuthToken == _session.AuthToken || !_renewal.IsDone()) co_await RenewOnceAsync();
  request.AuthToken = _session.AuthToken;
  const auto again = _transport.SendAsync(request);
  if (co_await ErrorOf(again) && _accountGone) throw OperationCancelled();
  co_return again.Result();
}

Task<> BackendClient::RenewOnceAsync() {
  if (_renewal.IsDone()) _renewal = RenewAsync();
  return _renewal;
}

Task<> BackendClient::RenewAsync() {
  const auto refresh = RequestSessionAsync("session.refresh", {{"RefreshToken", _session.RefreshToken}});
  const std::exception_ptr error = co_await ErrorOf(refresh);
  // A renewal that the account's closing overtook ends as a call does.
  if (error && _accountGone) throw OperationCancelled();
  if (IsAccountClosed(error) && _holdSignIn) {
    // The account was closed by an attempt whose answer was lost.
    SignOut();
    OnAccountFoundClosed();
    throw OperationCancelled();
  }
  if ((IsUnauthenticated(error) || IsAccountClosed(error)) && _authorize) {
    // While a closing is still being tried, a new sign-in could overtake it and begin a new account. Once it
    // has ended, a session that merely lapsed says that the account outlived it.
    if (_holdSignIn && _closing) std::rethrow_exception(error);
    _holdSignIn = false;
    // Otherwise the provider would offer the same dead session again.
    OnSessionUpdated(ServerSession{});
    co_await SignInAsync(_authorize);
    co_return;
  }
  const ServerSession renewed = refresh.Result();
  _session.AuthToken = renewed.AuthToken;
  _session.RefreshToken = renewed.RefreshToken;
  OnSessionUpdated(_session);
}

}  // namespace Ostrel
