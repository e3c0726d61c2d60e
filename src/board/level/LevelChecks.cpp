/*
 * Turns a bad value in a level into a `DataError` whose text starts with the field's path.
 */
#include "board/level/LevelChecks.h"

#include <fmt/core.h>

namespace Tamsel {

void RefuseLevel(std::string_view field, std::string_view reason) {
  throw DataError(fmt::format("{0}: {1}", field, reason));
}

std::string CellField(const BoardData& data, Vec2Int at) {
  // The entries start at the top row while y grows upward, so the row is flipped: on a board 6
  // wide and 8 high, cell (2, 0) is entry 7 * 6 + 2 = 44.
  return fmt::format("boardData.board[{0}]", (data.BoardHeight() - 1 - at.y) * data.BoardWidth() + at.x);
}

void CheckRange(std::string_view field, int value, int min, int max) {
  if (value < min || value > max)
    RefuseLevel(field, fmt::format("{0} is not from {1} to {2}", value, min, max));
}

void CheckRewards(const std::map<std::string, LevelReward>& rewards) {
  // Over kMaxLevelMoves moves this comes to 1,000,000,000, which still fits an int with the
  // largest base amount added.
  constexpr int kMaxRewardPerMove = 10'000;
  for (const auto& [id, reward] : rewards) {
    CheckRange("levelRewards." + id + ".baseAmount", reward.BaseAmount, 0, kMaxLevelAmount);
    CheckRange("levelRewards." + id + ".movesMultiplier", reward.Multiplier, 0, kMaxRewardPerMove);
  }
}

}  // namespace Tamsel
