/*
 * Checks a parsed level piece by piece and refuses it at the first problem, with the name of the
 * field. The board comes first, then the scripted pieces and the pool, the move limit, the goals
 * and the rewards. Board and piece texts are parsed here only to be checked; the resulting tokens
 * are thrown away.
 */
#include "classic/rules/LevelValidation.h"

#include <fmt/core.h>

#include <set>

#include "board/level/LevelChecks.h"
#include "classic/rules/ItemToken.h"

namespace Tamsel::Classic {
namespace {

// Rethrows any parse error as a refusal that names the field, which the token parser does not
// know.
std::vector<ItemToken> ParseCell(std::string_view field, std::string_view text) {
  try {
    return ItemToken::ParseCell(text);
  } catch (const Error& error) {
    RefuseLevel(field, error.what());
  }
}

/// A cell holds one item in each layer, and a large item lies on cells of the board only.
void CheckBoard(const BoardData& data) {
  const Grid<std::string>& board = data.Board;
  CheckRange("boardData.boardWidth", board.Width(), 1, kMaxBoardSide);
  CheckRange("boardData.boardHeight", board.Height(), 1, kMaxBoardSide);
  // Holds the layers already occupied in each cell, by items anchored there or reaching in from
  // elsewhere.
  Grid<std::set<int>> takenLayers(board.Width(), board.Height());
  for (const Vec2Int at : board.Coordinates()) {
    // An empty text marks a hole, which differs from a free cell such as ",,,".
    if (board[at].empty()) continue;
    const std::string field = CellField(data, at);
    for (const ItemToken& item : ParseCell(field, board[at])) {
      const std::string_view kind = ToString(item.Type);
      std::vector<Vec2Int> cells{at};
      for (const Vec2Int offset : item.RelativeSpannedCells()) cells.push_back(at + offset);
      for (const Vec2Int cell : cells) {
        // The bounds test has to precede the lookups below. On a board 9 wide, a jar anchored at x
        // = 8 also needs x = 9 and is refused here.
        if (!board.Contains(cell)) RefuseLevel(field, fmt::format("the {} reaches off the board", kind));
        if (board[cell].empty()) RefuseLevel(field, fmt::format("the {} reaches into a hole", kind));
        // `insert` reports false when the layer is taken. Items in different layers may share a
        // cell, and the instance id 0 is a dummy, as only the layer is used.
        if (!takenLayers[cell].insert(item.MakeData(0).LayerIndex).second)
          RefuseLevel(field, fmt::format("the {} lies on another item", kind));
      }
    }
  }
}

void CheckShape(std::string_view field, const std::string& id, const GamePieceShapes& shapes) {
  if (!shapes.Find(id)) RefuseLevel(field, fmt::format("there is no shape \"{}\"", id));
}

/// A piece puts each block into one free cell, so a block can only be a one-cell item of the main layer.
void CheckPieceBlock(std::string_view field, std::string_view text) {
  for (const ItemToken& item : ParseCell(field, text)) {
    // Both conditions count: a jar, for example, is refused for its extra cells whatever its
    // layer.
    if (item.MakeData(0).LayerIndex != kMainLayer || !item.RelativeSpannedCells().empty())
      RefuseLevel(field, fmt::format("a piece cannot hold a {}", ToString(item.Type)));
  }
}

void CheckPieces(const SpawnerData& spawner, const GamePieceShapes& shapes) {
  for (size_t i = 0; i < spawner.SpawnerSequence.size(); ++i) {
    const std::string field = fmt::format("spawnerData.spawnerSequence[{}]", i);
    CheckShape(field, spawner.SpawnerSequence[i].GamePieceShapeId, shapes);
    for (const std::string& text : spawner.SpawnerSequence[i].Content) CheckPieceBlock(field, text);
  }
  constexpr std::string_view kPoolField = "spawnerData.spawnerPiecesProbability";
  // Checked up front because the spawner looks ids up with `At`, which would throw in the middle
  // of play.
  for (const auto& entry : spawner.SpawnerPiecesProbabilities) CheckShape(kPoolField, entry.Value, shapes);
  CheckWeights(kPoolField, spawner.SpawnerPiecesProbabilities);
}

}  // namespace

void ValidateLevel(const LevelData& level, const GamePieceShapes& shapes) {
  CheckBoard(level.BoardData);
  CheckPieces(level.SpawnerData, shapes);
  CheckRange("spawnerData.moveLimit", level.SpawnerData.MoveLimit, 1, kMaxLevelMoves);
  CheckGoals("levelTarget.targets", level.LevelTarget);
  CheckRewards(level.LevelRewards);
}

}  // namespace Tamsel::Classic
