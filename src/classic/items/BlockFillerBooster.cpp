/*
 * Shows the booster's picture in place of the block's own until placement swaps the two and runs
 * the usual placement.
 */
#include "classic/items/BlockFillerBooster.h"

namespace Tamsel::Classic {

void BlockFillerBooster::OnInitialize() {
  _boosterImg->SetSprite("classic/" + Booster());
  _image->GetNode().SetActive(false);
}

void BlockFillerBooster::OnBoardItemPlaced() {
  _boosterImg->GetNode().SetActive(false);
  _image->GetNode().SetActive(true);
  BlockBoardItem::OnBoardItemPlaced();
}

}  // namespace Tamsel::Classic
