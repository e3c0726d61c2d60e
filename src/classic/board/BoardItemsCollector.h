// Settles the classic board after a move: clears its lines pass by pass, with all that follows from them.
#pragma once

#include "classic/board/GameBoard.h"
#include "classic/board/IComboDisplay.h"

namespace Tamsel::Classic {

class CoverBoardItem;
class DrillBoardItem;

/// Its tasks are those of `owner`, whose member it is. It must not be replaced while a move is settling.
class BoardItemsCollector : public PartOf {
 public:
  /// `comboDisplay` may be null.
  BoardItemsCollector(const Object& owner, GameBoard& gameBoard, BoardAnimations& boardAnimation,
                      Handle<IComboDisplay> comboDisplay);

  /// Clears lines until none is left, lets oysters and ducks act, and clears again if they changed anything.
  Task<> StartCollectionLogic(int movesLeft);

  /// Sends the queued stars to the cells that the assistant chooses on `states`. A star makes a block there
  /// and a supernova a star; `multiply` doubles the number of cells.
  Task<> StarsCollectionSequence(int starBlockCount, int supernovaCount, CellStateGrid states, bool multiply);

 private:
  struct Hit {
    Handle<BoardItem> item;
    int count;
  };
  /// In the order in which the collections start.
  using HitMap = std::vector<Hit>;
  enum class Cause { Lines, Drill };

  Task<> PreformBoardItemsCollection();
  HitMap GetBoardItemsToBeCollected() const;
  Task<> HandleBoardItemsCollection(HitMap hits, Vec2Int centre, Cause cause);
  Task<> StartCollection(BoardItem& item, const BoardItemCollectingData& data, Cause cause);
  std::vector<Task<>> ChargeCovers(int regularBlocks);
  Task<bool> HandleEndOfMoveDependentLayers(int movesLeft);

  // In BoardItemsCollectorSequences.cpp.
  Task<> CollectionActivatedCollectionSequence(CoverBoardItem& cover, int hits);
  Task<> SendCharge(Handle<CoverBoardItem> cover);
  Task<> CollectorCollectionSequence(Handle<DrillBoardItem> drill);
  Task<> GrassVaseCollectionSequence(Handle<BoardItem> vase, BoardItemCollectingData data);
  static HitMap CloseCellsForDrill(const GameBoard::Cells& path);

  Handle<GameBoard> _gameBoard;
  Handle<BoardAnimations> _boardAnimation;
  Handle<IComboDisplay> _comboDisplay;
  /// The cells that stars in the air are heading for.
  std::vector<Vec2Int> _starTargets;
  Subscription _boardClearing;
};

}  // namespace Tamsel::Classic
