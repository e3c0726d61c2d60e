// A shelf of jam over two by two cells. Each hit takes one jar, and the shelf breaks with the last.
#pragma once

#include "classic/items/BoardItem.h"
#include "classic/items/IHighlightableBoardItem.h"
#include "platform/engine/effects/Rig.h"

namespace Tamsel::Classic {

class JarBoardItem : public BoardItem, public IHighlightableBoardItem {
 public:
  /// Lifts and shakes the jar that the next hit would take.
  void ToggleHighlight(const CellHighlightData& data) override;

 protected:
  void SetBoardItemSize(float /*cellSize*/) override { CoverFourCells(); }
  Task<> PerformCollection(BoardItemCollectingData data) override;

 private:
  Task<> CollectSingleItem(BoardItemCollectingData data, Handle<Node> jam);
  void StopShaking();
  /// The picture, which rests at the origin of its place on the shelf.
  Node& Jam(int index) const { return _places->Child(index).Child(0); }

  Part<Rig> _rig{this};
  Part<Node> _places{this, "Places"};
  Handle<Node> _shakingJam;
  Tween _shakeTween;
};

}  // namespace Tamsel::Classic
