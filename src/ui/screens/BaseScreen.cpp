/*
 * Shows and hides a screen through its node's alpha and touchability, and runs a set of animators
 * side by side.
 */
#include "ui/screens/BaseScreen.h"

#include "platform/base/TypeName.h"

namespace Ostrel {

// `typeid` of the dereferenced object gives the derived type, and the tab bar compares that name
// with its buttons' screens.
std::string BaseScreen::Name() const { return TypeName(typeid(*this)); }

Task<> BaseScreen::Show(ViewData) {
  SetVisible(true);
  return {};
}

Task<> BaseScreen::Hide() {
  SetVisible(false);
  return {};
}

void BaseScreen::SetVisible(bool visible) {
  GetNode().SetAlpha(visible ? 1 : 0);
  GetNode().SetTouchable(visible);
}

Task<> AnimateScreenComponents(const std::vector<Tamsel::IScreenComponentAnimator*>& animators, bool enter,
                               bool animate) {
  std::vector<Task<>> motions;
  motions.reserve(animators.size());
  for (auto* animator : animators) {
    motions.push_back(enter ? animator->EnterScreen(animate) : animator->LeaveScreen(animate));
  }
  return WhenAll(std::move(motions));
}

}  // namespace Ostrel
