/*
 * Puts a fireworks piece at cell (0, 0) and a target at each of three cells, then fires on a
 * press. Fire plays the piece's animation, destroys the piece and has Reload set out a new one.
 */
#include "harness/scenes/TestObstacleBreakAnimationController.h"

namespace Tamsel {

namespace {
/// In cells from the launch pad.
constexpr Vec2Int kTargets[] = {{1, 1}, {2, 1}, {-1, -1}};
}  // namespace

void TestObstacleBreakAnimationController::OnCreate() {
  _board->GetNode().At("Frame").SetActive(false);
  _board->GetNode().SetPosition(-_board->LocalPositionOf({0, 0}));
  for (const Vec2Int target : kTargets) {
    _board->PlacedBoardItemsHolder()
        .Instantiate("harness/Target")
        .SetPosition(_board->LocalPositionOf(target));
  }
  Reload();
  OnPress("Space", "Fire the rockets", [this] { Fire().Detach(); });
}

void TestObstacleBreakAnimationController::Reload() {
  _firework =
      BaseBoosterBoardItemBlock::Create(*_board, _board->PlacedBoardItemsHolder(), Booster::Fireworks);
  _firework->GetNode().SetPosition(_board->LocalPositionOf({0, 0}));
}

Task<> TestObstacleBreakAnimationController::Fire() {
  // Emptying the field before the first wait makes a second press find nothing and return, until
  // Reload fills it again.
  const auto firework = std::exchange(_firework, {});
  if (!firework) co_return;
  co_await firework->CollectAnimation({.Targets = {std::begin(kTargets), std::end(kTargets)}});
  firework->GetNode().Destroy();
  Reload();
}

}  // namespace Tamsel
