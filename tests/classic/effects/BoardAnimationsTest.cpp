/*
 * Checks when effect stars take off, merge and land, by recording the game time of each callback.
 * Stars are queued with `AddStar` and released together by `SendStar`, while goal stars leave one
 * after another from a single point and can be cancelled.
 */
#include <gmock/gmock.h>

#include "classic/BoardScene.h"

namespace Tamsel::Classic {
namespace {

using testing::DoubleNear;
using testing::Pointwise;

constexpr double kTolerance = 0.06;

struct ClassicEffects : testing::Test, BoardScene {
  /// A callback that notes when it is called.
  auto Note(std::vector<double>& times) {
    // Takes any arguments, so one helper fits all the callbacks. It keeps a reference to `times`,
    // which must outlive the flight.
    return [&times](const auto&...) { times.push_back(GameTime()); };
  }

  const StarAnimations::Targets targets{{{0, 100}}, {{0, 300}}, {{400, 0}}};
  std::vector<double> takeOffs, merges, landings;
};

TEST_F(ClassicEffects, QueuedStarsMergeOnceAndReachEveryTarget) {
  animations.AddStar({.StartPos = {-100, 0}});
  animations.AddStar({.StartPos = {100, 0}, .Delay = 0.3f});
  Await(animations.SendStar(targets, Note(merges), Note(landings), Note(takeOffs)));
  EXPECT_THAT(takeOffs, Pointwise(DoubleNear(kTolerance), {0.0, 0.3}));
  EXPECT_THAT(merges, Pointwise(DoubleNear(kTolerance), {1.1}));
  EXPECT_EQ(landings.size(), 3u);
  // The first send emptied the queue, so a second has nothing to wait for.
  EXPECT_TRUE(animations.SendStar(targets).IsDone());
}

TEST_F(ClassicEffects, ALoneStarFliesStraightToTheFirstTarget) {
  animations.AddStar({.StartPos = {-100, 0}});
  StarAnimations::Targets reached;
  Await(animations.SendStar(targets, Note(merges), [&](const auto& target) { reached.push_back(target); }));
  EXPECT_TRUE(merges.empty());
  ASSERT_EQ(reached.size(), 1u);
  EXPECT_EQ(reached.front().TargetPos, targets.front().TargetPos);
}

TEST_F(ClassicEffects, GoalStarsLeaveInTurnUntilCancelled) {
  const CancellationSource skip;
  const Task<> flight =
      animations.SendGoalStars({0, 800}, targets, Note(landings), Note(takeOffs), skip.Token());
  RunFor(0.8f);
  skip.Cancel();
  EXPECT_THROW(Await(flight), OperationCancelled);
  RunFor(1);
  // Stars leave every 0.2 seconds and fly for 0.5. The first lands at 0.7; the second would land
  // at 0.9, after the cancellation at 0.8.
  EXPECT_THAT(takeOffs, Pointwise(DoubleNear(kTolerance), {0.2, 0.4, 0.6}));
  EXPECT_THAT(landings, Pointwise(DoubleNear(kTolerance), {0.7}));
}

TEST_F(ClassicEffects, TheWarmUpStaysBehindTheScreensAndLeavesNothing) {
  const size_t nodes = stage.NodeCount();
  const Task<> warmUp = animations.WarmUpAnimations();
  RunFor(1);
  const auto flights = animations.GetNode().FindAllInChildren<Flight>();
  EXPECT_FALSE(flights.empty());
  for (const Flight* flight : flights) EXPECT_EQ(flight->GetNode().GetSorting()->order, 0);
  Await(warmUp);
  // Gives the last effects time to remove their nodes before the count.
  RunFor(2);
  EXPECT_EQ(stage.NodeCount(), nodes);
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

}  // namespace
}  // namespace Tamsel::Classic
