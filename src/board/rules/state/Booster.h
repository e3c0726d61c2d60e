// The boosters that clear an area of the board.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/base/Namespaces.h"

namespace Tamsel {

/// The ids that the inventory, the cell texts and the analytics know the boosters by.
struct BoosterIds {
  static constexpr char BOOSTER_HAMMER[] = "booster_hammer";
  static constexpr char BOOSTER_GLOVE[] = "booster_glove";
  static constexpr char BOOSTER_DRILL[] = "booster_drill";
  static constexpr char BOOSTER_SHUFFLE[] = "booster_shuffle";
  static constexpr char PRE_LEVEL_BOOSTER_BOMB[] = "pre_level_booster_bomb";
  static constexpr char PRE_LEVEL_BOOSTER_FIREWORKS[] = "pre_level_booster_fireworks";
  static constexpr char PRE_LEVEL_BOOSTER_COLOR_PICKER[] = "pre_level_booster_color_picker";
  static constexpr char POST_LEVEL_BOOSTER_BROOM[] = "post_level_booster_broom";
};

/// The first four are the player's in-level boosters; the last three lie on the board as items. The values
/// are never stored or sent; their ids are.
enum class Booster : uint8_t { Hammer, Glove, Drill, Shuffle, Broom, Bomb, ColorPicker, Fireworks };

constexpr bool LiesOnBoard(Booster booster) { return booster >= Booster::Bomb; }

/// The id that the inventory and the cell texts know it by.
std::string_view BoosterName(Booster booster);
std::optional<Booster> FindBooster(std::string_view name);

}  // namespace Tamsel
