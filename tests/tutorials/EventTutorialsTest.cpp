/*
 * Plays the tutorials of the live events through the game's own commands, and checks when each
 * starts, gives way and counts as completed. An empty `Running()` means that no tutorial is on.
 * Kills and relaunches stand between the steps, since a tutorial left halfway has to come back
 * from its start.
 */
#include "events/features/quest/board/JellyQuestEventActivityPopup.h"
#include "playtest/Sight.h"
#include "tutorials/TutorialPlay.h"
#include "tutorials/pointers/TutorialPointer.h"
#include "ui/UISystem.h"

namespace Tamsel {
namespace {

using EventTutorialsTest = TutorialPlay;

TEST_F(EventTutorialsTest, NoPopupOpensOverTheCollectionsTutorial) {
  Do({"set level 25", "launch"});
  EXPECT_EQ(Running(), "BCEvent");
  EXPECT_THAT(Popups(), testing::IsEmpty());
  Do({"kill", "launch", "home"});
  EXPECT_TRUE(IsCompleted("BCEvent"));
}

TEST_F(EventTutorialsTest, TheCollectionsArrowPointsAtTheBarAndNotAtItsCountdown) {
  Do({"set level 25", "launch"});
  ASSERT_EQ(Running(), "BCEvent");
  const Node& root = Stage::Current().Root();
  const Rect bar = root.At("CollectionBar").WorldRect(),
             countdown = root.At("CollectionBar/Timer").WorldRect();
  const Node& arrow = FindOnStage<TutorialPointer>()->GetNode().At("Arrow");
  // The arrow is looked at six times, 0.15 s apart, so that no moment of its movement may cover
  // the countdown. World y grows upwards: the last check keeps the arrow's top under the bar's
  // centre.
  for (int moment = 0; moment < 6; ++moment) {
    game.Wait(0.15f);
    const Rect pointer = arrow.Child(0).WorldRect();
    EXPECT_FALSE(pointer.Overlaps(countdown)) << moment;
    EXPECT_TRUE(pointer.min.x > bar.min.x && pointer.max.x < bar.max.x) << moment;
    EXPECT_LT(pointer.max.y, bar.Center().y) << moment;
  }
}

TEST_F(EventTutorialsTest, TheQuestsTutorialGoesWithItsBoardAndComesBackWithIt) {
  Do({"set level 25", "launch", "home", "tap QuestButton", "tap Start", "tap TapToContinue"});
  ASSERT_EQ(Running(), "LotusQuest");
  PassStep();
  // Closed from code in the middle of the tutorial, which then has to end without being completed.
  game.Await(GetSystem<UISystem>().GetPopups().CloseAsync(FindOnStage<JellyQuestEventActivityPopup>()));
  game.Settle();
  EXPECT_EQ(Running(), "");
  EXPECT_FALSE(IsCompleted("LotusQuest"));

  Do({"tap QuestButton", "home"});
  EXPECT_TRUE(IsCompleted("LotusQuest"));
}

struct PassTutorialTest : TutorialPlay {
  void SetUp() override {
    Do({"set level 28", "launch", "home"});
    Relaunch();
  }
  /// The collection and the quest invite the player first.
  void Relaunch() { Do({"kill", "launch", "tap Close", "tap Close"}); }
};

// The gift is taken but the tutorial abandoned, so the next launch starts it again with nothing
// left to claim. Steps count from 0: opening the pass leads straight to step 2.
TEST_F(PassTutorialTest, SkipsTheClaimOnceTheGiftHasBeenTaken) {
  Do({"tap PassButton", "tap Pick"});
  Handler().AbandonTutorial();
  Do({"tap Close", "home"});
  Relaunch();
  ASSERT_EQ(Running(), "JellyPass");
  Do({"tap PassButton"});
  EXPECT_EQ(Handler().CurrentStep(), 2);
  Do({"home"});
  EXPECT_TRUE(IsCompleted("JellyPass"));
  EXPECT_FALSE(Stage::Current().Root().At("PassButton").GetSorting());
}

TEST_F(PassTutorialTest, ASwipeFromTheButtonItPointsAtKeepsTheHomePage) {
  ASSERT_EQ(Running(), "JellyPass");
  const Vec2 button = Stage::Current().Root().At("PassButton").WorldPosition();
  game.Drag(button, button + Vec2(-900, -100), 8);
  game.Settle();
  EXPECT_EQ(Sight::Screen(), "JellyHomeScreen");
  Do({"tap PassButton", "home"});
  ASSERT_TRUE(IsCompleted("JellyPass"));
  // The same swipe as before now turns the page, which shows that the tutorial held the first one
  // back and not that it was too short.
  game.Drag(button, button + Vec2(-900, -100), 8);
  game.Settle();
  EXPECT_EQ(Sight::Screen(), "SettingsScreen") << "The pages swipe again once the tutorial is over.";
}

TEST_F(PassTutorialTest, StartsOverAfterAKillAtAnyStepAndNeverOnceFinished) {
  // The rounds pass 1, 2, 3 and then all 4 steps. Were progress kept over a kill, the third round
  // would already finish the tutorial, and the fourth would find none running.
  for (int steps = 1; steps <= 4; ++steps) {
    ASSERT_EQ(Running(), "JellyPass");
    for (int step = 0; step < steps; ++step) PassStep();
    Relaunch();
  }
  EXPECT_EQ(Running(), "");
}

}  // namespace
}  // namespace Tamsel
