// An obstacle: it never matches, and takes hits from what is collected around it.
#pragma once

#include "board/rules/state/JellyBoardItemTypes.h"

namespace Tamsel {

struct SpecialJellyBoardItemData {
  /// A new obstacle of that kind; none when the kind is no obstacle.
  static std::optional<SpecialJellyBoardItemData> Create(JellyBoardItemTypes type, int hits);

  bool operator==(const SpecialJellyBoardItemData&) const = default;

  JellyBoardItemTypes Type = JellyBoardItemTypes::Cage;
  JellyTargetTypes Goal = JellyTargetTypes::Cage;
  /// Stays in its cell when the board falls.
  bool IsFixed = false;
  /// Is never removed; every hit counts a goal instead.
  bool Immortal = false;
  /// A treat that is eaten away, and is gone at the moment of its last hit.
  bool IsLayered = false;
  int HitsLeft = 0;
};

}  // namespace Tamsel
