/*
 * Builds an effect from its template, places it and sorts it at order 36, or at 0 during the
 * warm-up.
 */
#include "classic/effects/EffectPlayer.h"

namespace Tamsel::Classic {

Node& EffectPlayer::Spawn(std::string_view name, Vec2 position) const {
  constexpr int kSortOrder = 36;
  Node& effect = GetNode().Instantiate("classic/effects/" + std::string(name));
  effect.SetWorldPosition(position);
  effect.SetSorting(Sorting{SortingLayer::Default, _isWarmingUp ? 0 : kSortOrder});
  return effect;
}

}  // namespace Tamsel::Classic
