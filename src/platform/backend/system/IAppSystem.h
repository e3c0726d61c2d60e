// What a service is to the container, and the life-cycle steps that it can take part in.
#pragma once

#include <exception>
#include <string>

#include "platform/base/Task.h"

namespace Ostrel {

class IAppSystem {
 public:
  virtual ~IAppSystem() = default;
  virtual std::string Name() const = 0;
};

class IInitializableSystem : public virtual IAppSystem {
 public:
  virtual bool IsInitialized() const = 0;

  /// Called again, initialised or not, when the start-up is retried.
  virtual Task<> InitializeAsync() = 0;

  /// Told of a failed initialisation. The container goes on with the next service unless this throws.
  virtual Task<> InitializeFailedAsync(std::exception_ptr /*error*/) { return {}; }
};

class IPausableSystem : public virtual IAppSystem {
 public:
  virtual Task<> PauseResumeAsync(bool paused) = 0;
};

class IShutdownAwareSystem : public virtual IAppSystem {
 public:
  virtual Task<> ShutdownAsync() = 0;
};

/// Knows who is signed in.
class IUserIdSource {
 public:
  virtual ~IUserIdSource() = default;
  /// Empty before the sign-in.
  virtual std::string UserId() const = 0;
};

}  // namespace Ostrel
