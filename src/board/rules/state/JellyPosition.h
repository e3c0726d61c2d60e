// The four quadrants of a cell, and how they lie to each other.
#pragma once

#include "board/rules/state/FixedList.h"
#include "platform/base/Geometry.h"

namespace Tamsel {

/// Bit 0 is the column and bit 1 the row.
enum class JellyPosition : uint8_t { BottomLeft, BottomRight, TopLeft, TopRight };

using JellyPositions = FixedList<JellyPosition, 4>;

inline constexpr std::array kJellyPositions{JellyPosition::BottomLeft, JellyPosition::BottomRight,
                                            JellyPosition::TopLeft, JellyPosition::TopRight};

constexpr size_t IndexOf(JellyPosition position) { return static_cast<size_t>(position); }

constexpr JellyPosition GetHorizontalNeighbour(JellyPosition position) {
  return static_cast<JellyPosition>(IndexOf(position) ^ 1);
}
constexpr JellyPosition GetVerticalNeighbour(JellyPosition position) {
  return static_cast<JellyPosition>(IndexOf(position) ^ 2);
}
constexpr JellyPosition GetDiagonalNeighbour(JellyPosition position) {
  return static_cast<JellyPosition>(IndexOf(position) ^ 3);
}

/// The corner of the cell that the quadrant lies in: -1 or 1 on each axis.
inline Vec2Int CornerOf(JellyPosition position) {
  return {IndexOf(position) & 1 ? 1 : -1, IndexOf(position) & 2 ? 1 : -1};
}

/// A quadrant on the board.
struct BoardQuadrant {
  Vec2Int Cell;
  JellyPosition Position;
  bool operator==(const BoardQuadrant&) const = default;
};

}  // namespace Tamsel
