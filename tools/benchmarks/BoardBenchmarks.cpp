// The board's rules on their largest board.
#include <benchmark/benchmark.h>

#include "board/rules/LevelSimulation.h"
#include "board/rules/matching/JellyBoardMatchChecker.h"
#include "board/rules/spawning/JellySmartSpawnerAlgorithm.h"
#include "support/BoardSketch.h"

namespace Tamsel {
namespace {

// Both the width and the height, so that a full board has 81 cells.
constexpr int kSide = 9;

/// Jelly in every cell of the lowest rows, with matches everywhere.
LevelData JellyLevel(int filledRows) {
  LevelData level = BoardSketch::Level(Grid<std::string>(kSide, kSide));
  RandomSource random(1);
  JellySpawnerAlgorithm spawner(level.SpawnerData, random);
  for (const Vec2Int at : GridCoordinates({kSide, filledRows}))
    level.BoardData.Board[at] = spawner.GeneratePiece(0);
  return level;
}

void MatchSearchOnFullBoard(benchmark::State& state) {
  // Built once, outside the timed loop, so that only the search is measured.
  const BoardState board(JellyLevel(kSide).BoardData.Board, {});
  for (auto _ : state) benchmark::DoNotOptimize(JellyBoardMatchChecker::GetMatchData(board));
}
BENCHMARK(MatchSearchOnFullBoard)->Unit(benchmark::kMicrosecond);

void SmartPiece(benchmark::State& state) {
  // Eight of the nine rows are filled, which leaves the ninth one empty.
  const LevelData level = JellyLevel(kSide - 1);
  const BoardState board(level.BoardData.Board, {});
  RandomSource random(1);
  JellySmartSpawnerAlgorithm spawner(NullLog(), board, level.SpawnerData, random);
  for (auto _ : state) benchmark::DoNotOptimize(spawner.GeneratePiece(0));
}
BENCHMARK(SmartPiece)->Unit(benchmark::kMicrosecond);

void WholeLevelOfRandomDrops(benchmark::State& state) {
  // Integer division gives 4 filled rows, so each game starts with 36 of the 81 cells taken.
  const LevelData level = JellyLevel(kSide / 2);
  RandomSource random(1);
  for (auto _ : state) {
    // Each iteration plays a new game from the same level, with the next number of the outer
    // source. Making the game is timed along with its drops.
    LevelSimulation game(level, random.Next(), true);
    while (game.CurrentStatus() == LevelSimulation::Status::Playing) game.Drop(random.Range(0, kSide));
  }
}
BENCHMARK(WholeLevelOfRandomDrops)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Tamsel
