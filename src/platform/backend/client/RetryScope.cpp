/*
 * Gives the writes of a repeated attempt the same request ids by counting them per operation. Each
 * attempt starts with empty counts under its scope's fixed id, so writes made in the same order
 * get the same ids again. The innermost activation decides which attempt a write is counted in.
 */
#include "platform/backend/client/RetryScope.h"

#include <map>

#include "platform/base/Runtime.h"

namespace Ostrel {

/// One attempt.
struct RetryScope::State {
  std::string id;
  /// The attempt of an enclosing scope, which is current again once this one has ended.
  std::shared_ptr<State> outer;
  std::map<std::string, int> writesByOperation;
  bool lasting = false;
  bool ended = false;
};

namespace {
/// Points into the call stack, so it is null between frames.
const RetryScope::Activation* innermostActivation = nullptr;
}  // namespace

// Made inside another attempt, the scope takes its id from that one, so it gets the same id when
// the outer attempt is repeated.
RetryScope::RetryScope() : _id(NextRequestId("scope")), _lasting(IsLasting()) {}

RetryScope::RetryScope(std::string lastingId) : _id(std::move(lastingId)), _lasting(true) {}

std::shared_ptr<RetryScope::State> RetryScope::NewAttempt() const {
  return std::make_shared<State>(State{.id = _id, .outer = Current(), .lasting = _lasting});
}

RetryScope::Ending::~Ending() { _attempt->ended = true; }

std::string RetryScope::NextRequestId(std::string_view operation) {
  const auto attempt = Current();
  if (!attempt) return Runtime::Current().NewId();
  // Under the id "a", the second "buy" of an attempt gets "a/buy/2".
  return fmt::format("{}/{}/{}", attempt->id, operation,
                     ++attempt->writesByOperation[std::string(operation)]);
}

std::shared_ptr<RetryScope::State> RetryScope::Current() {
  auto attempt = innermostActivation ? innermostActivation->_state : nullptr;
  while (attempt && attempt->ended) attempt = attempt->outer;
  return attempt;
}

bool RetryScope::IsLasting() {
  const auto attempt = Current();
  return attempt && attempt->lasting;
}

RetryScope::Activation::Activation(std::shared_ptr<State> state)
    : _state(std::move(state)), _outer(std::exchange(innermostActivation, this)) {}

// Activations must end in the reverse order of their making, as each puts back the one it found.
RetryScope::Activation::~Activation() { innermostActivation = _outer; }

}  // namespace Ostrel
