// A behaviour or a picture on a node, and `Part`, by which a behaviour names the pieces of its template.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/Event.h"
#include "platform/base/Task.h"
#include "platform/engine/scene/Node.h"

namespace Ostrel {

class Attributes;
class DrawList;

/// Where and how strongly a component draws in this frame.
struct DrawContext {
  DrawList& list;
  const Transform& transform;
  Rect rect;
  float alpha;
};

/// An error in a callback is logged and stops nothing else.
class Component : public Object {
 public:
  /// Throws once the component is destroyed.
  Node& GetNode() const {
    if (!_node) ThrowDeadHandle();
    return *_node;
  }

  /// A disabled component neither updates nor draws; its node and its siblings go on.
  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool IsRunning() const { return _running; }

  /// Subscribes for the rest of this component's life.
  template <class... Args, class Listener>
  void Listen(Event<Args...>& event, Listener listener) {
    Keep(event.Subscribe(std::move(listener)));
  }
  void Keep(Subscription subscription) { _subscriptions += std::move(subscription); }

 protected:
  /// Reads the template's attributes. Only this component's own node may be used yet.
  virtual void Configure(const Attributes&) {}
  /// The whole template is built and the parts are bound. Children come first; inactive nodes are included.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Before the first update.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  /// The node's size has changed.
  virtual void OnResize() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}

  /// Takes over the look of the component that this one is a clone of.
  virtual void CopyFrom(const Component&) {}

 private:
  friend class DrawOrder;
  friend class Node;
  friend class Stage;
  friend class TemplateLibrary;
  template <class T>
  friend class Part;

  // A component that overrides neither is dropped from that list after the first call.
  virtual void OnUpdate() { _updates = false; }
  virtual void Draw(const DrawContext&) { _draws = false; }

  template <class Callback>
  void Guarded(Callback callback);
  void BindParts();
  void Create();
  void SyncEnabled();
  void Update();
  void Resized();
  void Retire();
  void End(bool abandoned);
  void LogFailure(const std::exception& failure) const;

  Node* _node = nullptr;
  std::vector<std::function<void(Node&)>> _unboundParts;
  Subscriptions _subscriptions;
  bool _enabled = true, _created = false, _running = false, _started = false, _retired = false;
  bool _updates = true, _listedForUpdates = false, _draws = true;
};

template <class Callback>
void Component::Guarded(Callback callback) {
  try {
    callback();
  } catch (const std::exception& failure) {
    LogFailure(failure);
  } catch (const OperationCancelled&) {
  }
}

enum class Need { Required, Optional };

/// A handle to the node of that name below the owner, or to its component `T`, bound before `OnCreate`:
///
///     Part<Label> _title{this, "Header/Title"};
///
/// Without a name it is the first `T` on or below the owner's node.
template <class T>
class Part : public Handle<T> {
 public:
  Part(Component* owner, std::string path = {}, Need need = Need::Required) {
    owner->_unboundParts.push_back([this, path = std::move(path), need](Node& root) {
      if (need == Need::Optional && !Exists(root, path)) return;
      static_cast<Handle<T>&>(*this) = Locate(root, path);
    });
  }
  Part(const Part&) = delete;

 private:
  static bool Exists(Node& root, const std::string& path) {
    if constexpr (!std::is_same_v<T, Node>) {
      if (path.empty()) return root.FindInChildren<T>(Search::IncludeInactive);
    }
    return root.Find(path);
  }
  static T& Locate(Node& root, const std::string& path) {
    if constexpr (std::is_same_v<T, Node>) {
      return root.At(path);
    } else {
      if (!path.empty()) return root.At(path).Get<T>();
      T* found = root.FindInChildren<T>(Search::IncludeInactive);
      return found ? *found : root.Get<T>();
    }
  }
};

}  // namespace Ostrel
