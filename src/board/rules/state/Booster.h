// The boosters of the jelly mode: the player's tools, the broom, and the items chosen before a level.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/base/Namespaces.h"

namespace Tamsel {

/// The inventory, the selection of pre-level boosters, the analytics, the stats and the cell texts know a
/// booster by its id, which `BoosterName` gives; the values themselves are never stored or sent.
enum class Booster : uint8_t {
  // The player's tools, armed from the bar during a level.
  Hammer,
  Glove,
  Drill,
  Shuffle,
  /// Bought when no column takes the piece in hand; it clears the top rows.
  Broom,
  // Chosen before a level; they lie on the board as items.
  Bomb,
  ColorPicker,
  Fireworks
};

/// One of the four tools of the booster bar.
constexpr bool IsInGame(Booster booster) { return booster <= Booster::Shuffle; }
/// One of the three pre-level boosters, which a cell can hold.
constexpr bool LiesOnBoard(Booster booster) { return booster >= Booster::Bomb; }

std::string_view BoosterName(Booster booster);
/// The booster that `id` names, if any.
std::optional<Booster> FindBooster(std::string_view id);
/// The booster that `id` names; a `DataError` for any other id.
Booster BoosterNamed(std::string_view id);

}  // namespace Tamsel
