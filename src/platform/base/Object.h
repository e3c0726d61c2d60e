// The base of everything with a checked lifetime, and the handle that points at such a thing.
#pragma once

#include <memory>
#include <type_traits>

#include "platform/base/Errors.h"

namespace Ostrel {

/// Always owned through `std::shared_ptr`. Its member coroutines keep its memory alive until they end.
class Object : public std::enable_shared_from_this<Object> {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  bool IsAlive() const { return _state == State::Alive; }

  /// Gone together with its scene: every wait of its coroutines ends in `OperationCancelled`.
  bool IsAbandoned() const { return _state == State::Abandoned; }

  /// Ends the waits that this object's coroutines are in now with `OperationCancelled`.
  void CancelTasks() const;

  const Object& TaskOwner() const { return *this; }

 protected:
  void MarkGone(bool abandoned) { _state = abandoned ? State::Abandoned : State::Destroyed; }

 private:
  enum class State : unsigned char { Alive, Destroyed, Abandoned };
  State _state = State::Alive;
};

/// Base of a plain helper that is a member of an `Object`: its coroutines count as that object's own.
class PartOf {
 public:
  explicit PartOf(const Object& owner) : _owner(&owner) {}
  const Object& TaskOwner() const { return *_owner; }

 private:
  const Object* _owner;
};

[[noreturn]] void ThrowDeadHandle();

/// Points at an `Object`, or at an interface of one. It tests false once the object is gone, and using it
/// then throws.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Handle(U& target) : Handle(&target) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Handle(U* target) : _target(target) {
    if (!target) return;
    _object = dynamic_cast<const Object*>(target);
    if (!_object) throw ArgumentError("A handle can only point at an Object.");
    _memory = _object->weak_from_this();
  }
  template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
  Handle(const Handle<U>& other) : _target(other.Get()), _object(other._object), _memory(other._memory) {}

  /// The target, or null when it is gone.
  T* Get() const { return !_memory.expired() && _object->IsAlive() ? _target : nullptr; }

  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = Get();
    if (!target) ThrowDeadHandle();
    return *target;
  }

  /// Compares identity, which outlasts the target: a new object in a gone one's memory is another.
  friend bool operator==(const Handle& a, const Handle& b) {
    return a._object == b._object && !a._memory.owner_before(b._memory) && !b._memory.owner_before(a._memory);
  }

 private:
  template <class U>
  friend class Handle;

  T* _target = nullptr;
  const Object* _object = nullptr;
  std::weak_ptr<const Object> _memory;
};

template <class T>
  requires std::is_polymorphic_v<T>
Handle(T&) -> Handle<T>;

}  // namespace Ostrel
