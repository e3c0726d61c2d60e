#include "board/level/LevelValidation.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "board/level/LevelData.h"
#include "board/rules/state/CellText.h"

namespace Tamsel {

namespace {
/// Far above any real level, and low enough that no sum or product of them overflows.
constexpr int kMaxAmount = 1'000'000;
constexpr int kMaxMoves = 10'000;
constexpr int kMaxRewardPerMove = 10'000;
constexpr char kShapesField[] = "jellySpawnerData.spawnerShapesProbability";
constexpr char kColorsField[] = "jellySpawnerData.colorProbability";

[[noreturn]] void Refuse(std::string_view field, std::string_view reason) {
  throw DataError(fmt::format("{0}: {1}", field, reason));
}

void CheckRange(std::string_view field, int value, int min, int max) {
  if (value < min || value > max) Refuse(field, fmt::format("{0} is not from {1} to {2}", value, min, max));
}

/// Robots and photos fly to their goal's widget, so that goal must exist.
void CheckGoalExists(const LevelData& level, std::string_view field, JellyTargetTypes goal) {
  if (!level.LevelTarget.Find(goal)) {
    Refuse(field, fmt::format("needs a {0} goal in jellyLevelTarget.targets", ToString(goal)));
  }
}

void CheckCellText(const LevelData& level, std::string_view field, std::string_view text) {
  CellState state;
  try {
    state = ParseCellText(text);
  } catch (const ArgumentError& error) {
    Refuse(field, error.what());
  }
  if (!state) return;
  if (state->Regular && state->Regular->HasRobot()) CheckGoalExists(level, field, JellyTargetTypes::Robot);
  if (state->Special && state->Special->Type == JellyBoardItemTypes::Polaroid) {
    CheckGoalExists(level, field, JellyTargetTypes::Polaroid);
  }
}

void CheckBoard(const LevelData& level) {
  const auto& board = level.BoardData.Board;
  CheckRange("boardData.boardWidth", board.Width(), kMinBoardWidth, kMaxBoardWidth);
  CheckRange("boardData.boardHeight", board.Height(), kMinBoardHeight, kMaxBoardHeight);
  for (const Vec2Int at : board.Coordinates()) {
    const int entry = (board.Height() - 1 - at.y) * board.Width() + at.x;
    CheckCellText(level, fmt::format("boardData.board[{0}]", entry), board[at]);
  }
}

void CheckSequence(const LevelData& level) {
  const auto& sequence = level.SpawnerData.SpawnerSequence;
  for (size_t i = 0; i < sequence.size(); ++i) {
    const auto field = fmt::format("jellySpawnerData.spawnerSequence[{0}]", i);
    if (sequence[i].empty() || sequence[i] == "_") Refuse(field, "is an empty piece");
    CheckCellText(level, field, sequence[i]);
  }
}

/// Gives how many entries can be drawn.
template <class T>
int CheckWeights(std::string_view field, const std::vector<Weighted<T>>& entries) {
  std::set<T> seen;
  int drawable = 0;
  for (const auto& [value, weight] : entries) {
    CheckRange(field, weight, 0, kMaxAmount);
    if (!seen.insert(value).second) Refuse(field, "lists an entry twice");
    if (weight > 0) ++drawable;
  }
  if (drawable == 0) Refuse(field, "needs a weight above 0");
  return drawable;
}

void CheckPool(const LevelData& level) {
  static constexpr std::array kTooFewColors{
      "Not enough colors to support shape 1 and up (at least 2 colors are needed)",
      "Not enough colors to support shape 3 and up (at least 3 colors are needed)",
      "Not enough colors to support shape 7 (4 colors required)"};
  const auto& colors = level.SpawnerData.ColorProbabilities;
  const int drawableColors = CheckWeights(kColorsField, colors);
  CheckWeights(kShapesField, level.SpawnerData.SpawnerShapesProbabilities);
  for (const auto& [shape, weight] : level.SpawnerData.SpawnerShapesProbabilities) {
    const int available = weight > 0 ? drawableColors : static_cast<int>(colors.size());
    if (ColorsNeededBy(shape) > available) Refuse(kColorsField, kTooFewColors[available - 1]);
  }
  if (std::ranges::count(colors, JellyBlockTypes::Robot, &Weighted<JellyBlockTypes>::Value) > 0) {
    CheckGoalExists(level, kColorsField, JellyTargetTypes::Robot);
  }
}

void CheckAmounts(const LevelData& level) {
  CheckRange("jellySpawnerData.moveLimit", level.SpawnerData.MoveLimit, 1, kMaxMoves);
  for (const auto& target : level.LevelTarget.Targets) {
    CheckRange("jellyLevelTarget.targets.amount", target.Amount, 0, kMaxAmount);
  }
  for (const auto& [id, reward] : level.LevelRewards) {
    CheckRange("levelRewards." + id + ".baseAmount", reward.BaseAmount, 0, kMaxAmount);
    CheckRange("levelRewards." + id + ".movesMultiplier", reward.Multiplier, 0, kMaxRewardPerMove);
  }
}
}  // namespace

void ValidateLevel(const LevelData& level) {
  CheckBoard(level);
  CheckSequence(level);
  CheckPool(level);
  CheckAmounts(level);
}

}  // namespace Tamsel
