// One classic level, as read from its JSON text. docs/classic-board.md describes the format.
#pragma once

#include "board/level/BaseLevelData.h"
#include "classic/rules/GamePieceShapeData.h"
#include "classic/rules/LevelTarget.h"
#include "classic/rules/SpawnerData.h"

namespace Tamsel::Classic {

/// Play counts its goals and moves down, so each attempt parses the text afresh.
struct LevelData : BaseLevelData {
  /// Reads a level and checks that it can be played. Throws a `DataError` that names the level and the field.
  static LevelData Parse(std::string_view json, const GamePieceShapes& shapes);

  /// The texts of the levels that come with the game, from the first on.
  static std::vector<std::string> ReadShippedTexts();

  /// The coins for winning now; -1 when the level pays none.
  int GetLevelCompletionCoinRewardCount() const { return CoinRewardFor(SpawnerData.MovesLeft); }

  Classic::LevelTarget LevelTarget;
  Classic::SpawnerData SpawnerData;
};

}  // namespace Tamsel::Classic
