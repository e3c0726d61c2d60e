// The board on the screen: its data, and the cells and containers that show it.
#pragma once

#include "board/level/LevelData.h"
#include "board/rules/state/BoardState.h"
#include "board/scene/IJellyLevelFlow.h"
#include "board/scene/JellyBoardCell.h"
#include "board/view/jelly/JellyVisualsData.h"
#include "platform/engine/widgets/Image.h"

namespace Tamsel {

/// The live-operations settings that the board obeys.
struct JellyBoardOptions {
  bool ShowJellyFaces = false;
  /// 2 picks the textured blocks.
  int JellyBlockVariant = 1;
  bool AllowOutOfBoardPlacing = false;
};

/// On the root of the template "board/JellyBoard", beside `JellyBoardManager`. The frame and the piece above
/// it are fitted into that node's rectangle.
class JellyGameBoard : public Component {
 public:
  void Initialize(const LevelData& level, const JellyBoardOptions& options, IJellyLevelFlow& flow);
  bool IsInitialized() const { return static_cast<bool>(_flow); }

  /// While a move plays, this is already the board that the move will end with.
  const BoardState& State() const { return _state; }
  const JellyBoardOptions& Options() const { return _options; }
  Vec2Int BoardSize() const { return _state.Size(); }

  JellyBoardCell& Cell(Vec2Int coordinates) const { return *_cells[coordinates]; }
  /// The cell at a world position, or null.
  JellyBoardCell* FindCellAt(Vec2 worldPosition) const;
  /// The column at a world position's x; the first or the last for one beside the board.
  int NearestColumn(Vec2 worldPosition) const;
  bool HoldsFireworks(Vec2Int coordinates) const;

  /// The world distance between neighbouring cells.
  float CellSize() const;
  /// The world length of one board unit, the side of a whole block.
  float WorldUnit() const;
  /// The middle of a cell, on the board or off it, in the space of `PlacedBoardItemsHolder`.
  Vec2 LocalPositionOf(Vec2Int coordinates) const;
  Node& PlacedBoardItemsHolder() const { return *_placedBoardItemsHolder; }

  /// An item counts toward its goal.
  Event<JellyTargetTypes> OnTargetCollected;
  /// Its animation has got to where the goal panel should show that.
  Event<JellyTargetTypes> OnTargetCollectedAnimationEnd;

  // For the views of the items.

  /// Makes a container, with the views of its items, as a child of `parent`.
  JellyBoardItemsContainer& CreateContainer(Node& parent, const BoardItemContainerState& state);
  const JellyVisualsData& Visuals() const { return _visuals; }
  /// In front of all items, in the same space.
  Node& EffectsHolder() const { return *_effectsHolder; }
  Node* FindGoalIcon(JellyTargetTypes type) const { return _flow->FindGoalIcon(type); }
  /// Raises both goal events, for an item that does not fly to the goal panel.
  void CountGoalAtOnce(JellyTargetTypes type) const;
  /// A flight that goes on after its move, and that a win should wait for.
  void CacheCollectionEndAnimationTask(Task<> task) {
    _collectionAnimationEndTasks.push_back(std::move(task));
  }
  /// The last photo has arrived.
  Event<> OnPolaroidsShutDown;

 protected:
  void OnResize() override;

 private:
  friend class JellyBoardManager;
  friend class MovePlayer;

  void CreateCells();
  /// Replaces every container by a new one made from the data.
  void RebuildContainers();
  Vec2Int CoordinatesAt(Vec2 worldPosition) const;

  Part<Node> _content{this, "Content"};
  Part<Image> _frame{this, "Frame"};
  Part<Node> _cellsHolder{this, "Cells"};
  Part<Node> _placedBoardItemsHolder{this, "Items"};
  Part<Node> _effectsHolder{this, "Effects"};
  Part<Node> _spawner{this, "Spawner"};

  Handle<IJellyLevelFlow> _flow;
  JellyBoardOptions _options;
  JellyVisualsData _visuals;
  BoardState _state;
  Grid<Handle<JellyBoardCell>> _cells;
  std::vector<Task<>> _collectionAnimationEndTasks;
};

}  // namespace Tamsel
