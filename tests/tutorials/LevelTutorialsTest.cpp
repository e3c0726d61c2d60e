/*
 * Plays the tutorials that run inside levels and in the popup before them, and checks what they
 * allow, what they cost and how they end. Two records of an ending are compared throughout: the
 * reported events, which also count an abandoned or failed run as completed, and `IsCompleted`,
 * which holds only for a tutorial that was played out. Most tests also make a move afterwards, to
 * show that the board has been given back to the player.
 */
#include "platform/engine/templates/TemplateLibrary.h"
#include "platform/engine/widgets/Button.h"
#include "play/offers/PreLevelBoosterPopup.h"
#include "play/screen/JellyGameplayScreen.h"
#include "playtest/JellyLevel.h"
#include "playtest/Sight.h"
#include "tutorials/TutorialPlay.h"
#include "tutorials/steps/board/JellyPlacePieceGameplayStep.h"

namespace Tamsel {
namespace {

using testing::ElementsAre;
using testing::Gt;
using testing::SizeIs;
using LevelTutorialsTest = TutorialPlay;

TEST_F(LevelTutorialsTest, AWrongColumnOrAnotherSettleNeitherCostsAMoveNorEndsTheStep) {
  Enter(1);
  const int moves = MovesLeft();
  Do({"drop 4"});
  // Called by hand, this stands for a settle of the board that no drop of the player's has caused;
  // the step must not take it for its own.
  Manager().OnBoardStateUpdateCompleted();
  EXPECT_EQ(MovesLeft(), moves);
  EXPECT_EQ(Handler().CurrentStep(), 0);

  Do({"drop 1"});
  EXPECT_EQ(MovesLeft(), moves - 1);
  Finish();
  EXPECT_THAT(Reported("tutorialStepCompleted", "stepId"), ElementsAre("0", "1", "2", "3"));
  EXPECT_THAT(Reported("tutorialCompleted", "id"), ElementsAre("MainMechanics"));
}

TEST_F(LevelTutorialsTest, TheColumnsPointerGivesWayToTheBoardsWhenThePieceStartsAboveIt) {
  const auto shown = [](const char* pointer) { return Stage::Current().Root().At(pointer).IsActiveInTree(); };
  Enter(1);
  EXPECT_TRUE(shown("ColumnPointer"));
  EXPECT_FALSE(shown("TapHerePointer"));
  PassStep();
  ASSERT_EQ(Handler().CurrentStep(), 1);
  EXPECT_FALSE(shown("ColumnPointer"));
  EXPECT_TRUE(shown("TapHerePointer"));
}

TEST_F(LevelTutorialsTest, TheBoostersStayOutOfTheSpeechsPlaceFromOneDropToTheNextAndComeBackAfterIt) {
  Enter(1);
  const Node& boosters = Stage::Current().Root().At("Boosters");
  JellyLevel::Drop(game, 1);
  float peakAlpha = 0;
  // The condition doubles as a probe: it notes the highest alpha on the way to the second drop, so
  // a tray that flashes up in between is caught, which a look at the end would miss.
  game.RunUntil(
      [&] {
        peakAlpha = std::max(peakAlpha, boosters.Alpha());
        return Handler().CurrentStep() == 1;
      },
      "the second drop");
  EXPECT_EQ(peakAlpha, 0);

  game.Settle();
  Finish();
  game.Wait(1);
  EXPECT_EQ(boosters.Alpha(), 1);

  // While they wait to come back, boosters that cannot be seen take no tap.
  auto& screen = *FindOnStage<JellyGameplayScreen>();
  screen.SetBoostersAvailable(false);
  game.Wait(0.5);
  screen.SetBoostersAvailable(true);
  // 0.2 s still falls within the delay before the boosters return; a second later they are fully
  // back.
  game.Wait(0.2);
  EXPECT_EQ(boosters.Alpha(), 0);
  EXPECT_FALSE(boosters.IsTouchable());
  game.Wait(1);
  EXPECT_EQ(boosters.Alpha(), 1);
  EXPECT_TRUE(boosters.IsTouchable());
}

TEST_F(LevelTutorialsTest, LeavingTheLevelAbandonsItsTutorialAndItsLimits) {
  Enter(7);
  PassStep();
  EXPECT_FALSE(CanTap("booster_hammer"));
  AskToLeave();
  Do({"tap Quit", "home"});
  EXPECT_EQ(Running(), "");
  // The run ends in analytics all the same; only the backend keeps it unfinished.
  EXPECT_THAT(Reported("tutorialCompleted", "id"), ElementsAre("Button"));
  EXPECT_FALSE(IsCompleted("Button"));

  Do({"play"});
  EXPECT_EQ(Running(), "Button");
  Finish();
  EXPECT_TRUE(CanTap("booster_hammer"));
}

TEST_F(LevelTutorialsTest, AbandoningAtAnyMomentOfAStepLeavesTheBoardPlayable) {
  Enter(2);
  for (const float seconds : {0.f, 0.1f, 1.f}) {
    for (const char* id : {"Regrowth", "Hammer", "Watermelon"}) {
      // Ends whatever tutorial the level itself has started, so that the run below is the only
      // one.
      Handler().AbandonTutorial();
      const Task<> run = Handler().RunTutorial(id);
      game.Wait(seconds);
      Handler().AbandonTutorial();
      EXPECT_FALSE(Handler().IsCurrentTutorialBoosterTutorial());
      // Awaiting the abandoned run shows that it really ends, and does not hang on a step that
      // nobody will complete.
      game.Await(run);
    }
  }
  const int moves = MovesLeft();
  Do({"drop 5"});
  EXPECT_EQ(MovesLeft(), moves - 1);
  const auto begun = Reported("tutorialStarted", "id");
  EXPECT_THAT(begun, SizeIs(Gt(3)));
  // Each start has its completion, in the same order, even though the runs were abandoned.
  EXPECT_EQ(Reported("tutorialCompleted", "id"), begun);
}

// The level that the hammer's tutorial expects is replaced by another, and its step fails when the
// booster is tapped. One error is logged, and the next drop costs its move as usual.
TEST_F(LevelTutorialsTest, AStepThatFailsIsUndoneAndLeavesTheTutorialUnfinished) {
  expectedErrors = {"Error running tutorial: "};
  UseLevel(endless);
  Enter(kHammerLevel);
  Do({"tap booster_hammer"});
  EXPECT_THAT(game.Errors(), testing::SizeIs(1));
  EXPECT_EQ(Running(), "");
  Do({"drop 5"});
  EXPECT_EQ(MovesLeft(), endless.moves - 1);
  EXPECT_THAT(Reported("tutorialCompleted", "id"), ElementsAre("Hammer"));
  EXPECT_FALSE(IsCompleted("Hammer"));
}

TEST_F(LevelTutorialsTest, TheTaughtBoosterHitsOnlyItsTargetAndOnlyThatUseIsFree) {
  Enter(kHammerLevel);
  const auto stock = Player().items.at("booster_hammer");
  const Json cells = Level()["cells"];
  TapWithoutSettling("booster_hammer");
  // The first tap follows the booster's at once, the second comes after everything has settled.
  // Neither may hit this cell, which is not the tutorial's target.
  game.TapAt(PointOf(2, 0));
  game.Settle();
  game.TapAt(PointOf(2, 0));
  game.Settle();
  EXPECT_EQ(Level()["cells"], cells);

  Finish();
  EXPECT_NE(Level()["cells"], cells);
  EXPECT_FALSE(CanTap("booster_glove"));
  Do({"use booster_hammer 2 0", "home"});
  // Two hits, one charge: with a stock of 3, the tutorial's hit leaves 3 and the player's own
  // leaves 2.
  EXPECT_EQ(Player().items.at("booster_hammer"), stock - 1);
  EXPECT_THAT(Reported("boosterActivated", "isTutorial"), ElementsAre("True", "False"));
}

TEST_F(LevelTutorialsTest, ThePreLevelTutorialWaitsForTheStockAndGoesWithItsPopup) {
  Do({"set level 17", "set events off", "set item pre_level_booster_bomb 0", "launch", "tap Play"});
  EXPECT_EQ(Running(), "");
  Do({"quit", "set item pre_level_booster_bomb 1", "launch", "tap Play", "tap Bomb"});
  EXPECT_EQ(Running(), "PreLevelBoosters");
  EXPECT_FALSE(CanTap("Bomb") || CanTap("Play") || CanTap("Close"));

  // Clicked from code, since the tutorial lets no tap through to the button, as the line above has
  // checked.
  Stage::Current().Root().At("PreLevelBoosterPopup/Close").Get<Button>().OnClick();
  game.Settle();
  EXPECT_EQ(Running(), "");
  Do({"play"});
  Finish();
  EXPECT_TRUE(IsCompleted("PreLevelBoosters"));
  // The one bomb in stock is still there after the tutorial's level has been played with it.
  EXPECT_EQ(Player().items.at("pre_level_booster_bomb"), 1);
}

TEST_F(LevelTutorialsTest, ABoosterPickedWhileThePreLevelPopupOpensCountsForItsTutorial) {
  Do({"set level 17", "set events off", "launch"});
  const auto find = [](const char* label) { return Sight::FindButton(Stage::Current(), label); };
  game.TapAt(find("Play")->point);
  // Taps the bomb as soon as it can be found, without waiting for the popup to settle. The
  // tutorial must then accept the choice already made, and not undo it or ask for it again.
  game.RunUntil([&] { return find("Bomb").has_value(); }, "the bomb to be within reach");
  game.TapAt(find("Bomb")->point);
  game.Settle();
  ASSERT_EQ(Running(), "PreLevelBoosters");
  EXPECT_TRUE(FindOnStage<PreLevelBoosterPopup>()->Selection().at(Booster::Bomb));
  Finish();
  EXPECT_TRUE(IsCompleted("PreLevelBoosters"));
}

TEST_F(LevelTutorialsTest, AFinishedTutorialStaysAwayWhenTheBackendMissedIt) {
  expectedErrors = {"Could not update the Regrowth tutorial step to ", "Failed to send "};
  Enter(2);
  Do({"network off"});
  Finish();
  // Asked for again in the same session, the tutorial does not start, although the backend was
  // never told that it was finished.
  Handler().RunTutorial("Regrowth").Detach();
  EXPECT_EQ(Running(), "");
}

TEST_F(LevelTutorialsTest, ADefinitionThatDoesNotFitStartsNothing) {
  Do({"set level 3", "launch"});
  // The service hands its records out as const, so they are changed in place here: a maximum that
  // does not fit, an id that is not a number, and a name that is not listed. The loop reads the
  // names after the change and so asks for "Unlisted"; "Undefined" has no record at all.
  auto& records =
      const_cast<std::vector<TutorialRecord>&>(GetSystem<TutorialProgressService>().GetAllTutorials());
  records[0].Max = 99;
  records[1].AdditionalProperties["numeric_id"] = "two";
  records[2].Id = "Unlisted";
  for (const std::string& id : {records[0].Id, records[1].Id, records[2].Id, std::string("Undefined")}) {
    EXPECT_ANY_THROW(Handler().RunTutorial(id).Result()) << id;
    EXPECT_EQ(Running(), "") << id;
  }
}

TEST_F(LevelTutorialsTest, AStepForABoosterThatItCannotPointAtDoesNotLoad) {
  Do({"set level 3", "launch"});
  for (const auto& [step, booster] :
       {std::pair{"JellyClickBoosterGameplayStep", "booster_hamer"},
        {"JellyUseBoosterStep", "pre_level_booster_bomb"},
        {"JellyClickPrelevelBoosterGameplayStep", "pre_level_booster_fireworks"}}) {
    const std::string name = std::string("Misspelt") + step;
    // The step is defined inactive, so the error has to come from loading it and not from running
    // it.
    game.GetEngine().Templates().Define(name, fmt::format(R"(<Node behaviour="{}" booster="{}" active="false">
                                 <Use template="tutorials/parts/JellyPointer"/>
                               </Node>)",
                                                          step, booster));
    EXPECT_THAT([&] { Handler().GetNode().Instantiate(name); },
                testing::ThrowsMessage<DataError>(
                    testing::HasSubstr(std::string(booster) + " is none of the boosters")))
        << step;
  }
}

/// The top bar and the boosters' tray come apart on a tall window, and the first level's tutorial follows
/// them.
struct TutorialPlacesTest : TutorialPlay, testing::WithParamInterface<Vec2Int> {
  TutorialPlacesTest() : TutorialPlay({.size = GetParam()}) {}

  static Rect ShownArrow() {
    std::vector<Rect> arrows;
    for (const Image* image : Handler().GetNode().FindAllInChildren<Image>()) {
      if (image->GetSprite() && image->GetSprite()->name == "icons/arrow")
        arrows.push_back(image->GetNode().WorldRect());
    }
    // None or several would make the places compared below meaningless, so both throw.
    if (arrows.size() != 1) throw InvalidOperationError("Not one arrow is shown.");
    return arrows.front();
  }
};

TEST_P(TutorialPlacesTest, TheSpeechStandsInTheBoostersRowAndEachArrowJustBelowItsCard) {
  Enter(1);
  const Node& screen = FindOnStage<JellyGameplayScreen>()->GetNode();
  const float boosters = screen.At("BoosterBar/Boosters").WorldRect().Center().y;
  // The first two steps are drops, each with its speech across the middle line of the boosters'
  // row; the two steps after them point at the cards.
  for (int drop = 0; drop < 2; ++drop) {
    const auto steps = Handler().GetNode().FindAllInChildren<JellyPlacePieceGameplayStep>();
    ASSERT_THAT(steps, SizeIs(1));
    const Rect speech = steps[0]->GetNode().At("Speech").WorldRect();
    EXPECT_LT(speech.min.y, boosters) << drop;
    EXPECT_GT(speech.max.y, boosters) << drop;
    PassStep();
  }
  for (const char* card : {"TopBar/Targets", "TopBar/Moves"}) {
    game.Wait(1);
    const Rect target = screen.At(card).WorldRect(), arrow = ShownArrow();
    EXPECT_NEAR(arrow.Center().x, target.Center().x, 1) << card;
    EXPECT_LT(arrow.max.y, target.min.y) << card;
    // World y grows upwards, so the arrow's top lies below the card's lower edge by less than 80:
    // under an edge at 800, between 720 and 800.
    EXPECT_GT(arrow.max.y, target.min.y - 80) << card;
    PassStep();
  }
}

// Windows of 9:16, 9:20 and 3:4. The sizes are named as "540x960", since googletest takes only
// letters, digits and underscores in a test's name.
INSTANTIATE_TEST_SUITE_P(Windows, TutorialPlacesTest,
                         testing::Values(Vec2Int{540, 960}, Vec2Int{540, 1200}, Vec2Int{720, 960}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

/// One level for each kind of step; scripts/journey plays them all.
struct KilledTutorialTest : TutorialPlay, testing::WithParamInterface<int> {};

TEST_P(KilledTutorialTest, StartsOverAfterAKillAtAnyStepAndNeverOnceFinished) {
  Enter(GetParam());
  const std::string id = Running();
  // Each round passes one step more than the last, from none at all, and is then killed. A
  // tutorial of four steps is thus cut off after 0, 1, 2 and 3 steps, and the fifth round
  // completes it.
  for (int steps = 0; !IsCompleted(id); ++steps) {
    ASSERT_EQ(Running(), id);
    ASSERT_EQ(Handler().CurrentStep(), 0);
    for (int step = 0; step < steps; ++step) PassStep();
    // The lives are filled up so that the kills cannot use them up and keep the level from opening
    // again.
    Do({"kill", "set lives 5"});
    Relaunch();
  }
  EXPECT_EQ(Running(), "");
  const int moves = MovesLeft();
  // With the tutorial over, a column of the player's own choosing takes the piece and costs one
  // move.
  Do({"drop 0"});
  EXPECT_EQ(MovesLeft(), moves - 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, KilledTutorialTest, testing::Values(1, 5, 14, 17));

}  // namespace
}  // namespace Tamsel
