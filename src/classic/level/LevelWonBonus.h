// The show after a win: fireworks, a block for each move left, and every block blasted into coins.
#pragma once

#include "classic/level/InputController.h"

namespace Tamsel::Classic {

class GameplayScreen;
struct LevelData;

/// It changes neither the moves left nor the reward, so a double tap that cuts it short costs no coin.
class LevelWonBonus : public Component {
 public:
  Task<> TriggerLevelWonAnimation(Handle<GameplayScreen> screen, std::shared_ptr<const LevelData> level);
  /// What the bonus will collect from the settled board of the won level, unless a double tap cuts it short.
  static std::map<BoardItemType, int> ItemsToCollect(const GameBoard& board, const LevelData& level);

 private:
  /// Blocks are thrown for the moves left and blasted into coins only when the level pays coins.
  static bool BlastsBlocks(const LevelData& level);
  Task<> LevelEndCoinCollectAnimation(int movesCount, CancellationToken canceller);
  Task<> SendGoalStars(int movesCount, CancellationToken canceller);
  void OnStarHit(Vec2Int cell);
  Task<> CollectBlockAsync(Handle<BoardItem> block, int index);
  /// Only the first call counts.
  void CountCoinsUp();

  Part<BoardAnimations> _boardAnimation{this};
  Part<InputController> _inputController{this};
  Handle<GameplayScreen> _gameplayScreen;
  std::vector<Handle<BoardItem>> _blocks;
  std::optional<int> _uncountedCoins;
  int _shownMoves = 0;
};

}  // namespace Tamsel::Classic
