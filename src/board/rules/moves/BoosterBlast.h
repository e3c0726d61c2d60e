// One booster working through its area, cell by cell.
#pragma once

#include "board/rules/moves/CollectionWave.h"

namespace Tamsel {

class BoosterBlast {
 public:
  /// The area is fixed here, on the board as it is now.
  BoosterBlast(const BoardState& board, Booster booster, Vec2Int origin);

  /// Gives the orders for the area to `wave`. When it launches rockets, the rest of the area has to wait for
  /// them to land, and the blast adds itself to `afterRockets`.
  void GiveOrders(CollectionWave& wave, std::vector<BoosterBlast>& afterRockets);

 private:
  void HitItem(const CellMatch& match, CollectionWave& wave) const;
  void FireOwnCell(const CellMatch& match, CollectionWave& wave) const;
  int SweepDelayMs(Vec2Int cell) const;

  const BoardState* _board;
  Booster _booster;
  Vec2Int _origin;
  std::vector<CellMatch> _area;
  size_t _next = 0;
};

}  // namespace Tamsel
