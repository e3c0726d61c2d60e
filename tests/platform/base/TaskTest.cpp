/*
 * Checks coroutine tasks against a clock that the tests advance themselves, and an event whose
 * listeners change while it is being called. The small coroutines at the top wait, then return or
 * throw. The tests start them, move time on with RunFor, Step or Await, and read the result, the
 * task count or the error log.
 */
#include "platform/base/Task.h"

#include <gmock/gmock.h>

#include "platform/base/Event.h"
#include "support/TestRuntime.h"

namespace Ostrel {
namespace {
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct TaskTest : testing::Test, TestRuntime {};

Task<int> AnswerAfter(float seconds, int answer) {
  co_await Delay(seconds);
  co_return answer;
}

Task<> FailAfter(float seconds) {
  co_await Delay(seconds);
  throw DataError("broken");
}

Task<int> Doubled(Task<int> task) { co_return 2 * co_await task; }

TEST_F(TaskTest, WaitsExactlyAndServesEveryAwaiter) {
  // Both Doubled tasks await the same answer, so one result must serve two awaiters: 2 * 21 twice
  // makes 84.
  const auto answer = AnswerAfter(0.4f, 21);
  const auto first = Doubled(answer), second = Doubled(answer);
  RunFor(0.4f - kFrameSeconds);
  EXPECT_FALSE(first.IsDone());
  Step();
  EXPECT_EQ(first.Result() + second.Result(), 84);
  EXPECT_EQ(runtime.Tasks().TaskCount(), 0u);
}

TEST_F(TaskTest, LogsOnlyTheFailuresThatNobodySees) {
  EXPECT_TRUE(Is<DataError>(Await(ErrorOf(FailAfter(0)))));
  EXPECT_THAT(log.errors, IsEmpty());
  FailAfter(0).Detach();
  Step();
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("broken")));
}

TEST_F(TaskTest, WhenAllOutlastsAFailureAndWhenAnyNamesTheFirst) {
  const auto slow = AnswerAfter(1, 1);
  EXPECT_EQ(Await(WhenAny({slow, AnswerAfter(0.1f, 2)})), 1u);
  // FailAfter(0) fails first, but WhenAll throws only once slow has finished too.
  EXPECT_THROW(Await(WhenAll({FailAfter(0), slow})), DataError);
  EXPECT_TRUE(slow.IsDone());
}

TEST_F(TaskTest, ACancelledDelayEndsAtOnceAndQuietly) {
  const CancellationSource source;
  const auto wait = Delay(10, source.Token());
  IdleDelay(10).Detach();
  EXPECT_TRUE(runtime.Tasks().IsBusy());
  source.Cancel();
  EXPECT_THROW(wait.Result(), OperationCancelled);
  EXPECT_FALSE(runtime.Tasks().IsBusy());
}

TEST_F(TaskTest, AMemberCoroutineKeepsItsObjectUntilItIsCancelled) {
  struct Waiter : Object {
    Task<> Run() {
      co_await WaitUntil([this] { return ready; });
    }
    bool ready = false;
  };
  auto waiter = std::make_shared<Waiter>();
  const Handle<Waiter> handle = *waiter;
  waiter->Run().Detach();
  // From here only the suspended coroutine keeps the Waiter alive; cancelling it lets the object
  // go and empties the handle.
  waiter.reset();
  Step();
  handle->CancelTasks();
  Step();
  EXPECT_FALSE(handle);
  EXPECT_THROW(*handle, InvalidOperationError);
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST(EventTest, ListenersMayChangeTheListWhileItRuns) {
  Event<int> event;
  std::vector<int> calls;
  Subscription once, removed, late;
  once = event.Subscribe([&](int value) {
    once.Reset();
    removed.Reset();
    late = event.Subscribe([&](int lateValue) { calls.push_back(-lateValue); });
    calls.push_back(value);
  });
  removed = event.Subscribe([&](int) { calls.push_back(99); });
  // The first call records 1 alone: removed is dropped before its turn and late has to wait. The
  // second finds only late, which records -2.
  event(1);
  event(2);
  EXPECT_THAT(calls, ElementsAre(1, -2));
}

}  // namespace
}  // namespace Ostrel
