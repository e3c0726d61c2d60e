/*
 * Checks the two generators of pieces. The pool gives out the scripted pieces first and then draws
 * shapes by weight, with a fallback when the drawn shape does not fit the board. The other
 * generator goes through classes of difficulty, each with its own block counts. Both take their
 * shapes and their random source from the fixture, whose fixed seed makes the draws the same on
 * each run.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

#include "board/level/LevelField.h"
#include "classic/rules/GamePieceSpawningAlgorithm.h"
#include "classic/rules/RandomSpawnerFromPool.h"
#include "platform/base/Json.h"
#include "support/TestRuntime.h"

namespace Tamsel::Classic {
namespace {

using testing::Each;
using testing::ElementsAre;

struct SpawnerAlgorithmsTest : testing::Test, TestRuntime {
  /// On a board where only the shapes of `fitting` fit.
  RandomSpawnerFromPool Pool(SpawnerData data, std::set<std::string> fitting) {
    // The set is copied into the check, because the pool outlives this call and a reference to the
    // parameter would dangle.
    return {log, shapes, [fitting](const auto& shape) { return fitting.contains(shape.Id); }, std::move(data),
            random};
  }

  GamePieceShapes shapes = GamePieceShapes::Load();
  RandomSource random{1};
};

TEST_F(SpawnerAlgorithmsTest, ScriptedPiecesComeFirstAndDrawsFollowTheWeights) {
  // The scripted shape 0 is not among the fitting ones and still comes first, so scripted pieces
  // are not tested for a fit.
  auto pool = Pool({.SpawnerSequence = {{"0", {",block,,"}}},
                    .SpawnerPiecesProbabilities = {{"7", 0}, {"5", 3}, {"6", 1}},
                    .StarProbability = 100},
                   {"5", "6", "7"});
  EXPECT_THAT(pool.GeneratePiece(0).Content, ElementsAre(",block,,"));
  std::map<std::string, int> drawn;
  // Index 0 was the scripted piece, so the draws start at 1. With weights 3 and 1, shape 5 should
  // get three quarters of 400, which is 300, give or take chance.
  for (int index = 1; index <= 400; ++index) {
    const GeneratedPiece piece = pool.GeneratePiece(index);
    ++drawn[piece.Shape.Id];
    ASSERT_THAT(piece.Content, Each(",star,,"));
  }
  EXPECT_EQ(drawn["7"], 0);
  EXPECT_NEAR(drawn["5"], 300, 30);
}

TEST_F(SpawnerAlgorithmsTest, AnUnfittingDrawFallsBackToThePoolAndThenToTheBasicShapes) {
  // The only shape with a weight, 27, never fits. Shape 7 is taken from the pool next, in spite of
  // its weight of 0. Failing that, the basic shapes are tried in a fixed order, with 4 before 1
  // and 14 before 15. When nothing fits, 0 comes anyway, so there is always a piece.
  const std::pair<std::set<std::string>, std::string> cases[] = {
      {{"7", "6", "0"}, "7"}, {{"1", "4", "0"}, "4"}, {{"15", "14", "0"}, "14"}, {{}, "0"}};
  for (const auto& [fitting, expected] : cases)
    EXPECT_EQ(Pool({.SpawnerPiecesProbabilities = {{"27", 1}, {"7", 0}}}, fitting).GeneratePiece(0).Shape.Id,
              expected);
}

TEST_F(SpawnerAlgorithmsTest, TheClassesOfDifficultyTakeTurns) {
  GamePieceSpawningAlgorithm algorithm(shapes, {{{Difficulty::Easy, {2}}, {Difficulty::Medium, {5}}}, 2},
                                       random);
  std::vector<size_t> sizes(6);
  // The index stays 0, so the turns come from the algorithm's own count of pieces: two of each
  // class, then the first class again.
  for (size_t& size : sizes) size = algorithm.GeneratePiece(0).Content.size();
  EXPECT_THAT(sizes, ElementsAre(2, 2, 5, 5, 2, 2));
}

TEST_F(SpawnerAlgorithmsTest, ClassesOfDifficultyAreRefusedUnlessEachCanSupplyPieces) {
  // Easy and easy are the same class, and no shape has 99 blocks.
  const std::pair<const char*, const char*> cases[] = {
      {R"([{"difficulty": "Easy", "blockCounts": [1]}, {"difficulty": "easy", "blockCounts": [2]}])",
       "names a class twice"},
      {"[]", "needs a class"},
      {R"([{"difficulty": "Hard", "blockCounts": [99]}])", "A class of pieces has no shape."},
  };
  for (const auto& [classes, reason] : cases) {
    const Json asset =
        Json::parse(fmt::format(R"({{"difficulties": {}, "pieceDifficultyIncrumentCycle": 2}})", classes));
    // Reading and building both belong in the lambda: the reader is not given the shapes, so a
    // class without a shape is found only when the algorithm is built.
    EXPECT_THAT(
        [&] { GamePieceSpawningAlgorithm(shapes, GamePieceDifficulties::Read(LevelField(asset)), random); },
        testing::ThrowsMessage<DataError>(testing::HasSubstr(reason)))
        << classes;
  }
}

}  // namespace
}  // namespace Tamsel::Classic
