/*
 * Creates the services once per process and routes every failure, in creation or in
 * initialisation, through Fail to the derived class. OnCreate runs first and puts a placeholder
 * container in place, which Start then replaces.
 */
#include "app/startup/SystemsCoordinatorBase.h"

#include "platform/engine/scene/Stage.h"

namespace Ostrel {

void SystemsCoordinatorBase::OnCreate() {
  // This search must precede KeepAcrossScenes below; afterwards the coordinator could find itself
  // among the persistent nodes and destroy itself.
  if (Stage::Current().Persistent().FindInChildren<SystemsCoordinatorBase>()) {
    SetEnabled(false);
    GetNode().Destroy();
    return;
  }
  _systems = std::make_shared<SystemsContainer>("Uninitialized", NullLog());
  GetNode().KeepAcrossScenes();
}

void SystemsCoordinatorBase::OnStart() { Start().Detach(); }

Task<> SystemsCoordinatorBase::Start() {
  try {
    _systems = co_await CreateSystemsAsync();
  } catch (const std::exception&) {
    Fail(std::current_exception());
    co_return;
  }
  co_await InitializeSystems();
}

Task<> SystemsCoordinatorBase::InitializeSystems() {
  if (const auto error = co_await ErrorOf(_systems->InitializeAsync())) {
    Fail(error);
  } else {
    SystemsInitializeCompleted();
  }
}

void SystemsCoordinatorBase::Fail(const std::exception_ptr& error) {
  const auto inner = InnerOf(error);
  SystemsInitializeFailed(inner ? inner : error);
}

}  // namespace Ostrel
