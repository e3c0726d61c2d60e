/*
 * Runs numbered tries one after another, with the policy's pauses before them.
 */
#include "platform/backend/client/RetryPolicy.h"

namespace Ostrel {

Task<bool> RunTries(RetryPolicy policy, PolicyTry tryOnce, RetryHooks hooks) {
  for (int tryNumber = 1;; ++tryNumber) {
    if (const auto pause = policy.PauseBefore(tryNumber)) {
      co_await (hooks.pause ? hooks.pause(*pause) : IdleDelay(*pause));
      if (hooks.stop && hooks.stop()) co_return false;
    }
    const bool anotherAllowed = policy.AllowsTryAfter(tryNumber);
    // The last allowed try gives true even when it failed; only the stop hook gives false.
    if (co_await tryOnce(tryNumber, anotherAllowed) || !anotherAllowed) co_return true;
  }
}

}  // namespace Ostrel
