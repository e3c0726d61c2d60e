// A classic board with its effects and its collector on an empty stage, and a stand-in for the screen.
#pragma once

#include "classic/CellSketch.h"
#include "classic/board/BoardItemsCollector.h"
#include "support/TestEngine.h"

namespace Tamsel::Classic {

class FakeScreen : public Component, public IGoalPanel, public IComboDisplay {
 public:
  Node* GetTargetGoalItem(BoardItemType /*type*/) override { return hasGoals ? &GetNode() : nullptr; }
  void PlayComboAnimation(Vec2 /*position*/, int comboCount) override { combos.push_back(comboCount); }

  bool hasGoals = true;
  std::vector<int> combos;
};

class BoardScene : public TestEngine {
 public:
  BoardScene();

  /// Starts afresh with a sketched board.
  void Load(std::string_view rows, Legend legend = {});
  /// Starts settling the board as it stands.
  Task<> Settle(int movesLeft = 9) { return collector.StartCollectionLogic(movesLeft); }

  std::string Picture() const { return Sketch(board.BoardCellsState()); }
  /// What has been collected since `Load`, as in "Block 3, Box 1".
  std::string Tally() const;
  BoardItem& TopItem(Vec2Int cell) const { return *board.Cell(cell).BoardItems().back(); }

  GameBoard& board = stage.Scene().Instantiate<GameBoard>("classic/GameBoard");
  BoardAnimations& animations = stage.Scene().Instantiate<BoardAnimations>("classic/BoardAnimations");
  FakeScreen& screen = Build(R"(<Node at="0 800"/>)").Add<FakeScreen>();
  BoardItemsCollector collector{screen, board, animations, screen};

 private:
  std::map<BoardItemType, int> _tally;
  Subscription _collected;
};

}  // namespace Tamsel::Classic
