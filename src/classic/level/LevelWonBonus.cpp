/*
 * Plays the celebration and then, if moves are left and the level pays coins, throws blocks onto
 * the board and blasts them along with those already there. One cancellation source is shared by
 * the input controller and the steps of the show, so a double tap can end it early. The blocks to
 * blast gather in _blocks, first the remaining ones and then one for each star that lands. The
 * coins wait in _uncountedCoins until the blast or the skip counts them.
 */
#include "classic/level/LevelWonBonus.h"

#include "classic/items/BlockBoardItem.h"
#include "classic/rules/HitRules.h"
#include "classic/rules/LevelData.h"
#include "classic/screen/GameplayScreen.h"
#include "core/Constants.h"
#include "core/feedback/Feedback.h"

namespace Tamsel::Classic {

Task<> LevelWonBonus::TriggerLevelWonAnimation(Handle<GameplayScreen> screen,
                                               std::shared_ptr<const LevelData> level) {
  _gameplayScreen = screen;
  const CancellationSource skip;
  _inputController->CancelOnDoubleTap(skip);
  Feedback::Play(AudioName::LevelEndSuccessSfx);
  co_await screen->ShowLevelEndAnimation(skip.Token());

  const int movesLeft = level->SpawnerData.MovesLeft;
  if (BlastsBlocks(*level)) {
    const LevelReward coins = level->LevelRewards.at(Constants::CURRENCIES_COINS);
    // With 7 moves left and a multiplier of 10, 70 coins wait here; the base amount is shown
    // separately.
    _uncountedCoins = coins.Multiplier * movesLeft;
    co_await screen->ShowRewards(coins.BaseAmount);
    try {
      co_await LevelEndCoinCollectAnimation(movesLeft, skip.Token());
    } catch (const OperationCancelled&) {
      // Only the player's own skip is absorbed, and only while this component is alive, since the
      // coins are still to be counted on the screen.
      if (!skip.IsCancelled() || !IsAlive()) throw;
      CountCoinsUp();
    }
  }
  _inputController->CancelOnDoubleTap(std::nullopt);
}

std::map<BoardItemType, int> LevelWonBonus::ItemsToCollect(const GameBoard& board, const LevelData& level) {
  if (!BlastsBlocks(level)) return {};
  return GetItemsCollectedByWinBonus(board.BoardCellsState(), level.SpawnerData.MovesLeft);
}

bool LevelWonBonus::BlastsBlocks(const LevelData& level) {
  return level.SpawnerData.MovesLeft > 0 && level.LevelRewards.contains(Constants::CURRENCIES_COINS);
}

Task<> LevelWonBonus::LevelEndCoinCollectAnimation(int movesCount, CancellationToken canceller) {
  constexpr int kBeforeBlastMs = 500, kAfterBlastMs = 2000;
  // A skip asked for before this point takes effect here, inside the caller's try, so its coins
  // are counted too.
  canceller.ThrowIfCancelled();
  _blocks = _gameplayScreen->GameBoard().GetRemainingRegularBlocksOnBoard();
  co_await SendGoalStars(movesCount, canceller);
  co_await DelayMs(kBeforeBlastMs, canceller);

  // The blasts run side by side, and the method then waits a fixed two seconds, not for each of
  // them to end.
  for (int index = 0; const auto& block : _blocks) CollectBlockAsync(block, index++).Detach();
  CountCoinsUp();
  Feedback::Play(AudioName::LevelEndThrownBlocksBlastSfx);
  _boardAnimation->ShowTheBreakingVfx().Detach();
  co_await DelayMs(kAfterBlastMs, canceller);
}

Task<> LevelWonBonus::SendGoalStars(int movesCount, CancellationToken canceller) {
  const GameBoard& board = _gameplayScreen->GameBoard();
  StarAnimations::Targets targets;
  for (const Vec2Int cell : board.GetPositionsForRandomBlockPlacement(movesCount))
    targets.push_back({.TargetPos = board.Cell(cell).CenterPosition(), .Coords = cell});
  // The label counts down from a copy, so the level's own moves stay as they are: from 3 it goes
  // to 2, 1 and 0.
  _shownMoves = movesCount;
  return _boardAnimation->SendGoalStars(
      _gameplayScreen->MovesCountPosition(), std::move(targets),
      [this](const auto& star) { OnStarHit(star.Coords); },
      [this] {
        Feedback::Play(AudioName::LevelEndBlocksThrownSfx);
        _gameplayScreen->ShowMovesLeft(--_shownMoves);
      },
      std::move(canceller));
}

void LevelWonBonus::OnStarHit(Vec2Int cell) {
  auto& block =
      dynamic_cast<BlockBoardItem&>(*_gameplayScreen->GameBoard().Cell(cell).PlaceBoardItem("block"));
  block.PlayCreateAnimation().Detach();
  Feedback::Play(AudioName::StarLandedSfx, VibrationName::StarLanded);
  _blocks.emplace_back(block);
}

Task<> LevelWonBonus::CollectBlockAsync(Handle<BoardItem> block, int index) {
  constexpr float kDelayMsPerUnit = 300 / kWorldUnit;
  // Read before the wait, so the coin's starting point does not depend on the block after its
  // collection.
  const Vec2 position = block->GetNode().WorldPosition();
  // The blast spreads out from the world's origin: a block two world units away with index 4 waits
  // about 604 ms.
  const float delayMs = std::trunc(glm::length(position) * kDelayMsPerUnit + static_cast<float>(index));
  co_await block->CollectBoardItem({.BoardAnimations = _boardAnimation,
                                    .Delay = delayMs / 1000,
                                    .Sound = AudioName::LevelEndThrownBlocksBlastSfx});
  _boardAnimation->SendCoinToReward(position, _gameplayScreen->LevelTargets().CoinTarget().WorldPosition());
}

void LevelWonBonus::CountCoinsUp() {
  // The exchange empties the optional, so a skip during the wait after the blast finds nothing
  // left to count.
  if (const auto coins = std::exchange(_uncountedCoins, {}))
    _gameplayScreen->LevelTargets().AnimateCoinCount(*coins);
}

}  // namespace Tamsel::Classic
