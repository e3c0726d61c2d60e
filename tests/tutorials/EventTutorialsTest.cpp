#include "events/features/quest/board/JellyQuestEventActivityPopup.h"
#include "tutorials/TutorialPlay.h"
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

TEST_F(EventTutorialsTest, TheQuestsTutorialGoesWithItsBoardAndComesBackWithIt) {
  Do({"set level 25", "launch", "home", "tap QuestButton", "tap Start", "tap TapToContinue"});
  ASSERT_EQ(Running(), "LotusQuest");
  PassStep();
  game.Await(GetSystem<UISystem>().GetPopups().CloseAsync(FindOnStage<JellyQuestEventActivityPopup>()));
  game.Settle();
  EXPECT_EQ(Running(), "");
  EXPECT_FALSE(IsCompleted("LotusQuest"));

  Do({"tap QuestButton", "home"});
  EXPECT_TRUE(IsCompleted("LotusQuest"));
}

}  // namespace
}  // namespace Tamsel
