// How cells and items show what the drop of the dragged piece would do.
#pragma once

#include "platform/base/Geometry.h"

namespace Tamsel::Classic {

enum class CellHighlightType { None, BlockShadow, UnmatchedRegularBlock, MatchedRegularBlock };

struct CellHighlightData {
  CellHighlightType HighlightType = CellHighlightType::None;
  /// Away from the piece, along the line that it would complete.
  Vec2 HighlightDirection{0};
};

class IHighlightableBoardItem {
 public:
  virtual ~IHighlightableBoardItem() = default;
  virtual void ToggleHighlight(const CellHighlightData& data) = 0;
};

}  // namespace Tamsel::Classic
