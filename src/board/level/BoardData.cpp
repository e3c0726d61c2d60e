/*
 * Turns the flat list of cell texts in a level into a grid, and searches that grid for a free
 * cell.
 */
#include "board/level/BoardData.h"

#include <fmt/core.h>

#include "board/level/LevelField.h"

namespace Tamsel {

BoardData BoardData::Read(const LevelField& field) {
  const int width = field["boardWidth"].Int();
  const int height = field["boardHeight"].Int();
  if (width <= 0) field["boardWidth"].Refuse("must be above 0");
  if (height <= 0) field["boardHeight"].Refuse("must be above 0");

  const auto texts = field["board"].Required().Texts();
  // Widened to 64 bits so that a huge width and height cannot overflow. Surplus texts are ignored.
  if (std::ssize(texts) < int64_t{width} * height) {
    field["board"].Refuse(fmt::format("holds {0} cells, too few for {1} x {2}", texts.size(), width, height));
  }
  BoardData data{Grid<std::string>(width, height)};
  // Flips the rows, as y counts from the bottom: on a 3 x 2 board, cell (1, 0) takes text 4.
  for (const Vec2Int at : data.Board.Coordinates())
    data.Board[at] = texts[(height - 1 - at.y) * width + at.x];
  return data;
}

std::optional<Vec2Int> BoardData::FindFirstEmptyCellCoordinates() const {
  for (const Vec2Int at : Board.Coordinates()) {
    if (Board[at].empty()) return at;
  }
  return std::nullopt;
}

}  // namespace Tamsel
