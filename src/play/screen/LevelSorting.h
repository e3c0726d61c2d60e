// What lies in front of what during a level. The templates hold the orders that never change:
// the background -1, the screen 0, the board 10, the screen's dim 11, tools 30 and the booster header 35.
#pragma once

#include "core/Constants.h"
#include "platform/engine/scene/Node.h"

namespace Tamsel {

struct LevelSorting {
  static constexpr Sorting kBehindOverlay{SortingLayer::Default, 4};
  static constexpr Sorting kOverlayBehindBoard{SortingLayer::Default, 5};
  static constexpr Sorting kGoalsIntro{SortingLayer::Default, 12};
  static constexpr Sorting kOverlayOverBoard{SortingLayer::Default, 20};
  static constexpr Sorting kHighlightedItem{SortingLayer::Default, 25};
  static constexpr Sorting kLevelEnd{SortingLayer::Default, 31};
  static constexpr Sorting kBackdrop{SortingLayer::Default, Constants::GAMEPLAYSCREEN_BACKDROP_LAYER_INDEX};
  static constexpr Sorting kOpenMenu{SortingLayer::Default, kBackdrop.order + 1};
  static constexpr Sorting kFireworks{SortingLayer::Default, 100};
};

}  // namespace Tamsel
