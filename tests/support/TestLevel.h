// A level whose outcome a test controls: every piece is red, and one red jelly lies in the first column.
#pragma once

#include <fmt/core.h>

#include <string>

namespace Tamsel {

/// A drop into column 1 collects jelly, which meets the default goal; a first drop into column 3 does not.
struct TestLevel {
  static constexpr int kUnreachableGoal = 900;

  std::string Text() const {
    std::string pieces = kRed;
    for (int piece = 1; piece < 30; ++piece) pieces += std::string(", ") + kRed;
    return fmt::format(R"({{
      "level": {0}, "difficulty": "{5}",
      "boardData": {{"boardWidth": 6, "boardHeight": 6, "board": [{3}]}},
      "jellyLevelTarget": {{"targets": [{{"type": "Jelly", "amount": {2}}}]}},
      "levelRewards": {{"coins": {{"baseAmount": {6}, "movesMultiplier": {7}}}}},
      "jellySpawnerData": {{"spawnerSequence": [{4}], "moveLimit": {1},
                            "spawnerShapesProbability": {{"0": 1}}, "colorProbability": {{"Red": 1}}}}
    }})",
                       number, moves, goal, Cells(), pieces, difficulty, paysCoins ? 50 : 0,
                       paysCoins ? 10 : 0);
  }

  int number = 2;
  int moves = 5;
  int goal = 1;
  std::string difficulty = "Normal";
  /// In place of the usual board, one that is full but for the top of the first column, and matches nothing.
  bool crowded = false;
  /// 50 coins and 10 for each move left, or none at all.
  bool paysCoins = true;

 private:
  static constexpr char kRed[] = R"("Red,Red,Red,Red_")";
  static constexpr char kBlue[] = R"("Blue,Blue,Blue,Blue_")";
  static constexpr char kGreen[] = R"("Green,Green,Green,Green_")";
  static constexpr char kEmpty[] = R"("")";

  std::string Cells() const {
    std::string cells = kEmpty;
    for (int cell = 1; cell < 36; ++cell) {
      const char* usual = cell == 30 ? kRed : cell == 35 ? kBlue : kEmpty;
      const char* chequered = (cell / 6 + cell % 6) % 2 == 0 ? kBlue : kGreen;
      cells += std::string(", ") + (crowded ? chequered : usual);
    }
    return cells;
  }
};

}  // namespace Tamsel
