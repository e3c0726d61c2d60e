// A list of listeners, and the tokens that take them off it again.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/base/Namespaces.h"

namespace Ostrel {

/// Keeps a listener subscribed until it is reset, replaced or destroyed.
class [[nodiscard]] Subscription {
 public:
  struct Slot {
    bool subscribed = true;
  };

  Subscription() = default;
  explicit Subscription(std::shared_ptr<Slot> slot) : _slot(std::move(slot)) {}
  Subscription(Subscription&&) = default;
  Subscription& operator=(Subscription&& other) noexcept {
    Reset();
    _slot = std::move(other._slot);
    return *this;
  }
  ~Subscription() { Reset(); }

  void Reset() {
    if (_slot) _slot->subscribed = false;
    _slot.reset();
  }
  explicit operator bool() const { return _slot != nullptr; }

 private:
  std::shared_ptr<Slot> _slot;
};

/// Subscriptions that end together.
class Subscriptions {
 public:
  void operator+=(Subscription subscription) { _all.push_back(std::move(subscription)); }
  void Clear() { _all.clear(); }

 private:
  std::vector<Subscription> _all;
};

/// Calls its listeners in order of subscription. One added during a call waits for the next; one removed
/// during a call is not called any more.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  Subscription Subscribe(Listener listener) {
    std::erase_if(_slots, [](const auto& slot) { return !slot->subscribed; });
    _slots.push_back(std::make_shared<Slot>(std::move(listener)));
    return Subscription(_slots.back());
  }

  void operator()(Args... args) const {
    const auto snapshot = _slots;
    for (const auto& slot : snapshot) {
      if (slot->subscribed) slot->listener(args...);
    }
  }

  bool HasListeners() const {
    for (const auto& slot : _slots) {
      if (slot->subscribed) return true;
    }
    return false;
  }

  void Clear() {
    for (const auto& slot : _slots) slot->subscribed = false;
    _slots.clear();
  }

 private:
  struct Slot : Subscription::Slot {
    explicit Slot(Listener listener) : listener(std::move(listener)) {}
    Listener listener;
  };
  std::vector<std::shared_ptr<Slot>> _slots;
};

}  // namespace Ostrel
