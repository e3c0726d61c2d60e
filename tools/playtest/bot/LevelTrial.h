// Lets the bot play a level by the rules alone, without the game around it.
#pragma once

#include "board/rules/LevelSimulation.h"

namespace Tamsel {

struct LevelTrial {
  /// One game to its end, without boosters or offers.
  static LevelSimulation Play(const LevelData& level, uint64_t seed);

  /// A game for each of the seeds 1 to `games`.
  static LevelTrial Run(const LevelData& level, int games);

  int PercentOf(int count) const { return count * 100 / Games; }
  double PerWin(int total) const { return Wins == 0 ? 0 : static_cast<double>(total) / Wins; }

  int Games = 0;
  int Wins = 0;
  int FullBoards = 0;
  /// Totals over the games that were won.
  int MovesLeft = 0;
  int Coins = 0;
};

}  // namespace Tamsel
