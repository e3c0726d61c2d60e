// Base of a service whose state others follow.
#pragma once

#include <functional>

#include "platform/base/Errors.h"
#include "platform/base/Event.h"
#include "platform/base/Log.h"

namespace Ostrel {

/// `Self` is the deriving class.
template <class Self>
class ObservableSystemBase {
 public:
  /// Calls `onNext` at once, and again after each refresh or change, until the subscription ends.
  Subscription Subscribe(std::function<void(Self&)> onNext) {
    Subscription subscription = _changed.Subscribe([onNext](Self& self) {
      // One observer's fault must neither starve the others nor make an applied write look failed.
      try {
        onNext(self);
      } catch (const std::exception&) {
        EngineLog().Error("An observer failed: {0}", Describe(std::current_exception()));
      }
    });
    onNext(static_cast<Self&>(*this));
    return subscription;
  }

 protected:
  void NotifyObservers() { _changed(static_cast<Self&>(*this)); }

 private:
  Event<Self&> _changed;
};

}  // namespace Ostrel
