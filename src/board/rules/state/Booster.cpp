#include "board/rules/state/Booster.h"

#include <algorithm>
#include <array>

namespace Tamsel {

namespace {
constexpr std::array<std::string_view, 8> kNames{BoosterIds::BOOSTER_HAMMER,
                                                 BoosterIds::BOOSTER_GLOVE,
                                                 BoosterIds::BOOSTER_DRILL,
                                                 BoosterIds::BOOSTER_SHUFFLE,
                                                 BoosterIds::POST_LEVEL_BOOSTER_BROOM,
                                                 BoosterIds::PRE_LEVEL_BOOSTER_BOMB,
                                                 BoosterIds::PRE_LEVEL_BOOSTER_COLOR_PICKER,
                                                 BoosterIds::PRE_LEVEL_BOOSTER_FIREWORKS};
}  // namespace

std::string_view BoosterName(Booster booster) { return kNames[static_cast<size_t>(booster)]; }

std::optional<Booster> FindBooster(std::string_view name) {
  const auto found = std::ranges::find(kNames, name);
  if (found == kNames.end()) return std::nullopt;
  return static_cast<Booster>(found - kNames.begin());
}

}  // namespace Tamsel
