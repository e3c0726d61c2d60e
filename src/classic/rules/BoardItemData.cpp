/*
 * Keeps the fixed facts of each item type in one table and serves names, parsing and new records
 * from it. The table is indexed by the enum's value, so its rows and `BoardItemType` must change
 * together, or a type takes on another's name, layer and category.
 */
#include "classic/rules/BoardItemData.h"

#include <array>

#include "platform/base/Strings.h"

namespace Tamsel::Classic {
namespace {

struct Kind {
  std::string_view name;
  int layer;
  BoardItemCategory category;
};

using enum BoardItemCategory;
constexpr auto kLargeObstacle = Obstacle | MultiHit | Spanning;

/// In the order of `BoardItemType`.
constexpr std::array<Kind, kBoardItemTypeCount> kKinds{{
    {"Block", kMainLayer, Regular},
    {"Grass", kUnderLayer, Obstacle},
    {"Box", kMainLayer, Obstacle | MultiHit},
    {"Star", kMainLayer, Regular},
    {"Mail", kMainLayer, Obstacle | MultiHit | Generator | Indestructible},
    {"Curtain", kCoverLayer, kLargeObstacle},
    {"Jar", kMainLayer, kLargeObstacle},
    {"GrassVase", kMainLayer, Obstacle | Generator},
    {"Oyster", kMainLayer, Obstacle},
    {"Crayon", kMainLayer, kLargeObstacle},
    {"Supernova", kMainLayer, Regular},
    {"Drill", kCoverLayer, kLargeObstacle},
    {"Duck", kMainLayer, Obstacle},
}};

// `at` throws `std::out_of_range` for a value outside the enum instead of reading past the table.
const Kind& KindOf(BoardItemType type) { return kKinds.at(static_cast<size_t>(type)); }

}  // namespace

std::string_view ToString(BoardItemType type) { return KindOf(type).name; }

std::optional<BoardItemType> ParseBoardItemType(std::string_view text) {
  const auto number = ParseNumber<int>(text);
  for (int i = 0; i < kBoardItemTypeCount; ++i) {
    // An empty `number` equals no index, so text that is not a number is matched by name alone:
    // "3" and " star " both give Star.
    if (number == i || EqualsIgnoreCase(Trim(text), kKinds[i].name)) return static_cast<BoardItemType>(i);
  }
  return std::nullopt;
}

BoardItemData BoardItemData::OfType(BoardItemType type, int instanceId) {
  const Kind& kind = KindOf(type);
  return {.InstanceId = instanceId, .LayerIndex = kind.layer, .Type = type, .Category = kind.category};
}

}  // namespace Tamsel::Classic
