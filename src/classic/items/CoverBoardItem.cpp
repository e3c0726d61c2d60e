/*
 * Counts a cover down by one per arriving block and reports the emptying hit only once.
 */
#include "classic/items/CoverBoardItem.h"

#include <algorithm>

namespace Tamsel::Classic {

bool CoverBoardItem::TakeHit() {
  // A hit that nobody booked must not make the bookings negative.
  _incomingHits = std::max(0, _incomingHits - 1);
  --MutableData().HitsLeft;
  ShowCount();
  if (Data().HitsLeft > 0 || IsDestroyed()) return false;
  MarkDestroyed();
  return true;
}

void CoverBoardItem::ShowCount() {
  _targetText->SetText(Data().HitsLeft > 0 ? std::to_string(Data().HitsLeft) : "");
}

}  // namespace Tamsel::Classic
