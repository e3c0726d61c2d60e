/*
 * Chooses each piece from the level's script, from the pool or by design. A design is made for the
 * surface cell of every column out of the colours that touch it, and the one with the best score
 * wins. Quadrants it leaves open are filled afterwards, and the result is turned into cell text.
 * The designs and the pool spawner draw from the same random source, so an added or moved draw
 * shifts what later ones receive.
 */
#include "board/rules/spawning/JellySmartSpawnerAlgorithm.h"

#include "board/rules/matching/JellyGameboardUtility.h"
#include "board/rules/state/CellText.h"

namespace Tamsel {

namespace {
/// With fewer moves left than this, every piece is designed.
constexpr int kLastMoves = 6;
constexpr int kPiecesPerPoolPiece = 3;
constexpr int kNeighbourBonus = 3;
// Left, up, right and down; y grows upwards.
constexpr Vec2Int kDirections[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
}  // namespace

struct JellySmartSpawnerAlgorithm::Design {
  std::optional<JellyBlockTypes>& operator[](JellyPosition position) { return colors[IndexOf(position)]; }
  bool Uses(JellyBlockTypes color) const { return std::ranges::count(colors, color) > 0; }

  /// None for a quadrant that is not decided yet.
  std::array<std::optional<JellyBlockTypes>, 4> colors;
  /// The directions of the neighbours that colours were taken from.
  FixedList<Vec2Int, 8> sources;
};

std::string JellySmartSpawnerAlgorithm::GeneratePiece(int index) {
  if (index < std::ssize(_spawnerData.SpawnerSequence)) {
    _logger.Info("[JellySmartSpawnerAlgorithm]: predefined spawning next piece.");
    return _spawnerData.SpawnerSequence[index];
  }
  // The index also counts scripted pieces. With four of them, index 4 is designed and index 5
  // comes from the pool, since 5 + 1 divides by 3. At 5 moves left or fewer the pool is no longer
  // used.
  if (_spawnerData.MovesLeft < kLastMoves || (index + 1) % kPiecesPerPoolPiece != 0) {
    _logger.Info("[JellySmartSpawnerAlgorithm]: smart spawning next piece.");
    return SmartGeneratePiece();
  }
  _logger.Info("[JellySmartSpawnerAlgorithm]: random spawning next piece.");
  return _poolSpawner.GeneratePiece(index);
}

std::string JellySmartSpawnerAlgorithm::SmartGeneratePiece() {
  Design best;
  // Starts level with an empty design, so if no column offers a colour, `best` stays open and the
  // filling decides the whole piece.
  int bestScore = 0;
  Vec2Int bestCell(-1, -1);
  for (int column = 0; column < _board.Width(); ++column) {
    const Vec2Int cell = _board.SurfaceCell(column);
    const Design design = GenerateBoardItemDefinitionBasedOnBoard(cell);
    const int score = CalculateBoardCellPositionScore(design, cell);
    // The random draw is made only on a tie, and lets a later column replace an equal one.
    if (score < bestScore || (score == bestScore && _random.Range(0, 2) == 0)) continue;
    best = design;
    bestScore = score;
    bestCell = cell;
  }
  std::string text = ToCellText(FillRemainingJellyPositionsByExpansion(best));
  _logger.Info("smart spawned: {0} with a score of: {1}, intended coordinate at ({2}, {3})", text, bestScore,
               bestCell.x, bestCell.y);
  return text;
}

JellySmartSpawnerAlgorithm::Design JellySmartSpawnerAlgorithm::GenerateBoardItemDefinitionBasedOnBoard(
    Vec2Int cell) {
  Design design;
  // The order matters, because each choice looks at the colours the earlier quadrants took.
  for (const auto position : kJellyPositions) ChooseColor(design, {cell, position});
  return design;
}

/// Prefers a colour that is new to the piece. Only a top quadrant repeats one, and never across the diagonal.
void JellySmartSpawnerAlgorithm::ChooseColor(Design& design, BoardQuadrant quadrant) {
  const bool isTop = CornerOf(quadrant.Position).y > 0;
  FixedList<JellyGameboardUtility::TouchedColor, 2> fresh;
  FixedList<JellyBlockTypes, 2> reusable;
  for (const auto& option : JellyGameboardUtility::GetOptimalJellyTypesForCoordinate(_board, quadrant)) {
    // Robots never match, so their colour is of no use in a piece.
    if (option.Color == JellyBlockTypes::Robot) continue;
    if (!design.Uses(option.Color)) {
      fresh.Add(option);
    } else if (isTop && design[GetDiagonalNeighbour(quadrant.Position)] != option.Color) {
      reusable.Add(option.Color);
    }
  }

  auto& color = design[quadrant.Position];
  if (!fresh.empty()) {
    color = _random.Pick(fresh).Color;
    // If the chosen colour touches the quadrant from two sides, both neighbours become sources.
    for (const auto& option : fresh) {
      if (option.Color == color) design.sources.Add(option.Offset);
    }
  } else if (!reusable.empty()) {
    color = _random.Pick(reusable);
  }
}

// One point for each decided quadrant and a bonus for each neighbour worth hitting. Three colours
// above an obstacle give 3 + 3 = 6. A neighbour earns the bonus once, even if it qualifies in both
// ways.
int JellySmartSpawnerAlgorithm::CalculateBoardCellPositionScore(const Design& design, Vec2Int cell) const {
  int score =
      static_cast<int>(std::ranges::count_if(design.colors, [](auto color) { return color.has_value(); }));
  // Without a colour from the board the piece would match nothing here, so nearby obstacles must
  // not raise its score.
  if (score == 0) return 0;
  for (const Vec2Int direction : kDirections) {
    // At the edge this looks beyond the board, for example at column -1, so both lookups have to
    // accept such cells.
    const auto* jelly = _board.FreeJellyAt(cell + direction);
    // A robot counts only when a colour was taken from its own cell, as that match can clear the
    // jelly beside it.
    const bool helpsRobot = jelly && jelly->HasRobot() && design.sources.Contains(direction);
    if (helpsRobot || _board.HasObstacleAt(cell + direction)) score += kNeighbourBonus;
  }
  return score;
}

/// An open quadrant extends a neighbour to a half, unless that would make a block of three.
JellyColors JellySmartSpawnerAlgorithm::FillRemainingJellyPositionsByExpansion(Design design) {
  JellyColors colors;
  for (const auto position : kJellyPositions) {
    auto& color = design[position];
    for (const auto neighbour : {GetVerticalNeighbour(position), GetHorizontalNeighbour(position)}) {
      // A neighbour equal to the diagonal is already half of the cell. With red in both bottom
      // quadrants, an open top left skips the red below and takes a blue on its right. If the
      // neighbour is open too, the quadrant stays open for the random colour.
      if (!color && design[neighbour] != design[GetDiagonalNeighbour(position)]) color = design[neighbour];
    }
    if (!color) color = GetRandomJellyBlockType(design);
    // Colours filled in here are also kept in `design`, so later quadrants take them into account.
    colors[IndexOf(position)] = *color;
  }
  return colors;
}

/// A colour of the level that the design does not have yet; any of them when it has all.
JellyBlockTypes JellySmartSpawnerAlgorithm::GetRandomJellyBlockType(const Design& design) {
  FixedList<JellyBlockTypes, kJellyBlockTypeNames.size()> unused;
  for (const auto& color : _spawnerData.ColorProbabilities) {
    if (!design.Uses(color.Value)) unused.Add(color.Value);
  }
  // `ColorProbabilities` must not be empty. Only the `Value` of its entries is used here.
  return unused.empty() ? _random.Pick(_spawnerData.ColorProbabilities).Value : _random.Pick(unused);
}

}  // namespace Tamsel
