/*
 * Works out which quadrants go, without changing the board. GetMatchData floods each colour region
 * once through RegionFinder and keeps those that IsMatch accepts, then CompleteDiagonal tidies
 * chequered cells. For boosters, WholeCellsOf gives the cells, which are split into quadrants and
 * added as one group, so that all of them share one middle. GetBoosterCells reduces that area to
 * the cells that hold something.
 */
#include "board/rules/matching/JellyBoardMatchChecker.h"

#include "board/rules/matching/JellyGameboardUtility.h"

namespace Tamsel {

namespace {
constexpr size_t kFireworksTargets = 3;
constexpr int kBroomRows = 2;

/// Hands out the regions of one colour, each quadrant only once.
class RegionFinder {
 public:
  explicit RegionFinder(const BoardState& board) : _board(board), _visited(board.Width(), board.Height()) {}

  /// The region of `start`, depth first; empty when it was handed out before. Valid until the next call.
  std::span<const BoardQuadrant> TraversCellMatchingColor(BoardQuadrant start) {
    // Clearing the shared buffer is what ends the span given by the call before.
    _region.clear();
    if (IsVisited(start)) return _region;
    // Needs regular jelly in the cell, so callers test FreeJellyAt before they ask for a region.
    const JellyBlockTypes color = ColorAt(start);
    _stack.push_back(start);
    while (!_stack.empty()) {
      const BoardQuadrant quadrant = _stack.back();
      _stack.pop_back();
      // A quadrant can be stacked twice before its visit: in a cell of one colour, the start and
      // its diagonal both push the same neighbour.
      if (IsVisited(quadrant)) continue;
      IsVisited(quadrant) = true;
      _region.push_back(quadrant);
      // A robot quadrant never spreads. It stays a region of one, which IsMatch turns down, so
      // robots side by side do not match.
      if (color == JellyBlockTypes::Robot) continue;
      for (const auto& next : JellyGameboardUtility::GetAdjacentJellyBlockCoords(_board, quadrant)) {
        if (!IsVisited(next) && ColorAt(next) == color) _stack.push_back(next);
      }
    }
    return _region;
  }

 private:
  bool& IsVisited(BoardQuadrant quadrant) { return _visited[quadrant.Cell][IndexOf(quadrant.Position)]; }
  JellyBlockTypes ColorAt(BoardQuadrant quadrant) const {
    return _board[quadrant.Cell]->Regular->ColorAt(quadrant.Position);
  }

  const BoardState& _board;
  Grid<std::array<bool, 4>> _visited;
  std::vector<BoardQuadrant> _stack;
  std::vector<BoardQuadrant> _region;
};

// Two or four quadrants within one cell are no match, but three are; with two cells any number is
// enough. An empty region, as given for a visited start, is no match, and `region[0]` is then
// never read.
bool IsMatch(std::span<const BoardQuadrant> region) {
  return region.size() == 3 ||
         std::ranges::any_of(region, [&](const auto& quadrant) { return quadrant.Cell != region[0].Cell; });
}

/// When one diagonal of a chequered cell goes, a quadrant of the other goes along, so that the last can fill
/// the cell as one block.
void CompleteDiagonal(const RegularJellyBoardItemData& jelly, CellMatch& match) {
  // The two entries may come from different matches, since a cell gathers the entries of all its
  // matches.
  if (match.Entries.size() != 2 || jelly.GetJellyBlocksCount() != 4) return;
  const JellyPosition first = match.Entries[0].Position;
  const JellyPosition second = match.Entries[1].Position;
  if (second != GetDiagonalNeighbour(first)) return;
  if (jelly.ColorAt(GetVerticalNeighbour(first)) != jelly.ColorAt(GetVerticalNeighbour(second))) return;
  // If the top left and then the bottom right go, and the other two share a colour, the top right
  // goes along and the bottom left stays. The new entry has no direction, as it belongs to no
  // match.
  match.Entries.Add({.Position = GetVerticalNeighbour(second)});
}

std::vector<Vec2Int> BombCells(const BoardState& board, Vec2Int bomb) {
  static constexpr Vec2Int kOffsets[] = {{0, 0},  {0, 1}, {0, -1},  {-1, 0}, {1, 0},
                                         {-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
  std::vector<Vec2Int> cells;
  for (const Vec2Int offset : kOffsets) {
    // Cells past the edge are dropped, so a bomb at (0, 0) takes 4 cells instead of 9.
    if (board.Contains(bomb + offset)) cells.push_back(bomb + offset);
  }
  return cells;
}

std::vector<Vec2Int> FireworksCells(const BoardState& board, Vec2Int fireworks) {
  std::vector<Vec2Int> cells{fireworks};
  for (const Vec2Int at : board.Coordinates()) {
    const bool isTarget = board[at] && (board[at]->Regular || board[at]->Special);
    // The size includes the fireworks' own cell, hence `<=`: three targets make 4 cells at most.
    // They are the first ones in board order, not random ones.
    if (isTarget && cells.size() <= kFireworksTargets) cells.push_back(at);
  }
  return cells;
}

// Gives cells whether or not they hold anything, and for some boosters even cells off the board,
// so users of the result must filter it.
std::vector<Vec2Int> WholeCellsOf(const BoardState& board, Booster booster, Vec2Int cell) {
  std::vector<Vec2Int> cells;
  switch (booster) {
    case Booster::Shuffle:
      return {};
    case Booster::Hammer:
    case Booster::ColorPicker:
      return {cell};
    case Booster::Bomb:
      return BombCells(board, cell);
    case Booster::Fireworks:
      return FireworksCells(board, cell);
    case Booster::Glove:
      for (int x = 0; x < board.Width(); ++x) cells.emplace_back(x, cell.y);
      break;
    case Booster::Drill:
      for (int y = 0; y < board.Height(); ++y) cells.emplace_back(cell.x, y);
      break;
    case Booster::Broom:
      for (const Vec2Int at : board.Coordinates()) {
        // On a board 8 high these are rows 6 and 7. `cell` plays no part.
        if (at.y >= board.Height() - kBroomRows) cells.push_back(at);
      }
      break;
  }
  return cells;
}

void AddTouchingRegions(const BoardState& board, Vec2Int cell, std::vector<BoardQuadrant>& area) {
  RegionFinder regions(board);
  for (const auto position : kJellyPositions) {
    for (const auto& touching : JellyGameboardUtility::GetAdjacentJellyBlockCoords(board, {cell, position})) {
      // The neighbours include quadrants of `cell` itself, which need not hold jelly, and a region
      // can only start on jelly.
      if (!board.FreeJellyAt(touching.Cell)) continue;
      const auto region = regions.TraversCellMatchingColor(touching);
      area.insert(area.end(), region.begin(), region.end());
    }
  }
}
}  // namespace

JellyMatchData JellyBoardMatchChecker::GetMatchData(const BoardState& board) {
  JellyMatchData result;
  RegionFinder regions(board);
  for (const Vec2Int cell : board.Coordinates()) {
    if (!board.FreeJellyAt(cell)) continue;
    for (const auto position : kJellyPositions) {
      // Starts from every quadrant; one whose region was already handed out gives an empty span,
      // so no match is added twice.
      const auto region = regions.TraversCellMatchingColor({cell, position});
      if (IsMatch(region)) result.AppendMatch(region);
    }
  }
  // Waits until all matches are in, because it depends on the final number of entries in a cell.
  for (auto& match : result.DistinctMatches) CompleteDiagonal(*board.FreeJellyAt(match.Cell), match);
  return result;
}

JellyMatchData JellyBoardMatchChecker::GetBoosterMatchData(const BoardState& board, Booster booster,
                                                           Vec2Int cell) {
  using enum JellyPosition;
  std::vector<BoardQuadrant> area;
  for (const Vec2Int whole : WholeCellsOf(board, booster, cell)) {
    for (const auto position : {TopLeft, TopRight, BottomLeft, BottomRight})
      area.push_back({whole, position});
  }
  if (booster == Booster::ColorPicker) AddTouchingRegions(board, cell, area);

  JellyMatchData result;
  // For the shuffle the area is empty, and the result stays empty too.
  result.AppendMatch(area);
  return result;
}

std::vector<Vec2Int> JellyBoardMatchChecker::GetBoosterCells(const BoardState& board, Booster booster,
                                                             Vec2Int cell) {
  std::vector<Vec2Int> cells;
  if (booster == Booster::Shuffle) {
    for (const Vec2Int at : board.Coordinates()) {
      if (board[at]) cells.push_back(at);
    }
    return cells;
  }
  // A tutorial names its cell in data, which may lie off the board.
  for (const CellMatch& match : GetBoosterMatchData(board, booster, cell).DistinctMatches) {
    // Contains must come first, as reading a cell off the board is not allowed.
    if (board.Contains(match.Cell) && board[match.Cell]) cells.push_back(match.Cell);
  }
  return cells;
}

}  // namespace Tamsel
