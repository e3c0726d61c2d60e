// How a backend call fails: on the network, where a retry may help, or by a refusal, where it will not.
#pragma once

#include "platform/base/Errors.h"

namespace Ostrel {

/// The request or its answer was lost. The call may or may not have been applied.
struct NetworkError : Error {
  using Error::Error;
};

/// Cancelled or timed out.
struct TaskCanceledError : NetworkError {
  using NetworkError::NetworkError;
};

struct SocketError : NetworkError {
  using NetworkError::NetworkError;
};

/// The device had no network, so the request never left it: nothing was applied.
struct OfflineError : SocketError {
  using SocketError::SocketError;
};

struct WebRequestError : NetworkError {
  using NetworkError::NetworkError;
};

struct HttpRequestError : NetworkError {
  using NetworkError::NetworkError;
};

inline bool IsNetworkError(const std::exception_ptr& error) { return Is<NetworkError>(error); }

enum class Refusal {
  InvalidArgument,
  NotFound,
  AlreadyExists,
  FailedPrecondition,
  Unauthenticated,
  Internal
};

/// The backend answered with an error, and changed nothing.
class ServerError : public Error {
 public:
  ServerError(Refusal code, const std::string& message) : Error(message), _code(code) {}
  Refusal Code() const { return _code; }

 private:
  Refusal _code;
};

}  // namespace Ostrel
