// The one interface between the clients and a backend, embedded or hosted.
#pragma once

#include <string>

#include "platform/base/Task.h"

namespace Ostrel {

/// Where a hosted backend would be found. The embedded one answers at any address.
struct ServerEndpoint {
  std::string Scheme;
  std::string Host;
  int Port = 0;
  std::string Key;
};

struct BackendRequest {
  ServerEndpoint Endpoint;
  /// As in "economy.purchase".
  std::string Operation;
  /// A JSON object.
  std::string Arguments;
  std::string AuthToken;
  /// Names a write, which the backend applies once however often it arrives. Empty for a read.
  std::string RequestId;
  /// The write may be sent again in any later launch, however much later: its id is remembered until
  /// "request.release" names the lasting id that it was made from. Other ids are remembered for a while.
  bool Kept = false;
};

class IBackendTransport {
 public:
  virtual ~IBackendTransport() = default;

  /// Answers on a later frame, in the order of the requests, with the JSON object {"Result", "State"}. Fails
  /// with a `NetworkError`, an `UnavailableError` or a `ServerError`; with an `OfflineError` while the device
  /// has no network. Only a `NetworkError` may follow a write that was applied.
  virtual Task<std::string> SendAsync(BackendRequest request) = 0;

  /// Whether the device has a network at all.
  virtual bool IsReachable() const = 0;
};

}  // namespace Ostrel
