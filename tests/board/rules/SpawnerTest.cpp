/*
 * Checks how pieces are chosen, whether drawn by weight, taken from a sequence or designed to suit
 * the board. Generated text is parsed and judged by its sketch, block count or colour. Fixed seeds
 * make the draws repeatable, and the weighted ones are held to expected counts within a tolerance.
 */
#include <gmock/gmock.h>

#include <map>

#include "board/rules/spawning/JellySmartSpawnerAlgorithm.h"
#include "board/rules/state/CellText.h"
#include "support/BoardSketch.h"

namespace Tamsel {
namespace {

using testing::Each;
using testing::MatchesRegex;

std::string SketchOfPiece(const std::string& text) {
  BoardState board(1, 1);
  board[{0, 0}] = ParseCellText(text);
  return BoardSketch::Of(board);
}

TEST(JellySpawnerAlgorithm, DrawsShapesAndColoursByWeight) {
  using enum JellyBlockTypes;
  // Shape 0 comes 3 times in 4: 1800 of 2400 pieces, split 2 to 1 into 1200 R and 600 B. Shape 2
  // gets the other 600, with R first in 400 and B first in 200.
  const JellySpawnerData data{.SpawnerShapesProbabilities = {{0, 3}, {5, 0}, {2, 1}},
                              .ColorProbabilities = {{Pink, 0}, {Red, 2}, {Blue, 1}}};
  RandomSource random(3);
  JellySpawnerAlgorithm spawner(data, random);
  std::map<std::string, int> counts;
  for (int i = 0; i < 2400; ++i) ++counts[SketchOfPiece(spawner.GeneratePiece(i))];

  // Must precede the lookups below, because operator[] adds missing keys to the map.
  EXPECT_EQ(counts.size(), 4u);
  EXPECT_NEAR(counts["R"], 1200, 80);
  EXPECT_NEAR(counts["B"], 600, 70);
  EXPECT_NEAR(counts["RBRB"], 400, 60);
  EXPECT_NEAR(counts["BRBR"], 200, 45);
}

TEST(JellySmartSpawnerAlgorithm, TakesEveryThirdPieceFromThePoolUntilTheLastMoves) {
  JellySpawnerData data = BoardSketch::Level({}).SpawnerData;
  data.SpawnerSequence = {BoardSketch::CellText("V")};
  data.SpawnerShapesProbabilities = {{7, 1}};
  const BoardState board(6, 4);
  RandomSource random(1);
  JellySmartSpawnerAlgorithm spawner(NullLog(), board, data, random);
  const auto blockCounts = [&] {
    std::string counts;
    for (int i = 0; i < 6; ++i)
      counts += std::to_string(ParseCellText(spawner.GeneratePiece(i))->Regular->GetJellyBlocksCount());
    return counts;
  };

  // The spawner notices this change after its construction, so data must outlive it. The leading 1
  // is the V of the sequence; pieces 2 and 5 have four blocks until five moves are left.
  data.MovesLeft = 6;
  EXPECT_EQ(blockCounts(), "124224");
  data.MovesLeft = 5;
  EXPECT_EQ(blockCounts(), "122222");
}

TEST(JellySmartSpawnerAlgorithm, DesignsForTheBestColumn) {
  // Patterns start with the bottom quadrants, which meet the column: VVOL has O and L on top, so
  // the piece is OLOL.
  const std::pair<const char*, const char*> cases[] = {
      {". / V", "VV(RR|GG|BB|YY|PP)"},
      {"VVOL", "OLOL"},
      {"X", "(RR|GG|BB|YY|PP){2}"},
      // Two colours beat one, an obstacle beats both, and so does a robot beside the colour taken.
      {"O YYLV", "LVLV"},
      {"_Button-1 . _Button-1 _Button-1 / _Button-1 O _Button-1 YYLV", "OO.."},
      {"XXOO YYLV", "OO.."},
  };
  const JellySpawnerData data = BoardSketch::Level({}).SpawnerData;
  RandomSource random(1);
  for (const auto& [sketch, pattern] : cases) {
    const BoardState board = BoardSketch::Board(sketch);
    JellySmartSpawnerAlgorithm spawner(NullLog(), board, data, random);
    std::vector<std::string> pieces;
    for (int i = 0; i < 10; ++i) pieces.push_back(SketchOfPiece(spawner.GeneratePiece(0)));
    EXPECT_THAT(pieces, Each(MatchesRegex(pattern))) << sketch;
  }
}

TEST(JellySmartSpawnerAlgorithm, GivesATieToTheLaterColumnByTheToss) {
  // Every column offers one colour of equal worth, which the piece's bottom left quadrant shows.
  const BoardState board = BoardSketch::Board(". . . . . . / R G B Y P O");
  const JellySpawnerData data = BoardSketch::Level({}).SpawnerData;
  RandomSource random(5);
  JellySmartSpawnerAlgorithm spawner(NullLog(), board, data, random);
  std::map<JellyBlockTypes, int> counts;
  for (int i = 0; i < 3200; ++i)
    ++counts[ParseCellText(spawner.GeneratePiece(0))->Regular->ColorAt(JellyPosition::BottomLeft)];

  using enum JellyBlockTypes;
  // Each later column takes over on a toss, so the last keeps half of 3200 and the one before it a
  // quarter. Red must survive five tosses, 3200 / 32 = 100; Green wins one and survives four,
  // again 100.
  const std::pair<JellyBlockTypes, int> expected[] = {{Orange, 1600}, {Pink, 800},  {Yellow, 400},
                                                      {Blue, 200},    {Green, 100}, {Red, 100}};
  for (const auto& [color, count] : expected)
    EXPECT_NEAR(counts[color], count, 4 * std::sqrt(count)) << ToString(color);
}

}  // namespace
}  // namespace Tamsel
