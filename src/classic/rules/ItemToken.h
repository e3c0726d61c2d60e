// The text that describes one item in a level's cell or in a piece, as in "box_2" or "drill_0:1_12_2".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "classic/rules/BoardItemData.h"
#include "platform/base/Geometry.h"

namespace Tamsel::Classic {

struct ItemToken {
  static constexpr int kMaxBoxStages = 3;
  static constexpr int kJamPerJar = 4;

  BoardItemType Type = BoardItemType::Block;
  /// The id of the filler booster that a block stands for; empty for everything else.
  std::string Booster;
  int Hits = 1;
  /// Where a crayon or a drill points.
  Vec2Int Direction{0};
  /// Covers with a lower order are charged first.
  int CollectionOrder = 1;
  bool IsClosedOyster = false;

  /// A word that names no kind is a plain block. Throws `DataError` when a parameter is missing or wrong.
  static ItemToken Parse(std::string_view token);

  /// The items of a cell text such as "grass,box_1,,", in slot order. Throws `ArgumentError` unless the text
  /// has four slots.
  static std::vector<ItemToken> ParseCell(std::string_view cellText);

  /// What `Parse` reads back as this token.
  std::string ToText() const;

  BoardItemData MakeData(int instanceId) const;

  /// The other cells that the item covers, as offsets from its anchor cell, nearest first.
  std::vector<Vec2Int> RelativeSpannedCells() const;
};

}  // namespace Tamsel::Classic
