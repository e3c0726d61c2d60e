// An oyster, which opens and closes in turn. Closed it blocks its lines; open, one hit takes its pearl.
#pragma once

#include "classic/items/BoardItem.h"
#include "classic/items/IEndOfMoveDependentBoardItem.h"
#include "classic/items/IHighlightableBoardItem.h"
#include "platform/engine/effects/Rig.h"

namespace Tamsel::Classic {

class OysterBoardItem : public BoardItem,
                        public IEndOfMoveDependentBoardItem,
                        public IHighlightableBoardItem {
 public:
  bool IsReadyForCollection(int /*hits*/) const override { return !IsClosed(); }
  void ToggleHighlight(const CellHighlightData& data) override;

  /// For the last move it opens and stays open.
  Task<bool> OnEndOfMove(EndOfMoveData data) override;
  /// False when it was open already.
  bool Open();

 protected:
  void OnInitialize() override;
  Task<> PerformCollection(BoardItemCollectingData data) override;

 private:
  bool IsClosed() const { return Data().IsBlockingMatch; }
  void Close();
  void SetClosed(bool closed);
  Task<> PlayOpening();
  Task<> BreakShell(BoardItemCollectingData data);

  Part<Rig> _rig{this};
  Part<Node> _closedShell{this, "Closed"};
  Part<Node> _openShell{this, "Open"};
  Part<Node> _pearl{this, "Pearl"};
};

}  // namespace Tamsel::Classic
