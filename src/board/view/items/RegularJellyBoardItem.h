// Shows the jelly of one cell, with a view for each block.
#pragma once

#include "board/rules/moves/MoveReport.h"
#include "board/view/jelly/AbstractJellyBlock.h"

namespace Tamsel {

class RegularJellyBoardItem : public Component {
 public:
  void Initialize(JellyGameBoard& board, const RegularJellyBoardItemData& data);

  RegularJellyBoardItemData ShownData() const;
  bool IsCollected() const { return _jellies.empty(); }

  /// The blocks leave, those that stay grow back, and robots that are left alone fly off.
  Task<> Collect(JellyCollection collection);

  void Bounce(float startDelay);
  void PlayFallFaceAnim();
  /// Shows the faces as behind a cage's rails, or as free again (`AbstractJellyBlock::InsetFace`).
  void SetCaged(bool caged);

 private:
  Task<> CollectBlock(JellyCollection::LeavingBlock leaving, bool showMerge);
  Task<> ExpandRemainingJellies(JellyBlocks grown);
  AbstractJellyBlock& BlockOf(JellyPosition origin) const;
  AbstractJellyBlock& TakeBlock(JellyPosition origin);

  Handle<JellyGameBoard> _board;
  std::vector<Handle<AbstractJellyBlock>> _jellies;
};

}  // namespace Tamsel
