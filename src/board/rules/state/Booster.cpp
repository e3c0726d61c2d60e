/*
 * Translates between boosters and their text ids through one table, whose index is the value of
 * the enum.
 */
#include "board/rules/state/Booster.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/base/Errors.h"

namespace Tamsel {

namespace {
/// In the order of `Booster`.
constexpr std::array<std::string_view, 8> kIds{"booster_hammer",
                                               "booster_glove",
                                               "booster_drill",
                                               "booster_shuffle",
                                               "post_level_booster_broom",
                                               "pre_level_booster_bomb",
                                               "pre_level_booster_color_picker",
                                               "pre_level_booster_fireworks"};
}  // namespace

// Precondition: `booster` is one of the named values, since the index is not checked.
std::string_view BoosterName(Booster booster) { return kIds[static_cast<size_t>(booster)]; }

std::optional<Booster> FindBooster(std::string_view id) {
  const auto found = std::ranges::find(kIds, id);
  if (found == kIds.end()) return std::nullopt;
  // The offset in the table is the value itself: "booster_drill" is found at 2, which is `Drill`.
  // Reordering only one of the two lists would give wrong boosters.
  return static_cast<Booster>(found - kIds.begin());
}

Booster BoosterNamed(std::string_view id) {
  const auto booster = FindBooster(id);
  if (!booster) throw DataError(std::string(id) + " is no booster's id.");
  return *booster;
}

}  // namespace Tamsel
