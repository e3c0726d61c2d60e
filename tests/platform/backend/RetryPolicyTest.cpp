#include <gmock/gmock.h>

#include "platform/backend/client/RetryPolicies.h"
#include "platform/base/Runtime.h"
#include "support/TestRuntime.h"

namespace Ostrel {
namespace {

Task<int> Answer(std::exception_ptr failure) {
  if (failure) std::rethrow_exception(failure);
  co_return 7;
}

/// A call that fails on the network until its try numbered `answeredAt`, 0 for never, and notes when each
/// try was made.
struct Flaky {
  int answeredAt = 0;
  std::vector<double> tries;

  std::function<Task<int>()> Call() {
    return [this] {
      tries.push_back(GameTime());
      const bool answered = static_cast<int>(tries.size()) == answeredAt;
      return Answer(answered ? nullptr : std::make_exception_ptr(NetworkError("lost")));
    };
  }
  /// The seconds between each try and the one before, the first's counted from the start.
  std::vector<double> Pauses() const {
    std::vector<double> pauses;
    for (size_t next = 0; next < tries.size(); ++next)
      pauses.push_back(tries[next] - (next == 0 ? 0 : tries[next - 1]));
    return pauses;
  }
};

struct RetryPolicyTest : testing::Test, TestRuntime {};

// Each policy: the pauses before its tries while the network fails them, and how the tries end.
TEST_F(RetryPolicyTest, EachPolicyTriesAtItsOwnPacesAndEndsAsItSays) {
  struct Case {
    RetryPolicy policy;
    /// 0: the network never answers, and the tries must end by themselves.
    int answeredAt;
    std::vector<double> pauses;
  };
  const std::vector<Case> cases{
      {RetryPolicies::Network, 0, {0, 0, 0, 0, 0}},
      {RetryPolicies::Purchase, 0, {0, 0, 0, 0, 0}},
      {RetryPolicies::UntilOnline, 9, {0, 0, 0, 0, 0, 5, 5, 5, 5}},
      {RetryPolicies::InitializeWhenOnline, 5, {3, 3, 3, 3, 3}},
      {RetryPolicies::CatchUpHoldings, 8, {2, 4, 8, 16, 30, 30, 30, 30}},
      {RetryPolicies::SendResultsAgain, 8, {5, 10, 20, 40, 60, 60, 60, 60}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.policy.name));
    const double start = GameTime();
    Flaky flaky{.answeredAt = test.answeredAt};
    std::vector<bool> tryingAgain;
    const auto told = [&](int tryNumber, const std::exception_ptr& failure, bool again) {
      EXPECT_EQ(tryNumber, static_cast<int>(flaky.tries.size()));
      EXPECT_TRUE(IsNetworkError(failure));
      tryingAgain.push_back(again);
    };
    const auto call = RetryOnNetwork<int>(test.policy, flaky.Call(), told);
    // The longest run takes over the two minutes that `Await` allows.
    RunFor(300);
    const auto failure = Await(ErrorOf(call));

    for (double& tried : flaky.tries) tried -= start;
    const auto pauses = flaky.Pauses();
    ASSERT_EQ(pauses.size(), test.pauses.size()) << testing::PrintToString(pauses);
    for (size_t at = 0; at < pauses.size(); ++at) EXPECT_NEAR(pauses[at], test.pauses[at], 0.05) << at;
    if (test.answeredAt == 0) {
      EXPECT_TRUE(IsNetworkError(failure)) << "gives the last try's failure";
      EXPECT_EQ(tryingAgain.back(), false) << "the last failed try is told so";
    } else {
      EXPECT_EQ(failure, nullptr);
      EXPECT_EQ(call.Result(), 7);
    }
    EXPECT_EQ(static_cast<size_t>(std::ranges::count(tryingAgain, true)), test.pauses.size() - 1)
        << "each failed try but the last is told that another follows";
  }
}

TEST_F(RetryPolicyTest, AFailureOtherThanTheNetworksEndsAnyPolicyAtOnce) {
  for (const RetryPolicy& policy :
       {RetryPolicies::Network, RetryPolicies::UntilOnline, RetryPolicies::SendResultsAgain}) {
    SCOPED_TRACE(std::string(policy.name));
    int tries = 0;
    const auto refused = RetryOnNetwork<int>(policy, [&] {
      ++tries;
      return Answer(std::make_exception_ptr(DataError("refused")));
    });
    EXPECT_TRUE(Is<DataError>(Await(ErrorOf(refused))));
    EXPECT_EQ(tries, 1);
  }
}

TEST_F(RetryPolicyTest, AStopAfterAPauseEndsTheRunBeforeTheNextTryAndAPauseMayBeWaitedOtherwise) {
  std::vector<float> asked;
  bool stopped = false;
  int tries = 0;
  // Waits a second whatever the policy asks, as a pause that something cut short.
  const RetryHooks hooks{.stop = [&] { return stopped; },
                         .pause =
                             [&](float seconds) {
                               asked.push_back(seconds);
                               return IdleDelay(1);
                             }};
  const auto run = RunTries(
      RetryPolicies::CatchUpHoldings,
      [&](int, bool) {
        ++tries;
        return TaskFromResult(false);
      },
      hooks);
  RunFor(1.5f);
  EXPECT_EQ(tries, 1);
  RunFor(1);
  EXPECT_EQ(tries, 2);
  stopped = true;
  EXPECT_FALSE(Await(run)) << "the stop ended it, not a try";
  EXPECT_EQ(tries, 2);
  EXPECT_THAT(asked, testing::ElementsAre(2, 4, 8));
}

}  // namespace
}  // namespace Ostrel
