/*
 * Checks tween timing by running the engine for set times and reading the node's position in
 * between. Callbacks append letters to one string, which shows both which of them ran and in what
 * order. A tween turned into a Task gives a waiter that must be released however the tween ends.
 */
#include <gmock/gmock.h>

#include "platform/engine/tween/Tweens.h"
#include "support/TestEngine.h"

namespace Ostrel {
namespace {

struct TweenTest : testing::Test, TestEngine {
  Node& node = stage.Scene().AddChild();
  std::string calls;
  auto Note(char call) {
    return [this, call] { calls += call; };
  }
};

TEST_F(TweenTest, ASequenceRunsItsPartsOnOneTimelineAndTheLaterWins) {
  const Task<> done = Sequence(node)
                          .Append(Tweens::MoveX(node, 100, 1).OnComplete(Note('a')))
                          .Join(Tweens::MoveY(node, 10, 1))
                          .Join(Tweens::MoveY(node, -40, 1).SetEase(Ease::Linear))
                          .AppendCallback(Note('b'))
                          .Append(Sequence(node).AppendInterval(0.5f).Append(Tweens::MoveX(node, 0, 0.5f)))
                          .OnComplete(Note('c'))
                          .OnKill(Note('d'));
  RunFor(0.5f);
  // The default ease has covered three quarters of the way at half time, hence 75. For y the later
  // Join wins: half of -40 is -20.
  EXPECT_NEAR(node.Position().x, 75, 0.01);
  EXPECT_NEAR(node.Position().y, -20, 0.2);
  RunFor(1.25f);
  // At 1.75 seconds the nested sequence, begun at 1, has waited 0.5 and is halfway through its
  // move from 100 to 0: 100 - 75 = 25.
  EXPECT_NEAR(node.Position().x, 25, 0.01);
  RunFor(0.25f);
  EXPECT_TRUE(done.IsDone());
  EXPECT_EQ(calls, "abcd");
  Await(Task<>(Sequence(node)));
}

TEST_F(TweenTest, LoopsRestartOrSwingBack) {
  for (const auto& [kind, expected] : {std::pair(Loop::Restart, 50.f), std::pair(Loop::Yoyo, 150.f)}) {
    node.SetPosition({0, 0});
    const Tween tween = Sequence(node)
                            .Append(Tweens::MoveX(node, 100, 0.5f).SetEase(Ease::Linear))
                            .Append(Tweens::MoveX(node, 200, 0.5f).SetEase(Ease::Linear))
                            .SetLoops(kForever, kind);
    RunFor(1.25f);
    // A round lasts 1 second, so this is 0.25 into the second one: Restart is at 50 again, while
    // Yoyo comes back from 200 and is at 150.
    EXPECT_NEAR(node.Position().x, expected, 0.1);
    RunFor(1);
    EXPECT_NEAR(node.Position().x, 50, 0.1);
    EXPECT_FALSE(engine.IsBusy());
    tween.Kill();
  }
}

TEST_F(TweenTest, ATweenThatIsKilledOrLosesItsTargetReleasesItsWaiter) {
  const Task<> killed = Tweens::Fade(node, 0, 5).OnComplete(Note('x')).OnKill(Note('k'));
  Tweens::Kill(node);
  EXPECT_TRUE(killed.IsDone());

  const Task<> orphaned = Tweens::Fade(node, 0, 5).OnKill(Note('x'));
  const Task<> outer = Sequence(stage.Scene()).Append(Tweens::Scale(node, 2, 0.2f)).AppendCallback(Note('o'));
  node.Destroy();
  RunFor(0.25f);
  EXPECT_TRUE(orphaned.IsDone() && outer.IsDone());
  // Killing calls OnKill but not OnComplete; losing the target skips OnKill, yet frees the waiter.
  // The outer sequence belongs to the scene and goes on to its callback.
  EXPECT_EQ(calls, "ko");
}

TEST_F(TweenTest, PunchesShakesJumpsAndPathsLeaveTheLineAndEndExactly) {
  const Vec2 goal(300, 0);
  const std::pair<std::function<Tween()>, Vec2> cases[] = {
      {[&] { return Tweens::PunchPosition(node, {0, 50}, 1); }, {0, 0}},
      {[&] { return Tweens::ShakePosition(node, {50, 50}, 1); }, {0, 0}},
      {[&] { return Tweens::Jump(node, goal, 50, 1, 1); }, goal},
      {[&] { return Tweens::Path(node, {{150, 50}, goal}, 1); }, goal},
  };
  for (const auto& [start, end] : cases) {
    node.SetPosition({0, 0});
    float farthest = 0;
    Await(Task<>(start().OnUpdate([&] { farthest = std::max(farthest, std::abs(node.Position().y)); })));
    // Start and end both have y = 0, so a height above 10 proves the detour.
    EXPECT_GT(farthest, 10);
    EXPECT_EQ(node.Position(), end);
  }
}

}  // namespace
}  // namespace Ostrel
