// Holds the piece in hand above the board, and asks the level's spawner for the next.
#pragma once

#include <memory>

#include "board/rules/spawning/IJellySpawnerAlgorithm.h"
#include "board/scene/JellyGamePiece.h"

namespace Tamsel {

/// On the node "Spawner" of the board's template.
class JellySpawnerManager : public Component {
 public:
  void Initialize(std::unique_ptr<IJellySpawnerAlgorithm> algorithm);

  /// Null from a placement until the next piece is prepared.
  JellyGamePiece* CurrentGamePiece() const { return _currentGamePiece.Get(); }

  /// Makes the next piece, unless there is one in hand.
  void PrepareGamePiece();
  /// Replaces the piece in hand, which is lost, by a bomb or a colour picker.
  void SetBooster(Booster booster);
  void RemoveGamePiece();

 private:
  void CreateGamePiece(const BoardItemContainerState& state);

  std::unique_ptr<IJellySpawnerAlgorithm> _spawnerAlgorithm;
  int _currentSpawnIndex = 0;
  Handle<JellyGamePiece> _currentGamePiece;
};

}  // namespace Tamsel
