// How a backend call fails: on the network, where a retry may help; by a failure to carry it out, where a
// later try may; or by a refusal, where none will.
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

/// The backend could not carry the request out and changed nothing: its storage is full or failed, or its
/// server erred. The same request may go through later, once that has passed. The embedded backend raises it
/// only from a transaction that it rolled back, and an applied write is answered before it could be; a hosted
/// backend's server errors are these only where they tell that nothing was applied, while one that may come
/// after a write was applied, such as a gateway's time-out, is a `NetworkError`.
struct UnavailableError : Error {
  using Error::Error;
};

/// The device's own storage took no write, as when it is full.
struct StorageError : UnavailableError {
  using UnavailableError::UnavailableError;
};

/// The backend refused the request, and changed nothing: sent again, it would be refused again.
class ServerError : public Error {
 public:
  ServerError(Refusal code, const std::string& message) : Error(message), _code(code) {}
  Refusal Code() const { return _code; }

 private:
  Refusal _code;
};

/// Whether a write that failed so may have been applied all the same. Only a failure that tells that nothing
/// was applied rules it out: a request that never left the device, and a call refused or not carried out. A
/// request or answer lost on the way may have been applied, and so may one whose answer could not be read.
inline bool MayHaveBeenApplied(const std::exception_ptr& error) {
  return !Is<OfflineError>(error) && !Is<ServerError>(error) && !Is<UnavailableError>(error);
}

/// Whether the same request may go through when sent again later. A refusal would be refused again.
inline bool MayGoThroughLater(const std::exception_ptr& error) {
  return IsNetworkError(error) || Is<UnavailableError>(error);
}

}  // namespace Ostrel
