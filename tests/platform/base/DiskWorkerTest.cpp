/*
 * Checks that work sent off the frame runs on another thread, while its results, failures and log
 * lines reach the main thread only when a frame begins, in the order sent. Tests send work, let
 * the worker finish or step a frame, and look at what has arrived.
 */
#include "platform/base/DiskWorker.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "platform/base/OffFrame.h"
#include "support/TestRuntime.h"

namespace Ostrel {
namespace {
using testing::ElementsAre;
using testing::IsEmpty;

struct DiskWorkerTest : testing::Test, TestRuntime {};

/// Notes each step of a flow that waits for the disk worker twice: where it ran, and in which frame it went
/// on.
Task<> Flow(std::string name, std::vector<std::string>* steps) {
  const std::thread::id main = std::this_thread::get_id();
  // The job takes copies of the thread id and the name, as it runs on the worker's thread. Its log
  // line is held back until the frame that hands over its result.
  const bool offMain = co_await OffFrame<bool>([main, name] {
    EngineLog().Info("{} worked off the frame", name);
    return std::this_thread::get_id() != main;
  });
  steps->push_back(fmt::format("{} {} {}", name, offMain ? "off" : "on", Runtime::Current().Tasks().Frame()));
  co_await OffFrame<void>([] {});
  steps->push_back(fmt::format("{} again {}", name, Runtime::Current().Tasks().Frame()));
}

TEST_F(DiskWorkerTest, HandsTheResultsAndTheLogOverOnTheMainThreadAtAFrameInTheOrderSent) {
  std::vector<std::string> steps;
  const Task<> first = Flow("first", &steps), second = Flow("second", &steps);
  EXPECT_TRUE(runtime.Tasks().IsBusy());
  runtime.Tasks().Disk().WaitUntilIdle();
  // Done, but not handed over before the frame begins.
  EXPECT_THAT(steps, IsEmpty());
  EXPECT_THAT(log.infos, IsEmpty());
  Step();
  EXPECT_THAT(steps, ElementsAre("first off 1", "second off 1"));
  EXPECT_THAT(log.infos, ElementsAre("first worked off the frame", "second worked off the frame"));
  // The first frame resumed both flows, and each sent its second job then, so those results can
  // come in frame 2 at the earliest.
  Step();
  EXPECT_THAT(steps, ElementsAre("first off 1", "second off 1", "first again 2", "second again 2"));
  EXPECT_FALSE(runtime.Tasks().IsBusy());
}

TEST_F(DiskWorkerTest, AFailureReachesTheAwaiter) {
  const Task<int> failed = OffFrame<int>([]() -> int { throw DataError("the disk refused"); });
  EXPECT_THROW(Await(failed), DataError);
}

TEST_F(DiskWorkerTest, AFailureThatEndsTheRunLeavesItsFrameBeforeWhatWasSentAfterIt) {
  const Task<> opening =
      OffFrame<void>([] { throw DataError("the save is newer"); }, OffFrameFailure::EndsTheRun);
  const Task<> next = OffFrame<void>([] {});
  EXPECT_THROW(Step(), DataError);
  // The failure is thrown out of the frame itself and not given to the awaiter, so `opening` stays
  // undone. What was sent after it waits for the following frame.
  EXPECT_FALSE(opening.IsDone());
  EXPECT_FALSE(next.IsDone());
  Step();
  EXPECT_TRUE(next.IsDone());
}

TEST_F(DiskWorkerTest, FinishesWhatWasSentBeforeItStops) {
  std::atomic<int> done = 0;
  {
    DiskWorker worker;
    for (int i = 0; i < 3; ++i) {
      worker.Post(
          [&done] {
            // The sleep makes it likely that jobs are still queued when the block ends, so the
            // worker's destructor has to finish them. `done` is declared outside and outlives the
            // worker.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            ++done;
          },
          [] {});
    }
  }
  EXPECT_EQ(done, 3);
}

}  // namespace
}  // namespace Ostrel
