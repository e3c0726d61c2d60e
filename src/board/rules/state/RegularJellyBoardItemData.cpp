/*
 * Turns four quadrant colours into blocks and back, and spreads the remaining blocks over emptied
 * quadrants. A block's first position stays its origin, because growing only appends; joining and
 * expanding both build on that.
 */
#include "board/rules/state/RegularJellyBoardItemData.h"

#include <utility>

namespace Tamsel {

void JellyBlockData::GrowHorizontally() {
  // Loops over a copy, as `Add` changes the list. The block must not span the width yet, or its
  // quadrants would be listed twice.
  for (const auto position : JellyPositions(OccupiedPositions)) {
    OccupiedPositions.Add(GetHorizontalNeighbour(position));
  }
}

void JellyBlockData::GrowVertically() {
  for (const auto position : JellyPositions(OccupiedPositions)) {
    OccupiedPositions.Add(GetVerticalNeighbour(position));
  }
}

RegularJellyBoardItemData RegularJellyBoardItemData::FromColors(const JellyColors& colors) {
  RegularJellyBoardItemData item;
  for (const auto position : kJellyPositions) {
    if (item.BlockAt(position)) continue;
    const auto color = colors[IndexOf(position)];
    const auto joins = [&](JellyPosition other) {
      // Only later quadrants count, since an earlier one has already had its chance to join.
      return other > position && colors[IndexOf(other)] == color;
    };
    JellyBlockData block{color, {position}};
    if (joins(GetHorizontalNeighbour(position))) block.GrowHorizontally();
    // Growing up after growing sideways doubles the whole block: one quadrant becomes two, then
    // four. Red,Red,Blue,Blue stops at two halves.
    if (joins(GetVerticalNeighbour(position))) block.GrowVertically();
    item.JelliesBlockData.Add(block);
  }
  return item;
}

JellyBlockData* RegularJellyBoardItemData::BlockAt(JellyPosition position) {
  return const_cast<JellyBlockData*>(std::as_const(*this).BlockAt(position));
}

const JellyBlockData* RegularJellyBoardItemData::BlockAt(JellyPosition position) const {
  for (const auto& block : JelliesBlockData) {
    for (const auto occupied : block.OccupiedPositions) {
      if (occupied == position) return &block;
    }
  }
  return nullptr;
}

JellyBlockTypes RegularJellyBoardItemData::ColorAt(JellyPosition position) const {
  const JellyBlockData* block = BlockAt(position);
  if (!block) throw InvalidOperationError("No jelly block covers the quadrant.");
  return block->Type;
}

JellyColors RegularJellyBoardItemData::Colors() const {
  JellyColors colors;
  for (const auto position : kJellyPositions) colors[IndexOf(position)] = ColorAt(position);
  return colors;
}

bool RegularJellyBoardItemData::HasRobot() const {
  return std::ranges::any_of(JelliesBlockData, &JellyBlockData::IsRobot);
}

bool RegularJellyBoardItemData::HasOnlyRobots() const {
  // `all_of` is true for an empty list, hence the first test.
  return !JelliesBlockData.empty() && std::ranges::all_of(JelliesBlockData, &JellyBlockData::IsRobot);
}

JellyBlocks RegularJellyBoardItemData::ExpandRemainingJellies(JellyPositions empty) {
  // Three empty quadrants leave a single quarter, which takes the whole cell. The blocks that were
  // on `empty` must already be gone from the list.
  if (empty.size() == 3) {
    JellyBlockData& survivor = JelliesBlockData[0];
    survivor.GrowHorizontally();
    survivor.GrowVertically();
    return JelliesBlockData;
  }

  JellyBlocks grown;
  const auto growAll = [&](auto neighbourOf, auto grow) {
    for (auto& block : JelliesBlockData) {
      const JellyPosition toward = neighbourOf(block.Origin());
      // The size test keeps a half from growing into a single gap. With the bottom half and the
      // top right quarter left, the half is skipped and the quarter takes the top left. It also
      // stops a block that has just grown from growing again in the second pass.
      if (block.OccupiedPositions.size() > empty.size() || !empty.Contains(toward)) continue;
      (block.*grow)();
      // Takes the quadrant off the list so that no second block claims it.
      empty.Remove(toward);
      grown.Add(block);
    }
  };
  growAll(GetVerticalNeighbour, &JellyBlockData::GrowVertically);
  growAll(GetHorizontalNeighbour, &JellyBlockData::GrowHorizontally);
  return grown;
}

}  // namespace Tamsel
