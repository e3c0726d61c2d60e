/*
 * Holds a parsed level against the limits of the board and against itself: what the cells, the
 * sequence and the colour pool contain must have the goals it needs. ValidateLevel runs the checks
 * in turn, and the first fault throws, so a level with several reports just one. Board cells and
 * sequence pieces share CheckCellText.
 */
#include "board/level/LevelValidation.h"

#include <fmt/core.h>

#include <algorithm>

#include "board/level/LevelChecks.h"
#include "board/level/LevelData.h"
#include "board/rules/state/CellText.h"

namespace Tamsel {

namespace {
constexpr char kShapesField[] = "jellySpawnerData.spawnerShapesProbability";
constexpr char kColorsField[] = "jellySpawnerData.colorProbability";

/// Robots and photos fly to their goal's widget, so that goal must exist.
void CheckGoalExists(const LevelData& level, std::string_view field, JellyTargetTypes goal) {
  if (!level.LevelTarget.Find(goal)) {
    RefuseLevel(field, fmt::format("needs a {0} goal in jellyLevelTarget.targets", ToString(goal)));
  }
}

// `field` is the path that any refusal names, so the same check serves a board cell and a sequence
// entry.
void CheckCellText(const LevelData& level, std::string_view field, std::string_view text) {
  CellState state;
  try {
    state = ParseCellText(text);
  } catch (const ArgumentError& error) {
    // Turns the parser's error into a `DataError` that tells where the text stands. It does not
    // return, so `state` is set below.
    RefuseLevel(field, error.what());
  }
  if (!state) return;
  if (state->Regular && state->Regular->HasRobot()) CheckGoalExists(level, field, JellyTargetTypes::Robot);
  if (!state->Special) return;
  // An obstacle of no hits breaks at the first, which is odd but playable.
  CheckRange(field, state->Special->HitsLeft, 0, kMaxObstacleHits);
  if (state->Special->Type == JellyBoardItemTypes::Polaroid) {
    CheckGoalExists(level, field, JellyTargetTypes::Polaroid);
  }
}

void CheckBoard(const LevelData& level) {
  const auto& board = level.BoardData.Board;
  CheckRange("boardData.boardWidth", board.Width(), kMinBoardWidth, kMaxBoardWidth);
  CheckRange("boardData.boardHeight", board.Height(), 1, kMaxBoardHeight);
  for (const Vec2Int at : board.Coordinates()) {
    CheckCellText(level, CellField(level.BoardData, at), board[at]);
  }
}

void CheckSequence(const LevelData& level) {
  const auto& sequence = level.SpawnerData.SpawnerSequence;
  for (size_t i = 0; i < sequence.size(); ++i) {
    const auto field = fmt::format("jellySpawnerData.spawnerSequence[{0}]", i);
    // CheckCellText accepts an empty cell, which is fine on the board, but a piece in hand must
    // hold something.
    if (sequence[i].empty() || sequence[i] == "_") RefuseLevel(field, "is an empty piece");
    CheckCellText(level, field, sequence[i]);
  }
}

void CheckPool(const LevelData& level) {
  static constexpr std::array kTooFewColors{
      "Not enough colors to support shape 1 and up (at least 2 colors are needed)",
      "Not enough colors to support shape 3 and up (at least 3 colors are needed)",
      "Not enough colors to support shape 7 (4 colors required)"};
  const auto& colors = level.SpawnerData.ColorProbabilities;
  // Throws unless some colour has a weight above 0, so `available` below is at least 1 and
  // `available - 1` is a valid index.
  const int drawableColors = CheckWeights(kColorsField, colors);
  CheckWeights(kShapesField, level.SpawnerData.SpawnerShapesProbabilities);
  for (const auto& [shape, weight] : level.SpawnerData.SpawnerShapesProbabilities) {
    // A shape that is never drawn by weight is held only to the number of listed colours. With
    // colour weights 5, 3 and 0, shape 3 needs three colours: at weight 0 it passes with 3
    // available, above 0 it is refused with 2.
    const int available = weight > 0 ? drawableColors : static_cast<int>(colors.size());
    if (ColorsNeededBy(shape) > available) RefuseLevel(kColorsField, kTooFewColors[available - 1]);
  }
  // Counts a listed robot colour whatever its weight, even 0.
  if (std::ranges::count(colors, JellyBlockTypes::Robot, &Weighted<JellyBlockTypes>::Value) > 0) {
    CheckGoalExists(level, kColorsField, JellyTargetTypes::Robot);
  }
}

void CheckAmounts(const LevelData& level) {
  CheckRange("jellySpawnerData.moveLimit", level.SpawnerData.MoveLimit, 1, kMaxLevelMoves);
  CheckGoals("jellyLevelTarget.targets", level.LevelTarget);
  CheckRewards(level.LevelRewards);
}
}  // namespace

void ValidateLevel(const LevelData& level) {
  CheckBoard(level);
  CheckSequence(level);
  CheckPool(level);
  CheckAmounts(level);
}

}  // namespace Tamsel
