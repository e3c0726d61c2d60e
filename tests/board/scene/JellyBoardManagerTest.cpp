/*
 * Runs the board with its nodes and animations, and compares what is shown with the rules' data.
 * The fixture puts a FakeLevelFlow on the root of the board's template; tests await drops and
 * boosters through the manager, then read state, goal counts and views. Random play makes the same
 * moves in a LevelSimulation and expects equal boards and goals. The other tests each take a
 * single behaviour, down to moves that fail or are cut short.
 */
#include "board/scene/JellyBoardManager.h"

#include <gtest/gtest.h>

#include "board/rules/LevelSimulation.h"
#include "board/rules/state/CellText.h"
#include "board/scene/FakeLevelFlow.h"
#include "board/view/jelly/AbstractJellyBlock.h"
#include "board/view/jelly/JellyBlock.h"
#include "board/view/obstacles/AbstractSpecialJellyObstacle.h"
#include "support/BoardSketch.h"
#include "support/TestEngine.h"

namespace Tamsel {
namespace {

using enum JellyTargetTypes;

class JellyBoardManagerTest : public testing::Test, public TestEngine {
 protected:
  void Start(LevelData level, JellyBoardOptions options = {.AllowOutOfBoardPlacing = true}) {
    flow = stage.Scene().Instantiate("board/JellyBoard").Add<FakeLevelFlow>();
    flow->Start(std::move(level), options);
  }
  // 99 jelly is out of reach for a short test, so its matches do not meet the goals by accident.
  void Start(const char* sketch, const char* piece, JellyLevelTarget goals = {{{Jelly, 99}, {Polaroid, 2}}}) {
    LevelData level = BoardSketch::Level(BoardSketch::CellTexts(sketch));
    level.SpawnerData.SpawnerSequence = {BoardSketch::CellText(piece)};
    level.LevelTarget = std::move(goals);
    Start(std::move(level));
  }
  Task<> Use(Booster booster, Vec2Int cell) {
    return flow->manager->OnBoosterActivated(booster, flow->board->Cell(cell));
  }
  std::string Sketch() const { return BoardSketch::Of(flow->board->State()); }

  void ExpectViewsShowTheData() {
    const BoardState& data = flow->board->State();
    for (const Vec2Int at : data.Coordinates()) {
      const JellyBoardCell& cell = flow->board->Cell(at);
      const JellyBoardItemsContainer* container = cell.BoardItemsContainer();
      // A cell without a container reads as empty, so a missing view fails here as surely as a
      // wrong one.
      ASSERT_EQ(ToCellText(container ? CellState(container->ShownState()) : std::nullopt),
                ToCellText(data[at]));
      if (!container) continue;
      EXPECT_LT(glm::distance(container->GetNode().WorldPosition(), cell.GetNode().WorldPosition()), 0.01f);
      if (data[at]->Regular) ExpectBlocksCoverTheirQuadrants(container->GetNode());
    }
  }
  static void ExpectBlocksCoverTheirQuadrants(const Node& container) {
    for (const auto* block : container.FindAllInChildren<AbstractJellyBlock>()) {
      const Rect area = Rect::Around(block->GetNode().Position(), block->GetNode().Size());
      // Probes one point in each quadrant. A block must cover the points of the quadrants it
      // occupies and no others, which catches views both too small and too large.
      for (const auto position : kJellyPositions) {
        EXPECT_EQ(area.Contains(Vec2(CornerOf(position)) * 30.f),
                  block->Data().OccupiedPositions.Contains(position));
      }
    }
  }

  Handle<FakeLevelFlow> flow;
};

class RandomPlayTest : public JellyBoardManagerTest, public testing::WithParamInterface<int> {};

TEST_P(RandomPlayTest, ViewsAndGoalsFollowTheSimulation) {
  const int seed = GetParam();
  const LevelData level = BoardSketch::Level(BoardSketch::RandomCellTexts(seed, 6, 5, 4));
  LevelSimulation simulation(level, seed, true);
  // The same seed as the simulation's, or random pieces and shuffles would drift apart.
  RulesRandom() = RandomSource(seed);
  Start(level,
        {.ShowJellyFaces = seed % 2 == 0, .JellyBlockVariant = seed % 3, .AllowOutOfBoardPlacing = true});

  RandomSource random(seed);
  for (int move = 0; move < 14; ++move) {
    const Vec2Int cell(random.Range(0, 6), random.Range(0, 4));
    const int choice = random.Range(0, 10);
    // Fireworks in the chosen cell are set off by a tap, unless the draw is 0; then a tool meets
    // them.
    if (flow->board->HoldsFireworks(cell) && choice > 0) {
      simulation.UseBooster(Booster::Fireworks, cell);
      Await(flow->manager->OnFireworksBoosterActivated(flow->board->Cell(cell)));
    } else if (choice < 3) {
      simulation.UseBooster(static_cast<Booster>(choice), cell);
      Await(Use(static_cast<Booster>(choice), cell));
    } else if (choice == 3) {
      simulation.Shuffle();
      Await(Use(Booster::Shuffle, cell));
    } else {
      // The scene offers the broom by itself, and the flow accepts, but the simulation has to be
      // told. With no room it skips the drop and sweeps; otherwise it drops and sweeps on an
      // overflow. The status must be read before the drop changes it.
      const bool hadNoRoom = simulation.CurrentStatus() == LevelSimulation::Status::OutOfBoard;
      if (hadNoRoom || simulation.Drop(cell.x).Overflowed) simulation.UseBroom();
      Await(flow->Drop(cell.x));
    }
    Step();
    ASSERT_EQ(Sketch(), BoardSketch::Of(simulation.Board()));
    ASSERT_EQ(flow->level.LevelTarget.ToString(), simulation.Goals().ToString());
    ASSERT_TRUE(flow->inputOn);
    ExpectViewsShowTheData();
  }
  // Flights can outlast their move, so shown catches up with collected only after this wait.
  Await(flow->manager->WaitForCollectionAnimations());
  EXPECT_EQ(flow->shown, flow->collected);
  EXPECT_EQ(log.errors, std::vector<std::string>());
}

// Range leaves out its end: seeds 1 to 8 run, covering faces on and off and three block variants.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayTest, testing::Range(1, 9));

TEST_F(JellyBoardManagerTest, EveryDragLightsItsColumnAndMarksWhereThePieceLands) {
  Start(". . / . .", "R");
  const auto shows = [&](Vec2Int cell, const char* part) {
    return flow->board->Cell(cell).GetNode().At(part).IsActive();
  };
  // The first piece lands in row 0, at the bottom, and the second on top of it, so the landing
  // mark moves up.
  for (const int row : {0, 1}) {
    flow->manager->OnGamePieceDrag(flow->board->Cell({0, 0}).GetNode().WorldPosition());
    EXPECT_TRUE(shows({0, 1 - row}, "Highlight") && shows({0, row}, "Landing"));
    EXPECT_FALSE(shows({1, row}, "Highlight") || shows({0, 1 - row}, "Landing"));
    Await(flow->Drop(0));
    EXPECT_FALSE(shows({0, row}, "Highlight"));
  }
}

TEST_F(JellyBoardManagerTest, ARefusedPieceLosesItsRedFrameWhenABoosterMakesRoom) {
  Start("G .", "R");
  const Node& frame = flow->spawner->CurrentGamePiece()->GetNode().At("Highlight");
  flow->manager->OnGamePieceDrag(flow->board->Cell({0, 0}).GetNode().WorldPosition());
  // The column is full and G does not match R, so the piece is refused and stays in hand with its
  // frame.
  Await(flow->Drop(0));
  EXPECT_TRUE(frame.IsActive());
  Await(Use(Booster::Hammer, {0, 0}));
  EXPECT_FALSE(frame.IsActive());
}

TEST_F(JellyBoardManagerTest, GoalsFallAtCollectionAndThePanelWhenAFlightLands) {
  // R matches the right half of XRXR, then X is alone and goes too. The move ends before the
  // robot's flight does, hence the gap between the two counts.
  Start("_Polaroid-1 XRXR . / _Button-9 RRGG _Button-9", "R");
  Await(flow->Drop(2));
  EXPECT_EQ(BoardSketch::Of(flow->collected), "Robot=1 Jelly=2");
  EXPECT_EQ(BoardSketch::Of(flow->shown), "Jelly=2");
  Await(flow->manager->WaitForCollectionAnimations());
  EXPECT_EQ(flow->shown, flow->collected);
}

TEST_F(JellyBoardManagerTest, PolaroidsShareOneCountOfPhotos) {
  Start("_Polaroid-1 _Polaroid-1", "R");
  for (const int column : {0, 1, 0}) {
    Await(Use(Booster::Hammer, {column, 0}));
    Await(flow->manager->WaitForCollectionAnimations());
  }
  // The goal is two photos, so the third hit is still collected but no longer shown.
  EXPECT_EQ(flow->shown[Polaroid], 2);
  EXPECT_EQ(flow->collected[Polaroid], 3);
}

TEST_F(JellyBoardManagerTest, AHitsBadgeWidensForASecondDigitRatherThanShrinkIt) {
  Start("_Donut-12 _Donut-2", "R", {{{Jelly, 99}, {Donut, 2}}});
  const auto badge = [&](int column) -> Node& {
    const auto obstacles = flow->board->Cell({column, 0})
                               .BoardItemsContainer()
                               ->GetNode()
                               .FindAllInChildren<AbstractSpecialJellyObstacle>();
    return obstacles.at(0)->GetNode().At("Badge");
  };
  const auto digitSize = [&](int column) {
    // The size after layout, where a label shrunk to fit would give itself away.
    return badge(column).At("Count").Get<Label>().Layout().styles.at(0).size;
  };
  EXPECT_EQ(badge(0).At("Count").Get<Label>().Text(), "12");
  EXPECT_EQ(digitSize(0), digitSize(1));
  EXPECT_GT(badge(0).Size().x, badge(1).Size().x);
  // Its right edge stays where a round one's is.
  EXPECT_NEAR(badge(0).WorldRect().max.x - badge(0).Parent()->WorldPosition().x,
              badge(1).WorldRect().max.x - badge(1).Parent()->WorldPosition().x, 0.01f);
}

TEST_F(JellyBoardManagerTest, OffersTheBroomOnlyWhenNoColumnTakesThePiece) {
  Start("G . / _Donut-2 B", "R");
  // Column 0 refuses R, but column 1 still has a gap, so there is no offer and no move is spent.
  Await(flow->Drop(0));
  EXPECT_EQ(flow->broomOffers, 0);
  EXPECT_EQ(flow->level.SpawnerData.MovesLeft, 30);

  // Dropped in the middle of its shake, the piece must not be pulled back afterwards.
  Await(flow->Drop(1));
  RunFor(1);
  ExpectViewsShowTheData();

  // The board is full now and a bomb cannot merge away, so the offer comes. The broom takes G, R,
  // B and the donut, and the bomb stays in hand.
  flow->spawner->SetBooster(Booster::Bomb);
  Await(flow->Drop(0));
  EXPECT_EQ(flow->broomOffers, 1);
  EXPECT_EQ(Sketch(), ". . / . .");
  EXPECT_EQ(BoardSketch::Of(flow->shown), "Jelly=3 Donut=1");
  EXPECT_EQ(flow->spawner->CurrentGamePiece()->State().Booster, Booster::Bomb);
}

TEST_F(JellyBoardManagerTest, AnOverflowThatMeetsTheGoalsBringsNoOffer) {
  // The merge check grows the blocks sideways and sees the piece merge away; in fact they grow upright.
  for (const int jellyGoal : {99, 2}) {
    // The two R halves match at once, which already meets a goal of 2. With 99 the goal stays
    // open, so the overflow brings the offer.
    Start("BGRR / _Button-9", "RRYG", {{{Jelly, jellyGoal}}});
    Await(flow->Drop(0));
    EXPECT_EQ(flow->broomOffers, jellyGoal == 99);
    EXPECT_TRUE(flow->inputOn);
  }
}

TEST_F(JellyBoardManagerTest, TutorialsRestrictDropsButNotGravity) {
  Start(". . / G . / R .", "B");
  for (const Vec2Int at : flow->board->State().Coordinates())
    flow->board->Cell(at).ToggleCellPlaceability(false);
  Await(flow->Drop(1));
  // The tapped cell is empty, so the hammer is not consumed.
  Await(Use(Booster::Hammer, {1, 0}));
  EXPECT_EQ(flow->boostersConsumed, 0);
  // R goes and G falls into a cell that is closed to pieces.
  Await(Use(Booster::Hammer, {0, 0}));
  EXPECT_EQ(Sketch(), ". . / . . / G .");
  EXPECT_EQ(flow->boostersConsumed, 1);
}

// Colours of one grey level are told apart by their marks alone, so a mark must fill its block, face or not.
TEST_F(JellyBoardManagerTest, EveryBlockWearsItsMarkAcrossItselfUnderItsFace) {
  for (const bool faces : {false, true}) {
    Start(BoardSketch::Level(BoardSketch::CellTexts("R RRBB RBRB RBVR")), {.ShowJellyFaces = faces});
    const auto blocks = flow->board->GetNode().FindAllInChildren<JellyBlock>();
    ASSERT_GE(blocks.size(), 1u + 2 + 2 + 4) << "the board's, and then the piece's";
    for (const JellyBlock* block : blocks) {
      const Vec2 body = block->GetNode().WorldRect().Size();
      const Node& mark = block->GetNode().At("Mark");
      // Measured against the shorter side, because a half block is twice as long as it is wide.
      EXPECT_GE(mark.WorldRect().Size().x, 0.8f * std::min(body.x, body.y)) << faces;
      EXPECT_EQ(block->GetNode().FindInChildren<Rig>() != nullptr, faces);
      EXPECT_EQ(mark.FindInParents<Rig>(), nullptr) << "a mark on the face is only a sliver of it";
    }
  }
}

// A cage's rails run across the top and the bottom fifth of its picture: a mark behind one reads as no mark.
TEST_F(JellyBoardManagerTest, ACageKeepsTheMarksOfWhatItHoldsClearOfItsRailsUntilItBreaks) {
  Start("RRBB_Cage-1 .", "R");
  const JellyBoardCell& cell = flow->board->Cell({0, 0});
  const float middle = cell.GetNode().WorldPosition().y;
  const auto* cage = cell.BoardItemsContainer()->GetNode().FindInChildren<AbstractSpecialJellyObstacle>();
  // A fifth of the full height is 0.4 of the half height, so the rails start 0.6 of the way from
  // the middle to the edge.
  const float railsFrom = 0.6f * cage->GetNode().At("Model").WorldRect().Size().y / 2;
  const auto reach = [&] {
    float farthest = 0;
    for (const JellyBlock* block : cell.BoardItemsContainer()->GetNode().FindAllInChildren<JellyBlock>()) {
      const Rect mark = block->GetNode().At("Mark").WorldRect();
      // Both edges count: B, the upper half, nears the top rail and R, the lower, the bottom one.
      farthest = std::max({farthest, std::abs(mark.min.y - middle), std::abs(mark.max.y - middle)});
    }
    return farthest;
  };
  EXPECT_LE(reach(), railsFrom);

  Await(Use(Booster::Hammer, {0, 0}));
  // Gives the marks time to grow back after the cage has broken.
  RunFor(1);
  ASSERT_EQ(Sketch(), "RRBB .");
  EXPECT_GT(reach(), railsFrom) << "free, each mark fills its block again";
}

TEST_F(JellyBoardManagerTest, FinishesAMoveWhoseViewsFail) {
  Start("G . / R .", "R");
  // Destroys the view of R while the state still holds it. The move logs one error, yet collects
  // both blocks, gives input back and leaves views that fit the data.
  flow->board->Cell({0, 0}).BoardItemsContainer()->GetNode().Destroy();
  Await(flow->Drop(1));
  EXPECT_EQ(log.errors.size(), 1u);
  EXPECT_TRUE(flow->inputOn);
  EXPECT_EQ(flow->collected[Jelly], 2);
  ExpectViewsShowTheData();
}

TEST_F(JellyBoardManagerTest, LeavingInTheMiddleOfAMoveIsQuiet) {
  // Cuts the move at seven points, from frame 5 to frame 149 in steps of 24, to catch it in
  // different stages.
  for (int frames = 5; frames < 150; frames += 24) {
    Start("fireworks . XXGG / _Polaroid-1 R R_Cage-1", "bomb");
    // Not awaited, since the scene has to be unloaded while the move may still be running.
    flow->Drop(1).Detach();
    for (int i = 0; i < frames; ++i) Step();
    stage.UnloadScene();
    // Anything the unloaded scene left behind would run now and show up in the log.
    RunFor(0.5f);
  }
  EXPECT_EQ(log.errors, std::vector<std::string>());
}

}  // namespace
}  // namespace Tamsel
