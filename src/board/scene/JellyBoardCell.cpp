/*
 * Shows a cell's tile and highlights, and keeps hold of the container placed in it.
 */
#include "board/scene/JellyBoardCell.h"

#include <fmt/core.h>

namespace Tamsel {

namespace {
constexpr float kDarkTileAlpha = 0.5f;
}  // namespace

void JellyBoardCell::SetCoordinates(Vec2Int coordinates) {
  _coordinates = coordinates;
  GetNode().SetName(fmt::format("[{0}, {1}]", coordinates.x, coordinates.y));
  // Gives a checkerboard: [0, 0] and [1, 1] are opaque, [0, 1] is half transparent.
  _tile->SetAlpha((coordinates.x + coordinates.y) % 2 == 0 ? 1 : kDarkTileAlpha);
}

void JellyBoardCell::ToggleCellHighlight(bool isHighlighted, bool isLandingCell) {
  _cellHighlight->SetActive(isHighlighted);
  _landingMark->SetActive(isHighlighted && isLandingCell);
}

Task<> JellyBoardCell::PlaceBoardItemContainer(JellyBoardItemsContainer& container) {
  // Set before the landing starts, so that the cell counts as filled during it.
  _container = container;
  return container.OnBoardItemContainerPlaced(GetNode().Position());
}

}  // namespace Tamsel
