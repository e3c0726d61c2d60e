/*
 * Passes clicks on to the callback given in Init together with the booster's id, and changes the
 * button's sorting while it is highlighted.
 */
#include "play/screen/boosters/BaseBoosterButton.h"

#include "play/screen/LevelSorting.h"

namespace Tamsel {

void BaseBoosterButton::OnCreate() {
  Listen(_boosterButton->OnClick, [this] {
    // A click before Init, or with data that has no callback, does nothing.
    if (_data.OnButtonClicked) _data.OnButtonClicked(_data.BoosterType);
  });
}

void BaseBoosterButton::Init(BoosterButtonData data) {
  _data = std::move(data);
  Redraw();
}

void BaseBoosterButton::Highlight(bool highlight, bool isTutorial) {
  const Sorting lifted{isTutorial ? SortingLayer::Tutorials : SortingLayer::Default,
                       LevelSorting::kBackdrop.order};
  // Without a highlight the button gives up its own sorting instead of getting a fixed one.
  GetNode().SetSorting(highlight ? std::optional(lifted) : std::nullopt);
}

}  // namespace Tamsel
