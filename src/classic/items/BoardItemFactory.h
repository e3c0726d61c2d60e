// Makes the items of one board from their tokens, for its cells and for the pieces that are dropped on it.
#pragma once

#include "classic/items/BoardItem.h"

namespace Tamsel::Classic {

/// Copies make items of the same board.
class BoardItemFactory {
 public:
  /// The new item is a child of `parent`, drawn as part of a piece until it is placed.
  BoardItem& Create(const ItemToken& token, Node& parent, float cellSize) const;
  BoardItem& Create(std::string_view token, Node& parent, float cellSize) const {
    return Create(ItemToken::Parse(token), parent, cellSize);
  }

  /// Called once for everything that counts toward a goal: a finished item, a letter, a jar of jam.
  Subscription SubscribeToCollectionEvent(std::function<void(const BoardItem&)> observer) const {
    return _shared->OnAnyBoardItemCollected.Subscribe(std::move(observer));
  }

 private:
  std::shared_ptr<SharedItemState> _shared = std::make_shared<SharedItemState>();
};

}  // namespace Tamsel::Classic
