#include "classic/board/BoardCellBoarder.h"

#include <fmt/core.h>

#include "platform/base/Strings.h"

namespace Tamsel::Classic {

std::string SkinSprite(LevelDifficulty difficulty, std::string_view name) {
  return fmt::format("classic/{}/{}", ToLower(ToString(difficulty)), name);
}

void BoardCellBoarder::Set(BorderPiece piece, const Rect& cell, LevelDifficulty difficulty) {
  constexpr std::array kSprites{"border-side", "border-outer", "border-inner"};
  // Neighbouring sides overlap a little, or filtering would leave a hairline between them.
  constexpr float kOverlap = 2;
  _image->SetSprite(SkinSprite(difficulty, kSprites.at(static_cast<size_t>(piece.shape))));

  const bool isSide = piece.shape == BorderPiece::Shape::Side;
  Node& picture = _image->GetNode();
  const float thickness = picture.Size().x;
  const float reach = (cell.Size().x + thickness) / 2;
  picture.SetPosition({reach, isSide ? 0 : reach});
  if (isSide) picture.SetSize({thickness, cell.Size().y + kOverlap});

  GetNode().SetPosition(cell.Center());
  GetNode().SetRotation(90.f * static_cast<float>(piece.quarterTurns));
  // Two sides cross in an inner corner, and the corner's piece hides that.
  GetNode().SetZ(isSide ? 0 : 1);
}

}  // namespace Tamsel::Classic
