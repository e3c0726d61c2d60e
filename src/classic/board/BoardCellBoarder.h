// One piece of the frame that runs around the board and its holes.
#pragma once

#include "board/level/LevelDifficulty.h"
#include "classic/rules/BoardQueries.h"
#include "platform/engine/widgets/Image.h"

namespace Tamsel::Classic {

/// The sprite `name` in the skin of that difficulty.
std::string SkinSprite(LevelDifficulty difficulty, std::string_view name);

class BoardCellBoarder : public Component {
 public:
  /// Lays the piece against the cell with that rectangle, given in the parent's space.
  void Set(BorderPiece piece, const Rect& cell, LevelDifficulty difficulty);

 private:
  Part<Image> _image{this, "Picture"};
};

}  // namespace Tamsel::Classic
