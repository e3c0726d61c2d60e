/*
 * Makes obstacles by copying the table row of their kind and filling in the hits.
 */
#include "board/rules/state/SpecialJellyBoardItemData.h"

namespace Tamsel {

namespace {
using Item = JellyBoardItemTypes;
using Target = JellyTargetTypes;

// A kind without a row, such as `Regular` or `Bomb`, is no obstacle: `Create` gives none and
// `ParseCellText` then refuses a text that names it.
constexpr SpecialJellyBoardItemData kObstacles[] = {
    {.Type = Item::Cage, .Goal = Target::Cage, .IsFixed = true},
    {.Type = Item::Button, .Goal = Target::Button, .IsFixed = true},
    {.Type = Item::Polaroid, .Goal = Target::Polaroid, .IsFixed = true, .Immortal = true},
    {.Type = Item::Watermelon, .Goal = Target::Watermelon, .IsLayered = true},
    {.Type = Item::Donut, .Goal = Target::Donut, .IsLayered = true},
    {.Type = Item::DonutV2, .Goal = Target::DonutV2, .IsLayered = true},
    {.Type = Item::Chocolate, .Goal = Target::Chocolate, .IsLayered = true},
};
}  // namespace

std::optional<SpecialJellyBoardItemData> SpecialJellyBoardItemData::Create(JellyBoardItemTypes type,
                                                                           int hits) {
  // By value, because the row is a constant and the hits belong to the new obstacle.
  for (auto obstacle : kObstacles) {
    obstacle.HitsLeft = hits;
    if (obstacle.Type == type) return obstacle;
  }
  return std::nullopt;
}

}  // namespace Tamsel
