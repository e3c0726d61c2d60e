// How a backend call is tried again: how many tries, the pauses between them, and what ends them. Every retry
// of the game runs under one of the policies in `RetryPolicies.h`, through `RunTries` or `RetryOnNetwork`.
#pragma once

#include <algorithm>
#include <exception>
#include <functional>
#include <optional>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/backend/BackendErrors.h"
#include "platform/base/Task.h"

namespace Ostrel {

struct RetryPolicy {
  /// For `tries`: as many as it takes.
  static constexpr int kEndless = 0;

  std::string_view name;
  /// Tries in all, the first among them, or `kEndless`.
  int tries = 1;
  /// The first tries follow each other at once; each later one waits a pause first. With none, even the first
  /// try waits.
  int triesAtOnce = 1;
  /// The first of those pauses. Each later one is twice the last, up to the longest: the same when fixed.
  float firstPauseSeconds = 0;
  float longestPauseSeconds = 0;

  /// Tries for as long as it takes: `triesAtOnce` at once, then each after a pause that starts at
  /// `firstPauseSeconds` and doubles up to `longestPauseSeconds`.
  static constexpr RetryPolicy Endless(std::string_view name, int triesAtOnce, float firstPauseSeconds,
                                       float longestPauseSeconds) {
    return {.name = name,
            .tries = kEndless,
            .triesAtOnce = triesAtOnce,
            .firstPauseSeconds = firstPauseSeconds,
            .longestPauseSeconds = longestPauseSeconds};
  }

  /// Whether the policy allows another try after the try numbered `tryNumber`, from 1.
  constexpr bool AllowsTryAfter(int tryNumber) const { return tries == kEndless || tryNumber < tries; }

  /// The pause before the try numbered `tryNumber`, or nothing for a try made at once.
  constexpr std::optional<float> PauseBefore(int tryNumber) const {
    if (tryNumber <= triesAtOnce) return std::nullopt;
    float pause = firstPauseSeconds;
    for (int waited = triesAtOnce + 1; waited < tryNumber && pause < longestPauseSeconds; ++waited)
      pause = std::min(2 * pause, longestPauseSeconds);
    return pause;
  }
};

/// Told of each failed try of a call: its number from 1, its failure, and whether another try follows.
using FailedTry = std::function<void(int tryNumber, const std::exception_ptr& failure, bool tryingAgain)>;

/// One try under a policy: told its number and whether the policy allows another after it, it tells whether
/// it is the last.
using PolicyTry = std::function<Task<bool>(int tryNumber, bool anotherAllowed)>;

/// What a run under a policy may be given besides its tries.
struct RetryHooks {
  /// Asked after each pause: true ends the run before the next try.
  std::function<bool()> stop;
  /// Waits out a pause of the given seconds; `IdleDelay` when empty.
  std::function<Task<>(float seconds)> pause;
};

/// Makes the tries of `tryOnce` under `policy`, each after the pause that the policy puts before it, until
/// one tells that it is the last or `hooks.stop` ends the run. Gives whether a try ended it.
Task<bool> RunTries(RetryPolicy policy, PolicyTry tryOnce, RetryHooks hooks = {});

namespace Detail {

/// What the tries of a call gave: its answer, or the failure of the last try.
template <class T>
struct RetryOutcome {
  std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> answer;
  std::exception_ptr failure;
};

/// One try of `call`: the last unless it failed on the network and the policy allows another.
template <class T>
Task<bool> TryOnce(std::function<Task<T>()> call, FailedTry onFailedTry, int tryNumber, bool anotherAllowed,
                   RetryOutcome<T>* outcome) {
  try {
    if constexpr (std::is_void_v<T>) {
      co_await call();
      outcome->answer.emplace();
    } else {
      outcome->answer.emplace(co_await call());
    }
    co_return true;
  } catch (const std::exception&) {
    outcome->failure = std::current_exception();
  }
  const bool tryingAgain = anotherAllowed && IsNetworkError(outcome->failure);
  if (onFailedTry) onFailedTry(tryNumber, outcome->failure, tryingAgain);
  co_return !tryingAgain;
}

}  // namespace Detail

/// Calls `call` under `policy` for as long as it fails on the network and the policy allows, and gives its
/// answer or the failure that ended the tries. `onFailedTry` is told of each failed try.
template <class T = void>
Task<T> RetryOnNetwork(RetryPolicy policy, std::type_identity_t<std::function<Task<T>()>> call,
                       FailedTry onFailedTry = {}) {
  Detail::RetryOutcome<T> outcome;
  co_await RunTries(policy, [&](int tryNumber, bool anotherAllowed) {
    return Detail::TryOnce<T>(call, onFailedTry, tryNumber, anotherAllowed, &outcome);
  });
  if (!outcome.answer) std::rethrow_exception(outcome.failure);
  if constexpr (!std::is_void_v<T>) co_return std::move(*outcome.answer);
}

}  // namespace Ostrel
