// The boosters that clear an area of the board.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/base/Namespaces.h"

namespace Tamsel {

/// The last three lie on the board as items; the others are tools that are applied to it.
enum class Booster : uint8_t { Hammer, Glove, Drill, Broom, Bomb, ColorPicker, Fireworks };

constexpr bool LiesOnBoard(Booster booster) { return booster >= Booster::Bomb; }

/// The id that the inventory and the cell texts know it by.
std::string_view BoosterName(Booster booster);
std::optional<Booster> FindBooster(std::string_view name);

}  // namespace Tamsel
