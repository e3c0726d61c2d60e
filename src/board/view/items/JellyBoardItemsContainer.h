// Shows what one cell or the piece in hand holds, and moves it as one.
#pragma once

#include "board/rules/moves/MoveReport.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/tween/Tween.h"

namespace Tamsel {

class AbstractSpecialJellyObstacle;
class BaseBoosterBoardItemBlock;
class JellyGameBoard;
class RegularJellyBoardItem;

class JellyBoardItemsContainer : public Component {
 public:
  void Initialize(JellyGameBoard& board, const BoardItemContainerState& state);

  /// What its items show at this moment.
  BoardItemContainerState ShownState() const;
  bool HasRegularJellyOnly() const;

  /// Falls or glides to a position in its parent's space, and wobbles there.
  Task<> OnBoardItemContainerPlaced(Vec2 position);
  /// The wobble when something lands `cellsAbove` cells further up.
  void BounceBoardItems(float cellsAbove);

  void PlayCannotPlaceBoardItemAnimation();
  void StopCannotPlaceBoardItemAnimation() { _shake.Kill(); }

  /// Acts out what the rules did to this container.
  Task<> CollectBoardItem(ContainerCollection collection);

 private:
  Handle<RegularJellyBoardItem> _jelly;
  Handle<AbstractSpecialJellyObstacle> _obstacle;
  Handle<BaseBoosterBoardItemBlock> _booster;
  Tween _shake;
};

}  // namespace Tamsel
