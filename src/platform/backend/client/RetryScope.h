// Makes the attempts of a retry loop count as one write, even when only an answer was lost.
//
//   RetryScope scope;                                 // once, outside the loop
//   for (...) co_await scope.Attempt(sendTheWrite);
//
// The writes of each attempt get the request ids that they had in the attempt before, and the backend applies
// an id once. A write outside any scope always gets a new id.
//
// A scope made from a lasting id, kept on the device with what it sends, gives the same ids in a later launch
// too, so that a write whose answer a kill cut off is not applied again when it is sent anew.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/base/Task.h"

namespace Ostrel {

class RetryScope {
 public:
  struct State;

  RetryScope();
  /// The scope of a write that a later launch may send again: its ids, and those of the scopes inside it,
  /// come from `lastingId` alone. That must be unique across launches, as
  /// `BackendClient::NewLastingRequestId` makes it.
  explicit RetryScope(std::string lastingId);

  /// Calls `send` and follows its task, answer and all. The scope covers the writes that `send` starts at
  /// once, or straight after the answer to an earlier backend call; not those after any other wait.
  template <class T = void>
  Task<T> Attempt(std::type_identity_t<std::function<Task<T>()>> send) const {
    return Run<T>(NewAttempt(), std::move(send));
  }

  /// The id for a write that is about to be sent.
  static std::string NextRequestId(std::string_view operation);

  /// The scope whose attempt is running, or null.
  static std::shared_ptr<State> Current();
  /// Whether the running attempt belongs to a scope made from a lasting id, or lies within one.
  static bool IsLasting();

  /// Makes `state` the current scope, or with null suspends it, until the end of the block.
  class Activation {
   public:
    explicit Activation(std::shared_ptr<State> state);
    Activation(const Activation&) = delete;
    ~Activation();

   private:
    friend class RetryScope;
    std::shared_ptr<State> _state;
    const Activation* _outer;
  };

 private:
  /// Marks the attempt ended when it goes out of scope, however the attempt ends.
  class Ending {
   public:
    explicit Ending(std::shared_ptr<State> attempt) : _attempt(std::move(attempt)) {}
    Ending(const Ending&) = delete;
    ~Ending();

   private:
    std::shared_ptr<State> _attempt;
  };

  std::shared_ptr<State> NewAttempt() const;

  template <class T>
  static Task<T> Run(std::shared_ptr<State> attempt, std::function<Task<T>()> send) {
    const Ending ending(attempt);
    co_return co_await Start(std::move(attempt), send);
  }

  template <class T>
  static Task<T> Start(std::shared_ptr<State> attempt, const std::function<Task<T>()>& send) {
    const Activation activation(std::move(attempt));
    return send();
  }

  std::string _id;
  bool _lasting;
};

}  // namespace Ostrel
