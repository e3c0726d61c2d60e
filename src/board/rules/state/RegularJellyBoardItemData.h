// The jelly of one cell: up to four blocks that together cover its quadrants.
#pragma once

#include "board/level/JellyBlockTypes.h"
#include "board/level/JellyTargetTypes.h"
#include "board/rules/state/JellyPosition.h"

namespace Tamsel {

/// One colour over a quarter, a half or the whole of a cell.
struct JellyBlockData {
  bool IsRobot() const { return Type == JellyBlockTypes::Robot; }
  JellyTargetTypes Goal() const { return IsRobot() ? JellyTargetTypes::Robot : JellyTargetTypes::Jelly; }
  /// The quadrant that the block started on. It never changes, so it names the block within its cell.
  JellyPosition Origin() const { return OccupiedPositions[0]; }

  /// Takes the quadrants beside, or above or below, all of its own.
  void GrowHorizontally();
  void GrowVertically();

  bool operator==(const JellyBlockData&) const = default;

  JellyBlockTypes Type = JellyBlockTypes::Red;
  JellyPositions OccupiedPositions;
};

using JellyBlocks = FixedList<JellyBlockData, 4>;

/// The colour of each quadrant, in the order of `JellyPosition`.
using JellyColors = std::array<JellyBlockTypes, 4>;

struct RegularJellyBoardItemData {
  /// Joins neighbouring quadrants of one colour into blocks. No colour may occur exactly three times.
  static RegularJellyBoardItemData FromColors(const JellyColors& colors);

  /// The block on that quadrant, or null.
  JellyBlockData* BlockAt(JellyPosition position);
  const JellyBlockData* BlockAt(JellyPosition position) const;
  JellyBlockTypes ColorAt(JellyPosition position) const;
  JellyColors Colors() const;

  int GetJellyBlocksCount() const { return static_cast<int>(JelliesBlockData.size()); }
  bool HasRobot() const;
  bool HasOnlyRobots() const;

  /// Lets the blocks grow over the quadrants in `empty`, vertically where they can. Gives those that grew.
  JellyBlocks ExpandRemainingJellies(JellyPositions empty);

  bool operator==(const RegularJellyBoardItemData&) const = default;

  /// In the order of their origins, which is the order in which they may grow.
  JellyBlocks JelliesBlockData;
};

}  // namespace Tamsel
