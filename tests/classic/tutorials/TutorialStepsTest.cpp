/*
 * Plays the tutorials of the shipped levels through the same commands as a player's moves, and
 * checks what they allow, draw and charge for. Most tests jump to the level whose tutorial they
 * need, launch and enter it, act, and then compare whether teaching goes on with the moves, items
 * or texts that are left.
 */
#include "classic/ClassicPlay.h"
#include "classic/pieces/SpawnerManager.h"
#include "platform/engine/scene/DrawOrder.h"
#include "platform/engine/widgets/Image.h"

namespace Tamsel::Classic {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

using ClassicTutorialTest = ClassicPlay;

TEST_F(ClassicTutorialTest, OnlyTheShownCellsTakeThePieceUntilTheStepIsPassed) {
  Do({"launch", "place 0 3"});
  // The first placement was refused: the step still runs and no move is spent.
  EXPECT_TRUE(IsTeaching());
  EXPECT_EQ(MovesLeft(), 18);

  Do({"place 2 0"});
  EXPECT_FALSE(IsTeaching());
  Do({"place 0 3"});
  // The cell refused before now takes a piece. Two placements have counted, so 18 moves have
  // become 16.
  EXPECT_EQ(MovesLeft(), 16);
  EXPECT_THAT(State()["buttons"], Not(Contains("booster_filler"))) << "locked until its own tutorial";
}

TEST_F(ClassicTutorialTest, TheHandTakesASmallPieceFromBehindAndPointsInFrontOfTheBoard) {
  Do({"set level 7", "set events off", "launch", "play"});
  ASSERT_TRUE(IsTeaching());
  const GamePiece& piece = *FindOnStage<SpawnerManager>()->AvailableGamePiece();
  // Where the pictures of each are drawn, back to front.
  std::map<std::string, std::vector<size_t>> drawn;
  DrawOrder drawing;
  const auto& entries = drawing.Visible(Stage::Current().Root());
  // An entry drawn later covers the earlier ones, so its position in the list tells what is in
  // front.
  for (size_t at = 0; at < entries.size(); ++at) {
    const Node& node = *entries[at].node;
    if (!node.TryGet<Image>()) continue;
    if (node.Name() == "Hand") drawn["hand"].push_back(at);
    // Compared by address, so that only the piece on offer counts and not another one on the
    // stage.
    if (node.FindInParents<GamePiece>() == &piece) drawn["piece"].push_back(at);
    if (node.FindInParents<BoardCell>()) drawn["board"].push_back(at);
  }
  ASSERT_THAT(drawn["hand"], testing::SizeIs(1));
  // The order must be board, hand, piece: the hand is in front of every picture of the board and
  // behind every picture of the piece it holds.
  EXPECT_LT(std::ranges::max(drawn["board"]), drawn["hand"][0]);
  EXPECT_GT(std::ranges::min(drawn["piece"]), drawn["hand"][0]);
}

TEST_F(ClassicTutorialTest, ABoosterIsFreeInItsTutorialOnly) {
  Do({"set level 5", "set events off", "set item booster_filler 1", "launch", "play"});
  EXPECT_THAT(State()["buttons"], ElementsAre("booster_filler"));
  Do({"use booster_filler 4 6", "settle"});
  EXPECT_FALSE(IsTeaching());
  EXPECT_EQ(Level()["goals"]["Box"], 18);
  // The use in the tutorial leaves the one filler in place; the next use, after the tutorial,
  // takes it.
  EXPECT_EQ(Player().items["booster_filler"], 1);

  Do({"use booster_filler 0 0"});
  EXPECT_EQ(Player().items["booster_filler"], 0);
}

TEST_F(ClassicTutorialTest, AFillersTutorialSpeaksInThePlaceOfItsBannerWhichExplainsItLater) {
  constexpr char kBanner[] = "Drag it onto any empty cell!";
  Do({"set level 5", "set events off", "set item booster_filler 1", "launch", "play", "tap booster_filler"});
  ASSERT_TRUE(IsTeaching());
  // The tutorial already explains the filler, so its banner stays away until the guide is finished
  // and the booster is tapped again.
  EXPECT_THAT(Texts(), Not(Contains(kBanner)));
  Do({"guide", "settle", "tap booster_filler"});
  EXPECT_FALSE(IsTeaching());
  EXPECT_THAT(Texts(), Contains(kBanner));
}

TEST_F(ClassicTutorialTest, ThreeStarsAreFreeThoughTheirPressEndsTheTutorial) {
  Do({"set level 12", "set events off", "set item booster_3stars 1", "launch", "play", "tap booster_3stars"});
  EXPECT_THAT(Reported("boosterActivated", "name"), ElementsAre("booster_3stars"));
  EXPECT_FALSE(IsTeaching());
  // The press ends the tutorial and uses the booster at once, so the price must be settled by the
  // state before the press; otherwise the item would be gone.
  EXPECT_EQ(Player().items["booster_3stars"], 1);
}

TEST_F(ClassicTutorialTest, ATutorialThatDoesNotSuitTheLevelLeavesItPlayable) {
  expectedErrors = {"Error running tutorial"};
  // A plain sketched board takes the place of the level that the tutorial was made for, so the
  // tutorial fails with the error expected above.
  UseLevel(SketchedLevel{});
  Do({"set level 3", "set events off", "launch", "play"});
  EXPECT_FALSE(IsTeaching());
  Do({"place 0 1"});
  // The placement counts as a move, so the failed tutorial has left no lock on the cells.
  EXPECT_EQ(MovesLeft(), 4);
}

}  // namespace
}  // namespace Tamsel::Classic
