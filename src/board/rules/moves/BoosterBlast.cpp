/*
 * Turns a booster's area into orders for a `CollectionWave` and changes nothing on the board
 * itself. The constructor fixes the list of cells, while `GiveOrders` reads their contents afresh
 * and keeps its place in `_next`. A blast can therefore stop after launching rockets and go on in
 * a later wave, where cells emptied in between are skipped.
 */
#include "board/rules/moves/BoosterBlast.h"

#include "board/rules/matching/JellyBoardMatchChecker.h"

namespace Tamsel {

namespace {
constexpr int kSweepMsPerCell = 100;
constexpr int kBombJellyDelayMs = 100;
constexpr int kBombObstacleDelayMs = 300;
}  // namespace

BoosterBlast::BoosterBlast(const BoardState& board, Booster booster, Vec2Int origin)
    : _board(&board),
      _booster(booster),
      _origin(origin),
      _area(JellyBoardMatchChecker::GetBoosterMatchData(board, booster, origin).DistinctMatches) {}

void BoosterBlast::GiveOrders(CollectionWave& wave, std::vector<BoosterBlast>& afterRockets) {
  while (_next < _area.size()) {
    const CellMatch& match = _area[_next++];
    const CellState& cell = (*_board)[match.Cell];
    if (!cell) continue;
    // Comes before the booster tests, so that the broom sweeps boosters away instead of setting
    // them off.
    if (_booster == Booster::Broom) {
      wave.Sweep(match.Cell);
    } else if (!cell->Booster) {
      HitItem(match, wave);
    } else if (match.Cell == _origin) {
      FireOwnCell(match, wave);
      // The copy carries `_next`, already past this cell, so the next wave goes on with the second
      // cell of the area.
      if (cell->Booster == Booster::Fireworks) return afterRockets.push_back(*this);
    } else if (cell->Booster == Booster::Fireworks) {
      BoosterBlast(*_board, Booster::Fireworks, match.Cell).GiveOrders(wave, afterRockets);
    }
  }
}

void BoosterBlast::HitItem(const CellMatch& match, CollectionWave& wave) const {
  const bool isBomb = _booster == Booster::Bomb;
  // Orders already given count here: once they use up a treat, the next one goes to the jelly.
  if (wave.LeavesObstacleAt(match.Cell)) {
    wave.HitObstacle(match.Cell, isBomb ? kBombObstacleDelayMs : SweepDelayMs(match.Cell));
  } else {
    wave.CollectJelly(match, isBomb ? kBombJellyDelayMs : SweepDelayMs(match.Cell),
                      _booster == Booster::ColorPicker);
  }
}

/// A booster under a tool's tap also ends up here: it goes off without an area of its own.
void BoosterBlast::FireOwnCell(const CellMatch& match, CollectionWave& wave) const {
  BoosterFiring firing{.MatchDirection = match.Entries[0].MatchDirection};
  // Starts at 1 because the booster's own cell has to be first in its area.
  for (size_t i = 1; i < _area.size(); ++i) firing.Targets.push_back(_area[i].Cell);
  wave.FireBooster(match.Cell, std::move(firing));
  // The booster can still be read here, since orders take effect only in `Run`.
  if ((*_board)[match.Cell]->Booster == Booster::ColorPicker) wave.HitAdjacentObstacles(match);
}

int BoosterBlast::SweepDelayMs(Vec2Int cell) const {
  // Column 3 is reached after 300 ms.
  if (_booster == Booster::Glove) return cell.x * kSweepMsPerCell;
  if (_booster == Booster::Drill) return cell.y * kSweepMsPerCell;
  return 0;
}

}  // namespace Tamsel
