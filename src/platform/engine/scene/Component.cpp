/*
 * Takes a component through its life, with flags that make each step safe to ask for twice. The
 * order is BindParts, Create, SyncEnabled, then Update, and at the end Retire and End. SyncEnabled
 * works out whether the component should run and calls OnEnable or OnDisable only when that
 * changes.
 */
#include "platform/engine/scene/Component.h"

#include "platform/base/Log.h"
#include "platform/engine/scene/Stage.h"

namespace Ostrel {

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  SyncEnabled();
}

void Component::BindParts() {
  for (const auto& bind : std::exchange(_unboundParts, {})) bind(*_node);
}

void Component::Create() {
  if (std::exchange(_created, true)) return;
  Guarded([this] { OnCreate(); });
}

void Component::SyncEnabled() {
  const bool running = _created && _enabled && !_retired && _node && _node->IsActiveInTree();
  if (running == std::exchange(_running, running)) return;
  if (running && _updates && !std::exchange(_listedForUpdates, true)) Stage::Current().ListForUpdates(*this);
  Guarded([&] { running ? OnEnable() : OnDisable(); });
}

void Component::Update() {
  if (!std::exchange(_started, true)) Guarded([this] { OnStart(); });
  // Checked after OnStart, which may have disabled the component.
  if (_running) Guarded([this] { OnUpdate(); });
}

void Component::Resized() {
  if (_created) Guarded([this] { OnResize(); });
}

void Component::Retire() {
  if (std::exchange(_retired, true)) return;
  // With `_retired` set this can only stop the component, so OnDisable comes before OnDestroy.
  SyncEnabled();
  if (_created) Guarded([this] { OnDestroy(); });
}

void Component::End(bool abandoned) {
  MarkGone(abandoned);
  _running = false;
  _node = nullptr;
  _subscriptions.Clear();
}

void Component::LogFailure(const std::exception& failure) const {
  EngineLog().Error("[{0}] {1}", _node ? _node->Origin() : "destroyed", failure.what());
}

}  // namespace Ostrel
