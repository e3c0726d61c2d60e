// What the level flow needs from the home screen, and what it hands to it after a win.
#pragma once

#include <optional>

#include "events/model/EventProgression.h"
#include "ui/screens/IScreen.h"

namespace Tamsel {

/// Made only after a won level; otherwise the screen is shown without data.
struct JellyHomeScreenViewData : IViewData {
  bool HasWon = false;
  /// -1 for a level that pays none.
  int CoinsEarned = 0;
  std::optional<EventProgressions> StagesProgressed;
};

/// Implemented by a screen, which the flow finds on the stage.
class IHomeScreen {
 public:
  virtual ~IHomeScreen() = default;

  /// Sets the screen as its show with `result` begins, and moves nothing, so that a cover can open on it. The
  /// show sets it so again.
  virtual void ReadyFor(const JellyHomeScreenViewData* result) = 0;
  virtual void RefreshHomeScreenBackground() = 0;
  virtual Task<> ToggleHomeScreenComponentsVisibility(bool show, bool animate) = 0;
};

}  // namespace Tamsel
