// What the rules know about one item on the classic board.
#pragma once

#include <optional>
#include <string_view>

#include "platform/base/Namespaces.h"

namespace Tamsel::Classic {

/// The kind of an item; also the key of goals, star weights and goal widgets.
enum class BoardItemType {
  Block,
  Grass,
  Box,
  Star,
  Mail,
  Curtain,
  Jar,
  GrassVase,
  Oyster,
  Crayon,
  Supernova,
  Drill,
  Duck,
};
inline constexpr int kBoardItemTypeCount = static_cast<int>(BoardItemType::Duck) + 1;

std::string_view ToString(BoardItemType type);

/// Reads a kind's name, in any case, or its number.
std::optional<BoardItemType> ParseBoardItemType(std::string_view text);

enum class BoardItemCategory {
  /// Every line needs one; each that is cleared hits what lies under it and charges the covers.
  Regular = 1,
  Obstacle = 2,
  MultiHit = 4,
  Spanning = 8,
  Generator = 16,
  Indestructible = 32,
};

constexpr BoardItemCategory operator|(BoardItemCategory a, BoardItemCategory b) {
  return static_cast<BoardItemCategory>(static_cast<int>(a) | static_cast<int>(b));
}

/// A cell holds at most one item in each layer.
inline constexpr int kUnderLayer = 0;
inline constexpr int kMainLayer = 1;
inline constexpr int kCoverLayer = 3;

struct BoardItemData {
  static constexpr int kSimulatedId = -1;

  /// Tells the items of one board apart; the cells under a spanning item all show the same id.
  int InstanceId = kSimulatedId;
  int LayerIndex = kMainLayer;
  BoardItemType Type = BoardItemType::Block;
  BoardItemCategory Category = BoardItemCategory::Regular;
  /// How much the item can still add to a goal of its type.
  int MaxTargetContribution = 1;
  int HitsLeft = 1;
  bool IsBlockingMatch = false;

  /// A plain block that exists only on a trial copy of the board.
  static BoardItemData SimulatedBlock() { return {}; }

  /// A new item of `type` that one hit finishes.
  static BoardItemData OfType(BoardItemType type, int instanceId);

  bool HasCategory(BoardItemCategory flags) const { return (Category | flags) == Category; }
};

}  // namespace Tamsel::Classic
