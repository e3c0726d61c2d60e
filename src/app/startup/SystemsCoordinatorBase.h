// Base of the one component that owns the services for the life of the process, and drives their life cycle.
#pragma once

#include "platform/backend/system/SystemsContainer.h"
#include "platform/engine/scene/Component.h"

namespace Ostrel {

/// Its node survives every scene load. A second coordinator, in a later scene, destroys itself.
class SystemsCoordinatorBase : public Component {
 protected:
  /// Until `CreateSystemsAsync` has returned, an empty container whose logger discards every line.
  SystemsContainer& Systems() const { return *_systems; }

  /// Initialises the services, and calls one of the two outcomes. It may be run again after a failure.
  Task<> InitializeSystems();

  virtual Task<std::shared_ptr<SystemsContainer>> CreateSystemsAsync() = 0;
  virtual void SystemsInitializeCompleted() = 0;
  /// Given the error's inner error when it has one.
  virtual void SystemsInitializeFailed(std::exception_ptr error) = 0;

  void OnCreate() override;
  void OnStart() override;
  void OnPause(bool paused) override { _systems->PauseResumeAsync(paused).Detach(); }
  void OnQuit() override { _systems->ShutdownAsync().Detach(); }

 private:
  Task<> Start();
  void Fail(const std::exception_ptr& error);

  std::shared_ptr<SystemsContainer> _systems;
};

}  // namespace Ostrel
