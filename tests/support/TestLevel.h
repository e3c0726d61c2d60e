// A level whose outcome a test controls: every piece is red, and one red jelly lies in the first column.
#pragma once

#include <fmt/core.h>

#include <string>

namespace Tamsel {

/// A drop into column 1 collects jelly, which meets the default goal; a first drop into column 3 does not.
struct TestLevel {
  static constexpr int kUnreachableGoal = 900;

  std::string Text() const {
    std::string cells;
    for (int cell = 0; cell < 30; ++cell) cells += R"("", )";
    return fmt::format(R"({{
      "level": {0}, "difficulty": "{3}",
      "boardData": {{"boardWidth": 6, "boardHeight": 6, "board": [{4} "Red,Red,Red,Red_", "", "", "", "", "Blue,Blue,Blue,Blue_"]}},
      "jellyLevelTarget": {{"targets": [{{"type": "Jelly", "amount": {2}}}]}},
      "levelRewards": {{"coins": {{"baseAmount": 50, "movesMultiplier": 10}}}},
      "jellySpawnerData": {{"spawnerShapesProbability": {{"0": 1}}, "colorProbability": {{"Red": 1}}, "moveLimit": {1}}}
    }})",
                       number, moves, goal, difficulty, cells);
  }

  int number = 2;
  int moves = 5;
  int goal = 1;
  std::string difficulty = "Normal";
};

}  // namespace Tamsel
