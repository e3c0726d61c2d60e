// The base of everything that lies in a cell of the classic board or makes up a piece.
#pragma once

#include "classic/effects/BoardAnimations.h"
#include "classic/rules/ItemToken.h"
#include "core/feedback/AudioName.h"
#include "platform/engine/tween/Tween.h"

namespace Tamsel::Classic {

class BoardCell;
class BoardItem;

struct BoardItemCollectingData {
  Handle<Classic::BoardAnimations> BoardAnimations;
  /// Grows with the distance from where the move landed. Most kinds wait half of it.
  float Delay = 0;
  int Hits = 1;
  /// For a block: stands in for its own breaking sound.
  std::optional<AudioName> Sound;
};

/// What the items of one board have in common.
struct SharedItemState {
  Event<const BoardItem&> OnAnyBoardItemCollected;
  /// All mailboxes hand out letters from one stock.
  int MailsLeft = 0;
  Event<> OnAllMailsCollected;
  int NextInstanceId = 0;
};

/// Its template draws it in a child "Content", at `kDrawnCellSize` units a cell.
class BoardItem : public Component {
 public:
  static constexpr float kDrawnCellSize = 120;

  enum class SortingLayerType { TutorialBoardPiece, TutorialGamePiece, GamePiece, BoardPiece };
  using Cells = std::vector<Handle<BoardCell>>;

  /// Called by `BoardItemFactory`.
  void Initialize(ItemToken token, float cellSize, std::shared_ptr<SharedItemState> shared);

  const BoardItemData& Data() const { return *_boardItemData; }
  /// The record itself, for the states of the cells that the item lies in.
  const std::shared_ptr<BoardItemData>& SharedData() const { return _boardItemData; }
  std::vector<Vec2Int> RelativeSpannedCells() const { return _token.RelativeSpannedCells(); }
  /// The token of the item as it is now.
  ItemToken CurrentToken() const;
  /// A collection has finished it, though it may still be on its way out.
  bool IsDestroyed() const { return _isDestroyed; }

  /// The anchor cell first. A collected item still knows the cells that it has left.
  const Cells& ParentCells() const { return _parentCells; }
  BoardCell& AnchorCell() const { return *_parentCells.at(0); }
  void AddParentCell(Handle<BoardCell> cell) { _parentCells.push_back(std::move(cell)); }
  void RemoveParentCell(const Handle<BoardCell>& cell) { std::erase(_parentCells, cell); }
  bool IsOnBoard() const;
  virtual void OnBoardItemPlaced();

  /// Whether that many more hits finish the item.
  virtual bool IsReadyForCollection(int hits) const { return Data().HitsLeft <= hits; }
  /// The cells that those hits free.
  virtual Cells GetCellsToBeCleared(int hits) const {
    return IsReadyForCollection(hits) ? _parentCells : Cells();
  }
  /// Takes the item out of those cells, so that the board is free while its animation plays.
  void LeaveCells(int hits);
  /// Applies the hits and plays their animation. A finished item announces itself and is destroyed.
  Task<> CollectBoardItem(BoardItemCollectingData data) { return PerformCollection(std::move(data)); }

  void SetCanvasSortingLayer(SortingLayerType type);
  /// Off, the item is drawn in the order of its parent.
  void ToggleCanvasOverrideSorting(bool toggle);

 protected:
  virtual void OnInitialize() {}
  virtual void SetBoardItemSize(float cellSize);
  virtual Task<> PerformCollection(BoardItemCollectingData data) = 0;

  const ItemToken& Token() const { return _token; }
  BoardItemData& MutableData() { return *_boardItemData; }
  SharedItemState& Shared() const { return *_shared; }
  Node& Content() const { return *_content; }
  float CellSize() const { return _cellSize; }
  Vec2 WorldPosition() const { return GetNode().WorldPosition(); }

  /// For the kinds that cover two by two cells; the node's position stays the middle of the anchor cell.
  void CoverFourCells();
  /// The rotation that turns a picture that points right to the token's direction.
  float DirectionDegrees() const;
  /// Draws the item in front of its neighbours.
  void SetRaised(bool raised);

  static void QueueBurst(const BoardItemCollectingData& data, std::string burst, Vec2 position);
  static Task<> WaitHalfTheDelay(const BoardItemCollectingData& data) { return Delay(data.Delay / 2); }
  /// The swelling with which something takes a hit.
  static Tween PopPulse(Node& node);
  static constexpr float kPopPulseSeconds = 0.2f;

  /// Counts once toward the goal of the item's kind.
  void AnnounceCollected() const { _shared->OnAnyBoardItemCollected(*this); }
  void MarkDestroyed() { _isDestroyed = true; }
  void Vanish();

 private:
  void ApplySorting();

  Part<Node> _content{this, "Content"};
  ItemToken _token;
  std::shared_ptr<BoardItemData> _boardItemData;
  std::shared_ptr<SharedItemState> _shared;
  Cells _parentCells;
  float _cellSize = 0;
  Sorting _sorting;
  bool _overridesSorting = true, _isRaised = false, _isDestroyed = false;
};

}  // namespace Tamsel::Classic
